// The table engine on a million records of the applicant table's layout
// (PERBASE.DBF: 58 fields, 417 bytes a record). The searches a save and
// the forms run (the duplicate test on ID, a prefix count on COMPANY) are
// measured beside the plain reading of the file's bytes in the same run,
// which they should stay within twice of.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/perbase.h"
#include "table/table.h"
#include "table/text_match.h"

namespace {

using namespace lanshan::table;
namespace fs = std::filesystem;

constexpr std::uint32_t kRecords = 1'000'000;

const Structure& applicantShape() { return lanshan::data::Perbase::structure(); }

const fs::path& folder() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "table-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

Record sample(const Table& t, std::uint32_t i) {
  Record r = t.blank();
  static const char* names[] = {"张三", "李四", "王五", "赵六", "欧阳修", "周七"};
  static const char* companies[] = {"江苏省澜杉职称评审委员会办公室", "南京市第一中学",
                                    "苏州工业园区建设局", "江苏省人民医院", "无锡市建筑设计研究院"};
  char id[32];
  std::snprintf(id, sizeof id, "3201%02u19%02u%08u", i % 100, 60 + i % 40, i);
  r.setText("ID", id);
  r.setText("NAME", names[i % 6]);
  r.setText("COMPANY", companies[i % 5]);
  r.setText("CODE", std::to_string(1000000000u + i));
  r.setText("LEVEL", std::to_string(1 + i % 3));
  r.setText("SPECGRP", std::to_string(100 + i % 50));
  r.setText("BIRTHDATE", "1970.01.01");
  r.setLogical("SEX", i % 2 == 0);
  r.setNumber("DAGE", i % 30);
  r.setText("POSITION", "高级工程师");
  r.setText("COLLEGE1", "南京大学");
  r.setDate("RCVDATE", lanshan::text::Date{2024, 1 + int(i % 12), 1 + int(i % 28)});
  return r;
}

// The million-record table, made once.
const fs::path& bigTable() {
  static const fs::path p = [] {
    fs::path file = folder() / "APPLIC.DBF";
    Table t = Table::create(file, applicantShape());
    for (std::uint32_t i = 0; i < kRecords; ++i) t.append(sample(t, i));
    return file;
  }();
  return p;
}

void BM_ReadFileBytes(benchmark::State& state) {
  const fs::path& p = bigTable();
  std::string buf(1 << 20, '\0');
  for (auto _ : state) {
    int fd = ::open(p.c_str(), O_RDONLY);
    std::uint64_t total = 0;
    off_t at = 0;
    for (ssize_t n; (n = ::pread(fd, buf.data(), buf.size(), at)) > 0; at += n) total += buf[0];
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

// A prefix scan of the ID bytes. On a table opened exclusively no other
// handle can write, so it reads without the byte-range locks a shared reader
// takes: the two show what the locks cost.
void BM_ScanPrefixOnRaw(benchmark::State& state, Access access) {
  const fs::path& p = bigTable();
  Table t = Table::open(p, access);
  const int id = t.fieldIndex("ID");
  std::uint32_t found = 0;
  for (auto _ : state) {
    found = t.count([id](const Record& r) { return r.raw(id).starts_with("320117"); });
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK_CAPTURE(BM_ScanPrefixOnRaw, Shared, Access::Shared)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanPrefixOnRaw, Exclusive, Access::Exclusive)->Unit(benchmark::kMillisecond);

// One record read by its number, as a form reads the record it shows: the
// shared open against the exclusive one, which takes no byte-range locks.
// A shared read goes without a lock of its own while no handle that
// rewrites records is open; beside one (the third figure) it takes its lock.
void BM_ReadOneRecord(benchmark::State& state, Access access, bool besideRewriter) {
  const fs::path& p = bigTable();
  Table t = Table::open(p, access);
  std::optional<Table> rewriter;
  if (besideRewriter) {
    rewriter = Table::open(p);
    rewriter->write(rewriter->read(1));
  }
  std::uint32_t recno = 1;
  for (auto _ : state) {
    Record r = t.read(recno);
    benchmark::DoNotOptimize(r.raw(0).data());
    recno = recno % kRecords + 7919;  // a stride through the whole file
    if (recno > kRecords) recno -= kRecords;
  }
}
BENCHMARK_CAPTURE(BM_ReadOneRecord, Shared, Access::Shared, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadOneRecord, Exclusive, Access::Exclusive, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadOneRecord, SharedBesideARewriter, Access::Shared, true)
    ->Unit(benchmark::kMicrosecond);

// The duplicate test of the applicant save: an ID that is not there, so
// every record is looked at.
void BM_DuplicateIdTest(benchmark::State& state) {
  const fs::path& p = bigTable();
  Table t = Table::open(p);
  bool taken = true;
  for (auto _ : state) {
    taken = t.locate(TextMatch::exact(t, "ID", "320199199912319999")).has_value();
    benchmark::DoNotOptimize(taken);
  }
  if (taken) state.SkipWithError("an ID that is not in the table was found");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_DuplicateIdTest)->Unit(benchmark::kMillisecond);

void BM_CompanyPrefixCount(benchmark::State& state) {
  const fs::path& p = bigTable();
  Table t = Table::open(p);
  std::uint32_t found = 0;
  for (auto _ : state) {
    found = t.count(TextMatch::prefix(t, "COMPANY", "江苏省"));
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  if (found != 2 * kRecords / 5) state.SkipWithError("wrong count");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_CompanyPrefixCount)->Unit(benchmark::kMillisecond);

// The way a filter was written before TextMatch: the field by name,
// decoded to Unicode, for every record.
void BM_CompanyPrefixCountThroughText(benchmark::State& state) {
  const fs::path& p = bigTable();
  Table t = Table::open(p);
  std::uint32_t found = 0;
  for (auto _ : state) {
    found = t.count([](const Record& r) { return r.text("COMPANY").starts_with("江苏省"); });
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_CompanyPrefixCountThroughText)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
  const fs::path& p = bigTable();
  for (auto _ : state) {
    Table t = Table::open(p);
    benchmark::DoNotOptimize(t.recordCount());
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

void BM_Append100k(benchmark::State& state) {
  const fs::path p = folder() / "APPEND.DBF";
  for (auto _ : state) {
    state.PauseTiming();
    Table t = Table::create(p, applicantShape());
    Record r = sample(t, 7);
    state.ResumeTiming();
    for (int i = 0; i < 100'000; ++i) t.append(r);
  }
}
BENCHMARK(BM_Append100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OrderMillionKeys(benchmark::State& state) {
  Table t = Table::open(bigTable());
  const int name = t.fieldIndex("NAME");
  const int id = t.fieldIndex("ID");
  for (auto _ : state) {
    auto order = t.order([&](const Record& r) {
      std::string key(r.raw(name));
      key.append(r.raw(id));
      return key;
    });
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_OrderMillionKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PackMillionTenthDeleted(benchmark::State& state) {
  const fs::path p = folder() / "PACK.DBF";
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(bigTable(), p, fs::copy_options::overwrite_existing);
    Table t = Table::open(p, Access::Exclusive);
    for (std::uint32_t n = 1; n <= kRecords; n += 10) t.setDeleted(n, true);
    state.ResumeTiming();
    t.pack();
    benchmark::DoNotOptimize(t.recordCount());
  }
}
BENCHMARK(BM_PackMillionTenthDeleted)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(folder(), ec);
  return 0;
}

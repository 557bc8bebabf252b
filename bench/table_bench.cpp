// The table engine on a table shaped like the applicant table: about 45
// fields, about 450 bytes a record, a million records.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "table/table.h"

namespace {

using namespace lanshan::table;
namespace fs = std::filesystem;

constexpr std::uint32_t kRecords = 1'000'000;

Structure applicantShape() {
  Structure s = {
      {"ID", FieldType::Character, 18},      {"NAME", FieldType::Character, 8},
      {"SEX", FieldType::Character, 2},      {"BIRTH", FieldType::Date, 8},
      {"COMPANY", FieldType::Character, 40}, {"COMPCODE", FieldType::Character, 6},
      {"DEPT", FieldType::Character, 30},    {"NATION", FieldType::Character, 2},
      {"PARTY", FieldType::Character, 2},    {"EDU", FieldType::Character, 2},
      {"SCHOOL", FieldType::Character, 40},  {"MAJOR", FieldType::Character, 30},
      {"GRADDATE", FieldType::Date, 8},      {"WORKDATE", FieldType::Date, 8},
      {"TITLE", FieldType::Character, 4},    {"TITLEDATE", FieldType::Date, 8},
      {"SERIES", FieldType::Character, 3},   {"LEVEL", FieldType::Character, 1},
      {"APPLYTITLE", FieldType::Character, 4}, {"COMMITTEE", FieldType::Character, 6},
      {"SCORE1", FieldType::Numeric, 6, 1},  {"SCORE2", FieldType::Numeric, 6, 1},
      {"SCORE3", FieldType::Numeric, 6, 1},  {"YEARS", FieldType::Numeric, 3},
      {"PAPERS", FieldType::Numeric, 3},     {"PASSED", FieldType::Logical, 1},
      {"PHONE", FieldType::Character, 15},   {"ADDRESS", FieldType::Character, 50},
      {"POSTCODE", FieldType::Character, 6}, {"NUMBER", FieldType::Character, 10},
  };
  for (int i = 1; s.size() < 45; ++i)
    s.push_back({"CODE" + std::to_string(i), FieldType::Character, 9});
  return s;
}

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
  char id[32];
  std::snprintf(id, sizeof id, "3201%02u19%02u%08u", i % 100, 60 + i % 40, i);
  r.setText("ID", id);
  r.setText("NAME", names[i % 6]);
  r.setText("COMPANY", "江苏省澜杉职称评审委员会办公室");
  r.setText("COMPCODE", std::to_string(100000 + i % 900));
  r.setDate("BIRTH", lanshan::text::Date{1960 + int(i % 40), 1 + int(i % 12), 1 + int(i % 28)});
  r.setNumber("SCORE1", (i % 1000) / 10.0);
  r.setLogical("PASSED", i % 2 == 0);
  r.setText("ADDRESS", "南京市玄武区中山路一号");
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

void BM_ScanPrefixOnRaw(benchmark::State& state) {
  const fs::path& p = bigTable();
  Table t = Table::open(p);
  const int id = t.fieldIndex("ID");
  std::uint32_t found = 0;
  for (auto _ : state) {
    found = t.count([id](const Record& r) { return r.raw(id).starts_with("320117"); });
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_ScanPrefixOnRaw)->Unit(benchmark::kMillisecond);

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

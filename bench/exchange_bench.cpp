// The bulk work of the exchange, each beside the plain reading (and
// writing) of the files it moves, timed in the same run:
//   the receipt audit of 10,000 received applicants into a PERBASE.DBF of
//   100,000 (the opening, every display and every "接收", without the
//   window), against reading both files, and beside the bare system calls
//   that the guarantees of 10,000 receipts need (accept_syscall_floor_ms);
//   the department's upload of 10,000 applicants, against reading
//   PERBASE.DBF and writing the person file's bytes to the disc (the
//   upload syncs the files it writes, as every whole file is);
//   the merge of a city's return of 100,000 evaluation results into
//   100,000 applicants (reading the return and merging it), against
//   reading PERBASE.DBF and the return.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench_floor.h"
#include "data/exchange_place.h"
#include "data/installation_lock.h"
#include "data/login_state.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "exchange/city_return.h"
#include "exchange/city_return_merge.h"
#include "exchange/place_file.h"
#include "exchange/receipt_audit.h"
#include "exchange/upload_candidates.h"
#include "exchange/upward_upload.h"
#include "support/installation.h"
#include "support/junior_applicant.h"
#include "table/table.h"

namespace {

namespace fs = std::filesystem;
using namespace lanshan;
using lanshan::bench::Stopwatch;

// Stored applicants: distinct IDs of people born 1960-1969.
std::string storedId(int n) {
  char id[32];
  std::snprintf(id, sizeof id, "32%04d19%02d0101%03d1", n % 10000, 60 + (n / 10000) % 10,
                n % 1000);
  return id;
}

// Received applicants: men born on 15 July 1985, as the junior applicant.
std::string receivedId(int n) {
  char id[32];
  std::snprintf(id, sizeof id, "11%04d19850715%03d1", n % 10000, 3 + 2 * ((n / 10000) % 400));
  return id;
}

void fillStored(table::Table& t, int count, const char* specgrp) {
  for (int n = 0; n < count; ++n) {
    auto r = t.blank();
    r.setText("ID", storedId(n));
    r.setText("NAME", "张三");
    r.setText("COMPANY", "南京市第一中学");
    r.setText("LEVEL", "03");
    r.setText("SPECGRP", specgrp);
    t.append(r);
  }
}

// An office's photo library, last changed days before the work timed (the
// kit makes it moments before).
void settledLibrary(lanshan::testing::Installation& inst, const data::FolderSettings& folders) {
  const fs::path library = inst.path(folders.p_path);
  fs::create_directories(library);
  fs::last_write_time(library, fs::file_time_type::clock::now() - std::chrono::hours(72));
}

fs::path perbaseOf(lanshan::testing::Installation& inst, const data::FolderSettings& folders) {
  return data::TableCatalogue::path(inst.places(), folders, data::TableCatalogue::kPerbase);
}

// --- receipt ---------------------------------------------------------------

constexpr int kReceived = 10'000;
constexpr int kStored = 100'000;

struct ReceiptOffice {
  lanshan::testing::Installation inst;
  data::LoginState state;
  fs::path perbase, received, keptPerbase, keptReceived;

  ReceiptOffice() {
    state.mycompcode = "810";
    state.usercode = "7";
    state.username = "李收";
    perbase = perbaseOf(inst, state.folders);
    {
      auto t = data::TableCatalogue::openFile(perbase);
      fillStored(t, kStored, "501");
    }
    received = inst.path("A:\\P810003.DBF");
    {
      auto t = table::Table::create(received, data::Perbase::structure());
      for (int n = 0; n < kReceived; ++n) {
        auto r = t.blank();
        lanshan::testing::writeJuniorApplicant(r, receivedId(n));
        t.append(r);
      }
    }
    keptPerbase = inst.root() / "PERBASE.KEPT";
    keptReceived = inst.root() / "RECEIVED.KEPT";
    fs::copy_file(perbase, keptPerbase);
    fs::copy_file(received, keptReceived);
    settledLibrary(inst, state.folders);
  }
  void reset() {
    fs::copy_file(keptPerbase, perbase, fs::copy_options::overwrite_existing);
    fs::copy_file(keptReceived, received, fs::copy_options::overwrite_existing);
  }
};

// What the guarantees of one "接收" cost in system calls alone, done bare
// on scratch files the same number of times: the installation's lock taken
// with its holder's text and a look at its name, PERBASE.DBF's name looked
// at, its append turn, the count read, the record written at the end, the
// count written under its lock, the file looked at after, then the turn,
// the holder's text and the lock let go.
double acceptSyscallFloorMs(const fs::path& folder, const fs::path& like, int accepts) {
  const fs::path lockPath = folder / "FLOOR.LCK", tablePath = folder / "FLOOR.DBF";
  const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  const int tableFd = ::open(tablePath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  double ms = 0;
  if (lockFd >= 0 && tableFd >= 0) {
    // As long as the table the receipt writes into.
    const auto size = static_cast<off_t>(fs::file_size(like));
    if (::ftruncate(tableFd, size) == 0) {
      const auto range = [](int fd, short type, off_t start, off_t length) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = start;
        fl.l_len = length;
        return ::fcntl(fd, F_OFD_SETLK, &fl);
      };
      const std::string holder(256, 'h'), cleared(256, '\0'), record(418, ' ');
      char count[4], header[7] = {};
      struct stat st {};
      off_t end = size;
      const off_t turn = off_t(1) << 62;
      const auto t0 = std::chrono::steady_clock::now();
      for (int n = 0; n < accepts; ++n) {
        int bad = range(lockFd, F_WRLCK, 0, 1);
        bad |= ::lstat(lockPath.c_str(), &st);
        bad |= int(::pwrite(lockFd, holder.data(), holder.size(), 0) < 0);
        bad |= ::stat(tablePath.c_str(), &st);
        bad |= range(tableFd, F_WRLCK, turn, 1);
        bad |= int(::pread(tableFd, count, sizeof count, 4) < 0);
        bad |= int(::pwrite(tableFd, record.data(), record.size(), end - 1) < 0);
        end += off_t(record.size()) - 1;
        bad |= range(tableFd, F_WRLCK, 1, 7);
        bad |= int(::pwrite(tableFd, header, sizeof header, 1) < 0);
        bad |= range(tableFd, F_UNLCK, 1, 7);
        bad |= ::fstat(tableFd, &st);
        bad |= range(tableFd, F_UNLCK, turn, 1);
        bad |= int(::pwrite(lockFd, cleared.data(), cleared.size(), 0) < 0);
        bad |= range(lockFd, F_UNLCK, 0, 1);
        benchmark::DoNotOptimize(bad);
      }
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
               .count();
    }
  }
  if (lockFd >= 0) ::close(lockFd);
  if (tableFd >= 0) ::close(tableFd);
  fs::remove(lockPath);
  fs::remove(tablePath);
  return ms;
}

void BM_ReceiptOf10kInto100k(benchmark::State& state) {
  static ReceiptOffice o;
  const exchange::ReceiptMoment moment{text::Date{2026, 3, 9}, "14:05:09"};
  Stopwatch watch, opening, showing, accepting;
  int received = 0;
  for (auto _ : state) {
    state.PauseTiming();
    o.reset();
    state.ResumeTiming();
    watch.start();
    opening.start();
    exchange::ReceiptAudit audit(o.inst.places(), o.state, "NONE", o.received);
    if (audit.open().kind != exchange::AuditOpening::Kind::Ready) {
      state.SkipWithError("the audit did not open");
      break;
    }
    opening.stop();
    received = 0;
    while (!audit.finished()) {
      showing.resume();
      audit.show();
      showing.pause();
      accepting.resume();
      const auto kind = audit.accept(moment).kind;
      accepting.pause();
      if (kind == exchange::ReceiptOutcome::Kind::Received)
        ++received;
      else
        audit.refuse();
    }
    showing.stop(true);
    accepting.stop(true);
    watch.stop();
  }
  if (received != kReceived) state.SkipWithError("not every record was received");
  o.reset();
  const double floor = lanshan::bench::bestOf([&] {
    benchmark::DoNotOptimize(lanshan::bench::readAll({o.perbase, o.received}));
  });
  lanshan::bench::reportAgainstFloor(state, watch.meanMs(), floor);
  state.counters["received"] = received;
  state.counters["open_ms"] = opening.meanMs();
  state.counters["show_ms"] = showing.meanMs();
  state.counters["accept_ms"] = accepting.meanMs();
  // Best of three, as the floor.
  double syscalls = 1e300;
  for (int run = 0; run < 3; ++run)
    syscalls = std::min(syscalls, acceptSyscallFloorMs(o.inst.root(), o.perbase, kReceived));
  state.counters["accept_syscall_floor_ms"] = syscalls;
}
BENCHMARK(BM_ReceiptOf10kInto100k)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- upload ----------------------------------------------------------------

constexpr int kUploaded = 10'000;

struct UploadOffice {
  lanshan::testing::Installation inst;
  data::FolderSettings folders;
  fs::path perbase;

  UploadOffice() {
    {
      auto t = data::TableCatalogue::open(inst.places(), folders, data::TableCatalogue::kCompany);
      auto r = t.recordCount() ? t.read(1) : t.blank();
      r.setText("DEPART", "123");
      r.setText("ADDRESS", "东城区北大街1号");
      r.setText("POST", "100010");
      r.setText("TEL", "010-12345678");
      r.setText("PERSON", "王主任");
      if (t.recordCount())
        t.write(r);
      else
        t.append(r);
    }
    perbase = perbaseOf(inst, folders);
    auto t = data::TableCatalogue::openFile(perbase);
    fillStored(t, kUploaded, "501");
    settledLibrary(inst, folders);
  }
};

void BM_UploadOf10k(benchmark::State& state) {
  static UploadOffice o;
  exchange::UploadRequest request;
  request.kind = exchange::UploadKind::Department;
  request.place = data::ExchangePlace::Email;
  request.shown = exchange::UploadCandidates::load(o.inst.places(), o.folders);
  for (std::size_t i = 0; i < request.shown.size(); ++i) request.chosen.push_back(i);
  int second = 0;
  const exchange::UpwardUpload upload(o.inst.places(), o.folders, "123", [&second] {
    ++second;
    return data::ClockReading{2026, 1, 5, 9, second / 60, second % 60};
  });
  Stopwatch watch;
  std::size_t records = 0;
  fs::path written;
  for (auto _ : state) {
    watch.start();
    const auto out = upload.run(request, [](const std::string&) { return true; });
    watch.stop();
    records = out.records;
    if (out.kind != exchange::UploadOutcome::Kind::Written) {
      state.SkipWithError(out.message.c_str());
      break;
    }
    written = o.inst.path(o.folders.email_path + out.personFile);
  }
  if (records != std::size_t(kUploaded)) state.SkipWithError("not every applicant was written");
  const std::size_t bytes = fs::exists(written) ? fs::file_size(written) : 0;
  const double floor = lanshan::bench::bestOf([&] {
    benchmark::DoNotOptimize(lanshan::bench::readAll({o.perbase}));
    lanshan::bench::writeBytes(o.inst.root() / "FLOOR.BIN", bytes);
  });
  lanshan::bench::reportAgainstFloor(state, watch.meanMs(), floor);
  state.counters["records"] = double(records);
}
BENCHMARK(BM_UploadOf10k)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- city return merge -----------------------------------------------------

constexpr int kReturned = 100'000;

struct MergeOffice {
  lanshan::testing::Installation inst;
  data::FolderSettings folders;
  fs::path perbase, keptPerbase, returned;
  std::string returnName;

  MergeOffice() {
    perbase = perbaseOf(inst, folders);
    {
      auto t = data::TableCatalogue::openFile(perbase);
      fillStored(t, kReturned, "501");
    }
    keptPerbase = inst.root() / "PERBASE.KEPT";
    fs::copy_file(perbase, keptPerbase);
    returnName = *exchange::CityReturn::fileName(exchange::CityReturnKind::EvaluationResults, "810");
    returned = inst.path("A:\\" + returnName);
    const table::Structure layout = {
        {"CODE", table::FieldType::Character, 10},   {"ID", table::FieldType::Character, 18},
        {"NAME", table::FieldType::Character, 8},    {"SPECGRP", table::FieldType::Character, 3},
        {"PWNO", table::FieldType::Numeric, 2},      {"PASSNO", table::FieldType::Numeric, 2},
        {"FAILNO", table::FieldType::Numeric, 2},    {"NONENO", table::FieldType::Numeric, 2},
        {"TPRESULT", table::FieldType::Character, 1}, {"PGRESULT", table::FieldType::Character, 1},
        {"DBRESULT", table::FieldType::Character, 4}};
    auto t = table::Table::create(returned, layout);
    for (int n = 0; n < kReturned; ++n) {
      auto r = t.blank();
      char code[16];
      std::snprintf(code, sizeof code, "810501%04d", n % 10000);
      r.setText("CODE", code);
      r.setText("ID", storedId(n));
      r.setText("NAME", "张三");
      r.setText("SPECGRP", "501");
      r.setNumber("PWNO", 9);
      r.setNumber("PASSNO", 7);
      r.setNumber("FAILNO", 1);
      r.setNumber("NONENO", 1);
      r.setText("TPRESULT", "1");
      r.setText("PGRESULT", "1");
      r.setText("DBRESULT", "2001");
      t.append(r);
    }
  }
};

// What a merge that writes nothing before it has read everything must move
// at least: the applicants read once to plan and once more, under the write
// lock, to be rewritten, and written back in place; the return read once.
// Bytes alone, as the floor is.
double rewriteFloorMs(const fs::path& perbase, const fs::path& returned) {
  return lanshan::bench::bestOf([&] {
    benchmark::DoNotOptimize(lanshan::bench::readAll({perbase, returned}));
    static std::string buffer(512 * 1024, '\0');
    const int fd = ::open(perbase.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    off_t at = 0;
    for (ssize_t n; (n = ::pread(fd, buffer.data(), buffer.size(), at)) > 0; at += n)
      if (::pwrite(fd, buffer.data(), static_cast<std::size_t>(n), at) != n) break;
    ::close(fd);
  });
}

void BM_MergeOf100kReturn(benchmark::State& state) {
  static MergeOffice o;
  const auto lockFile = data::InstallationLock::fileFor(o.inst.places(), o.folders);
  Stopwatch watch, merging;
  exchange::MergeOutcome out;
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(o.keptPerbase, o.perbase, fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    watch.start();
    const auto file = exchange::CityReturn::read(
        exchange::PlaceFile::at(o.inst.places(), o.folders, data::ExchangePlace::DriveA,
                                o.returnName),
        exchange::CityReturnKind::EvaluationResults);
    merging.start();
    out = exchange::CityReturnMerge::run(file, o.perbase, lockFile);
    merging.stop();
    watch.stop();
  }
  if (out.updated != kReturned) state.SkipWithError("not every applicant was updated");
  const double floor = lanshan::bench::bestOf([&] {
    benchmark::DoNotOptimize(lanshan::bench::readAll({o.perbase, o.returned}));
  });
  lanshan::bench::reportAgainstFloor(state, watch.meanMs(), floor);
  state.counters["merge_ms"] = merging.meanMs();
  const double rewrite = rewriteFloorMs(o.perbase, o.returned);
  state.counters["rewrite_floor_ms"] = rewrite;
  state.counters["x_rewrite_floor"] = rewrite > 0 ? watch.meanMs() / rewrite : 0;
}
BENCHMARK(BM_MergeOf100kReturn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

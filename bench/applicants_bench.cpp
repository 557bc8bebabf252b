// The person list of 10,000 applicants, with a photo library of 10,000
// photos (half of them the listed applicants', half other people's) and
// with an empty one: the library should cost the list no more than twice,
// and the list should take well under a second. The floor beside it is the
// plain reading of PERBASE.DBF. Each figure is the mean of five lists: the
// first list a program makes also pays for what it meets first, which
// would count against the list without photos alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "applicants/person_list.h"
#include "bench_floor.h"
#include "data/applicant_condition.h"
#include "data/login_state.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "platform/safe_names.h"
#include "support/installation.h"
#include "table/table.h"

namespace {

namespace fs = std::filesystem;
using namespace lanshan;

constexpr int kApplicants = 10'000;
const char* const kNames[] = {"张三", "李四", "王五", "赵六", "欧阳修", "周七"};

std::string idOf(int n) {
  char id[32];
  std::snprintf(id, sizeof id, "32%04d19%02d0101%03d1", n % 10000, 60 + n % 30, n % 1000);
  return id;
}

struct Office {
  lanshan::testing::Installation inst;
  data::FolderSettings folders;
  fs::path perbase;
  fs::path library;

  Office() {
    perbase = data::TableCatalogue::path(inst.places(), folders, data::TableCatalogue::kPerbase);
    auto t = data::TableCatalogue::openFile(perbase);
    for (int n = 0; n < kApplicants; ++n) {
      auto r = t.blank();
      r.setText("ID", idOf(n));
      r.setText("NAME", kNames[n % 6]);
      r.setText("COMPANY", "南京市第一中学");
      r.setText("LEVEL", std::to_string(1 + n % 3));
      t.append(r);
    }
    library = inst.path(folders.p_path);
    fs::create_directories(library);
  }

  // Half the listed applicants' photos, and as many of people not listed.
  void fillLibrary() {
    for (int n = 0; n < kApplicants; n += 2) {
      std::ofstream(library / *platform::photoFileName(idOf(n), kNames[n % 6]));
      std::ofstream(library / *platform::photoFileName(idOf(n + 1) + "9", kNames[n % 6]));
    }
  }
  void emptyLibrary() {
    for (const auto& e : fs::directory_iterator(library)) fs::remove(e.path());
  }
};

Office& office() {
  static Office o;
  return o;
}

void BM_PersonList(benchmark::State& state) {
  Office& o = office();
  const bool photos = state.range(0) != 0;
  o.emptyLibrary();
  if (photos) o.fillLibrary();
  const applicants::PersonList list(o.inst.places(), o.folders);
  std::size_t rows = 0;
  lanshan::bench::Stopwatch watch;
  for (auto _ : state) {
    watch.start();
    rows = list.rows(data::ApplicantCondition()).size();
    watch.stop();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != std::size_t(kApplicants)) state.SkipWithError("not every applicant was listed");
  const double floor = lanshan::bench::bestOf([&] {
    benchmark::DoNotOptimize(lanshan::bench::readAll({o.perbase}));
  });
  lanshan::bench::reportAgainstFloor(state, watch.meanMs(), floor);
  state.counters["photos"] = photos ? kApplicants : 0;
}
BENCHMARK(BM_PersonList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

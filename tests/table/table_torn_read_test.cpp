// A record rewritten by one process while another reads it is read whole,
// old or new, never half of each, by a single read and by a scan, whichever
// way of rewriting in place the writer takes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;

// Header of 97 bytes and records of 509: record 8 lies at 3660-4168,
// across the page boundary at 4096.
constexpr std::uint32_t kAcross = 8;

// The ways a record is rewritten in place.
enum class Rewrite { One, Many, Run, Patch, Patches, AnnouncedFirst };

class TableTornReadTest : public ::testing::TestWithParam<Rewrite> {
 protected:
  void SetUp() override {
    Table t = Table::create(dir_ / "T.DBF", {{"A", FieldType::Character, 254},
                                             {"B", FieldType::Character, 254}});
    for (int i = 0; i < 20; ++i) t.append(filled(t, 'x'));
  }

  static Record filled(const Table& t, char c) {
    Record r = t.blank();
    r.setRaw("A", std::string(254, c));
    r.setRaw("B", std::string(254, c));
    return r;
  }

  // A child that rewrites record kAcross with all-'a' and all-'b' in turn
  // until it is stopped; returns once it has written both at least once.
  // With `reopening`, each rewrite is made by a handle of its own, as forms
  // that open the table for one save make them: readers meet rewriters that
  // come and go.
  pid_t startWriter(bool reopening = false) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      Table t = Table::open(dir_ / "T.DBF");
      Record a = filled(t, 'a');
      Record b = filled(t, 'b');
      for (long i = 0;; ++i) {
        Record& r = i % 2 ? b : a;
        std::optional<Table> own;
        if (reopening) own = Table::open(dir_ / "T.DBF");
        Table& by = reopening ? *own : t;
        rewrite(by, r);
        // A gap without any rewriter, in which readers go without locks.
        if (reopening) {
          own.reset();
          ::usleep(300);
        }
        if (i == 1) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    char c;
    EXPECT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    return pid;
  }

  static void rewrite(Table& by, const Record& r) {
    Record copy = by.read(kAcross);
    copy.setRaw("A", r.raw("A"));
    copy.setRaw("B", r.raw("B"));
    switch (GetParam()) {
      case Rewrite::One: by.write(copy); break;
      case Rewrite::Many: by.writeMany({copy}); break;
      case Rewrite::Run: by.writeRun(kAcross, copy.bytes()); break;
      case Rewrite::Patch: {
        const char letter = r.raw("A")[0];
        by.patchRun(kAcross, 1, [letter](char* bytes, std::uint32_t) {
          std::fill(bytes + 1, bytes + 1 + 2 * 254, letter);
        });
        break;
      }
      case Rewrite::AnnouncedFirst:
        // Announced just before the rewrite: it still waits out the grace.
        by.announceRewrites();
        [[fallthrough]];
      case Rewrite::Patches: {
        const char letter = r.raw("A")[0];
        by.patchRuns({{kAcross, 1}}, [letter](char* records, std::uint32_t, std::uint32_t) {
          std::fill(records + 1, records + 1 + 2 * 254, letter);
        });
        break;
      }
    }
  }

  static void stop(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }

  // True when both fields hold one letter throughout.
  static bool whole(const Record& r) {
    const std::string_view a = r.raw("A");
    const std::string_view b = r.raw("B");
    return (a[0] == 'a' || a[0] == 'b') && a.find_first_not_of(a[0]) == std::string_view::npos &&
           b.find_first_not_of(a[0]) == std::string_view::npos;
  }

  TempDir dir_;
};

TEST_P(TableTornReadTest, ASingleReadNeverSeesHalfOfEach) {
  pid_t writer = startWriter();
  Table t = Table::open(dir_ / "T.DBF");
  int torn = 0;
  for (int i = 0; i < 30000; ++i) torn += !whole(t.read(kAcross));
  stop(writer);
  EXPECT_EQ(torn, 0);
}

TEST_P(TableTornReadTest, ASingleReadBesideRewritersThatComeAndGoNeverSeesHalfOfEach) {
  pid_t writer = startWriter(true);
  Table t = Table::open(dir_ / "T.DBF");
  int torn = 0;
  for (int i = 0; i < 200000; ++i) torn += !whole(t.read(kAcross));
  stop(writer);
  EXPECT_EQ(torn, 0);
}

TEST_P(TableTornReadTest, AScanNeverSeesHalfOfEach) {
  pid_t writer = startWriter();
  Table t = Table::open(dir_ / "T.DBF");
  int torn = 0;
  for (int i = 0; i < 10000; ++i) {
    t.forEach([&](const Record& r) {
      if (r.recno() == kAcross) torn += !whole(r);
    });
  }
  stop(writer);
  EXPECT_EQ(torn, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, TableTornReadTest,
                         ::testing::Values(Rewrite::One, Rewrite::Many, Rewrite::Run,
                                           Rewrite::Patch, Rewrite::Patches,
                                           Rewrite::AnnouncedFirst),
                         [](const ::testing::TestParamInfo<Rewrite>& info) {
                           switch (info.param) {
                             case Rewrite::One: return "Write";
                             case Rewrite::Many: return "WriteMany";
                             case Rewrite::Run: return "WriteRun";
                             case Rewrite::Patch: return "PatchRun";
                             case Rewrite::Patches: return "PatchRuns";
                             case Rewrite::AnnouncedFirst: return "AnnouncedThenPatchRuns";
                           }
                           return "Unknown";
                         });

}  // namespace
}  // namespace lanshan::table

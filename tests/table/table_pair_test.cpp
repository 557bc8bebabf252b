// A table and its memo file change together or not at all: a process that
// dies at any moment of a copy, sort, pack or zap leaves the old pair or
// the new one, and a table beside a memo file of another pair is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "support/forked.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "table/pair_steps.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::fileBytes;
using lanshan::testing::TempDir;
namespace fs = std::filesystem;

using lanshan::testing::kDiedAtPoint;
using lanshan::testing::runDyingAt;

const Structure kShape = {{"NAME", FieldType::Character, 10}, {"NOTES", FieldType::Memo, 10}};

struct Row {
  std::string name;
  std::string notes;
  bool deleted = false;
};

void make(const fs::path& p, const std::vector<Row>& rows) {
  Table t = Table::create(p, kShape);
  for (const Row& row : rows) {
    Record r = t.blank();
    r.setText("NAME", row.name);
    r.setText("NOTES", row.notes);
    std::uint32_t n = t.append(r);
    if (row.deleted) t.setDeleted(n, true);
  }
}

// T holds the old rows (memo texts of several blocks, so that a memo file of
// another pair holds other text at the same blocks); S the new ones.
class TablePairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    make(dir_ / "T.DBF", {{"旧甲", "旧甲的备注" + std::string(100, 'a')},
                          {"删去", "删去的备注" + std::string(300, 'd'), true},
                          {"旧乙", "旧乙的备注"}});
    make(dir_ / "S.DBF", {{"新乙", "新乙的备注"}, {"新甲", "新甲的备注" + std::string(200, 'b')}});
  }
  fs::path t() const { return dir_ / "T.DBF"; }
  fs::path s() const { return dir_ / "S.DBF"; }
  TempDir dir_;
};

class TablePairKill : public TablePairTest, public ::testing::WithParamInterface<Step> {};

// Dying at each point leaves the old pair before the first rename and the
// new pair from the first rename on; nothing is refused and no memo text
// belongs to another record.
TEST_P(TablePairKill, DyingAtEachPointLeavesTheOldOrTheNewPair) {
  const Step& step = GetParam();
  const int status = runDyingAt(step.point, [&] { runOp(step.op, t(), s()); });
  ASSERT_EQ(status, kDiedAtPoint) << "the operation never reached " << step.point;
  std::vector<std::string> now;
  ASSERT_NO_THROW(now = content(t()));
  if (step.op == std::string_view("pack") && !step.expectNew) {
    // The old pair of a pack still holds its deleted record, invisible.
    EXPECT_EQ(Table::open(t()).recordCount(), 3u);
  }
  EXPECT_EQ(now, step.expectNew ? expectedNew(step.op) : kOld);
  // The table is whole again: it takes a new record and its memo.
  Table again = Table::open(t(), Access::Exclusive);
  Record r = again.blank();
  r.setText("NAME", "之后");
  r.setText("NOTES", "之后的备注");
  std::uint32_t n = again.append(r);
  EXPECT_EQ(again.read(n).text("NOTES"), "之后的备注");
}

const Step kSteps[] = {
    {"copyTo", "new-files-written", false}, {"copyTo", "new-files-synced", false},
    {"copyTo", "memo-replaced", true},      {"copyTo", "table-replaced", true},
    {"sortTo", "new-files-written", false}, {"sortTo", "new-files-synced", false},
    {"sortTo", "memo-replaced", true},      {"sortTo", "table-replaced", true},
    {"pack", "new-files-written", false},   {"pack", "new-files-synced", false},
    {"pack", "table-replaced", true},       {"zap", "new-files-written", false},
    {"zap", "new-files-synced", false},     {"zap", "memo-replaced", true},
    {"zap", "table-replaced", true},
};

INSTANTIATE_TEST_SUITE_P(Points, TablePairKill, ::testing::ValuesIn(kSteps), stepName);

// A process killed at random moments while it copies one table and then
// another over T, again and again: T always reads as one of them, whole.
TEST_F(TablePairTest, KilledAtRandomMomentsOfCopiesTheTableReadsAsOneWholePair) {
  make(dir_ / "R.DBF", {{"另一", "另一的备注" + std::string(500, 'r')}});
  const std::vector<std::string> fromS = {"新乙=新乙的备注", "新甲=新甲的备注" + std::string(200, 'b')};
  const std::vector<std::string> fromR = {"另一=另一的备注" + std::string(500, 'r')};
  std::mt19937 random(20240611);
  int mixed = 0;
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      Table s = Table::open(dir_ / "S.DBF");
      Table r = Table::open(dir_ / "R.DBF");
      (void)!::write(ready[1], "x", 1);
      for (int i = 0;; ++i) {
        try {
          (i % 2 ? r : s).copyTo(dir_ / "T.DBF");
        } catch (const TableError&) {
          ::_exit(3);
        }
      }
    }
    ::close(ready[1]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copying child ended by itself";
    std::vector<std::string> now;
    try {
      now = content(dir_ / "T.DBF");
    } catch (const TableError& e) {
      ADD_FAILURE() << "round " << round << ": " << e.what();
      continue;
    }
    if (now != kOld && now != fromS && now != fromR) ++mixed;
  }
  EXPECT_EQ(mixed, 0);
}

// A memo file of another pair beside a table, as a program that copies one
// file of two would leave it: refused with a message naming both files, and
// neither file is changed.
TEST_F(TablePairTest, TableBesideAMemoFileOfAnotherPairIsRefused) {
  Table::open(s()).copyTo(dir_ / "U.DBF");
  fs::copy_file(dir_ / "U.FPT", dir_ / "T.FPT", fs::copy_options::overwrite_existing);
  const std::string dbf = fileBytes(t());
  const std::string fpt = fileBytes(dir_ / "T.FPT");
  try {
    content(t());
    FAIL() << "a table read through another pair's memo file";
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Corrupt);
    EXPECT_EQ(e.file().filename(), "T.DBF");
    const std::string what = e.what();
    EXPECT_NE(what.find("“T.DBF”"), std::string::npos) << what;
    EXPECT_NE(what.find("“T.FPT”"), std::string::npos) << what;
  }
  EXPECT_EQ(fileBytes(t()), dbf);
  EXPECT_EQ(fileBytes(dir_ / "T.FPT"), fpt);
}

// Copies of one pair are the same pair: a table and memo file copied
// together elsewhere, or packed, still read.
TEST_F(TablePairTest, APairCopiedTogetherOrPackedStillReads) {
  fs::create_directory(dir_ / "B");
  fs::copy_file(t(), dir_ / "B" / "T.DBF");
  fs::copy_file(dir_ / "T.FPT", dir_ / "B" / "T.FPT");
  EXPECT_EQ(content(dir_ / "B" / "T.DBF"), kOld);
  Table::open(dir_ / "B" / "T.DBF", Access::Exclusive).pack();
  EXPECT_EQ(content(dir_ / "B" / "T.DBF"), kOld);
}

// A zap gives the pair a new mark in both files; a pack after it on the
// same handle keeps that mark, so the table reads again once reopened.
TEST_F(TablePairTest, ZapThenPackOnOneHandleLeavesOnePair) {
  {
    Table t = Table::open(this->t(), Access::Exclusive);
    t.zap();
    Record r = t.blank();
    r.setText("NAME", "清空后");
    r.setText("NOTES", "清空后的备注");
    t.append(r);
    t.appendBlank();
    t.setDeleted(2, true);
    t.pack();
  }
  EXPECT_EQ(content(t()), std::vector<std::string>{"清空后=清空后的备注"});
}

}  // namespace
}  // namespace lanshan::table

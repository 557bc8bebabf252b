// A pair written by another program carries no pair mark, so only the
// intent left beside the table tells its old table from its new memo file:
// a copy, sort, pack or zap that dies at any point between its renames
// leaves the old pair or the new one, the next open finishing what was
// begun, and other programs read the table whole afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/command.h"
#include "support/forked.h"
#include "support/temp_dir.h"
#include "table/pair_steps.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::kDiedAtPoint;
using lanshan::testing::runCommand;
using lanshan::testing::runDyingAt;
using lanshan::testing::shellQuoted;
using lanshan::testing::TempDir;
namespace fs = std::filesystem;

std::string script(const char* name) {
  return std::string(LANSHAN_SOURCE_DIR) + "/tests/table/" + name;
}

// The live records as dbfread reads them, "NAME=NOTES" each.
std::vector<std::string> readByDbfread(const fs::path& p, int* status) {
  const std::string out = runCommand(std::string(lanshan::testing::kSystemPython) + " " +
                                         script("read_with_dbfread.py") + " " +
                                         shellQuoted(p.string()) + " 2>&1",
                                     status);
  std::vector<std::string> rows;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? out.size() : end + 1;
    if (line.rfind("LIVE|", 0) != 0) continue;
    const std::size_t name = line.find("NAME=") + 5;
    const std::size_t bar = line.find('|', name);
    const std::size_t notes = line.find("NOTES=") + 6;
    rows.push_back(line.substr(name, bar - name) + "=" + line.substr(notes));
  }
  if (*status != 0) rows = {out};
  return rows;
}

std::set<std::string> names(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

class UnmarkedPair : public ::testing::TestWithParam<Step> {
 protected:
  void SetUp() override {
    if (!fs::exists(lanshan::testing::kSystemPython)) GTEST_SKIP() << "no system Python";
    int status = 0;
    runCommand(std::string(lanshan::testing::kSystemPython) + " " + script("write_memo_pair.py") +
                   " " + shellQuoted(t().string()),
               &status);
    ASSERT_EQ(status, 0) << "the dbf module could not write the pair";
    Table s = Table::create(dir_ / "S.DBF", {{"NAME", FieldType::Character, 10},
                                              {"NOTES", FieldType::Memo, 10}});
    for (const auto& [name, notes] : std::vector<std::pair<std::string, std::string>>{
             {"新乙", "新乙的备注"}, {"新甲", "新甲的备注" + std::string(200, 'b')}}) {
      Record r = s.blank();
      r.setText("NAME", name);
      r.setText("NOTES", notes);
      s.append(r);
    }
  }
  fs::path t() const { return dir_ / "T.DBF"; }
  fs::path s() const { return dir_ / "S.DBF"; }
  TempDir dir_;
};

TEST_P(UnmarkedPair, DyingBetweenTheRenamesLeavesTheOldPairOrTheNew) {
  ASSERT_EQ(content(t()), kOld) << "the pair the dbf module wrote";
  const std::set<std::string> before = names(dir_.path());
  const Step& step = GetParam();
  ASSERT_EQ(runDyingAt(step.point, [&] { runOp(step.op, t(), s()); }), kDiedAtPoint)
      << "the operation never reached " << step.point;

  // The first thing done after the death copies the table elsewhere: the
  // copy holds what the table holds, old or new, never a mixture.
  const std::vector<std::string> expected = step.expectNew ? expectedNew(step.op) : kOld;
  Table::open(t()).copyTo(dir_ / "B.DBF");
  EXPECT_EQ(content(dir_ / "B.DBF"), expected);
  EXPECT_EQ(content(t()), expected);
  // Nothing of the dead writer is left beside the table.
  std::set<std::string> now = names(dir_.path());
  now.erase("B.DBF");
  now.erase("B.FPT");
  EXPECT_EQ(now, before);

  // Another program reads the pair whole, memo texts and all.
  int status = 0;
  const std::vector<std::string> seen = readByDbfread(t(), &status);
  EXPECT_EQ(status, 0) << (seen.empty() ? "" : seen.front());
  EXPECT_EQ(seen, expected);
}

const Step kSteps[] = {
    {"copyTo", "new-files-synced", false}, {"copyTo", "intent-written", true},
    {"copyTo", "memo-replaced", true},     {"copyTo", "table-replaced", true},
    {"sortTo", "new-files-synced", false}, {"sortTo", "intent-written", true},
    {"sortTo", "memo-replaced", true},     {"sortTo", "table-replaced", true},
    {"zap", "new-files-synced", false},    {"zap", "intent-written", true},
    {"zap", "memo-replaced", true},        {"zap", "table-replaced", true},
    {"pack", "new-files-synced", false},   {"pack", "table-replaced", true},
};

INSTANTIATE_TEST_SUITE_P(Points, UnmarkedPair, ::testing::ValuesIn(kSteps), stepName);

// An older version of the engine wrote no intent: its copy over the pair,
// dead between the renames, left the new memo file with the pair mark
// beside the old, unmarked table. The mark leads to the new table in its
// work file, which the next open puts in place.
TEST_F(UnmarkedPair, AReplacementLeftWithoutItsIntentIsFinishedByThePairMark) {
  const std::set<std::string> before = names(dir_.path());
  ASSERT_EQ(runDyingAt("memo-replaced", [&] { Table::open(s()).copyTo(t()); }), kDiedAtPoint);
  ASSERT_TRUE(fs::remove(dir_ / ".T.DBF.intent"));
  EXPECT_EQ(content(t()), expectedNew("copyTo"));
  EXPECT_EQ(names(dir_.path()), before);
}

}  // namespace
}  // namespace lanshan::table

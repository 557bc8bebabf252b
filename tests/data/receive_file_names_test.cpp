// The receiving side's names: its own test of the unit level (a code whose
// 4th to 6th characters are "000" is top-level whatever its length), and
// names made only from codes of digits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/receive_file_names.h"

namespace lanshan::data {
namespace {

struct LevelCase {
  const char* code;
  bool topLevel;
  const char* ownFile;  // nullptr: no name
};

class ReceiverLevel : public ::testing::TestWithParam<LevelCase> {};

// Level and name are checked apart because neither follows from the other. 8A0 counts as top-level
// although it gives no file, since a name needs digits throughout.
TEST_P(ReceiverLevel, DecidesTheOwnUpwardFile) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(ReceiveFileNames::isTopLevelReceiver(c.code), c.topLevel) << c.code;
  const auto own = ReceiveFileNames::ownUpwardFile(c.code);
  if (c.ownFile)
    EXPECT_EQ(own, std::optional<std::string>(c.ownFile)) << c.code;
  else
    EXPECT_EQ(own, std::nullopt) << c.code;
}

// The rows turn on positions. 810000123 has 000 in characters 4 to 6 and is top-level; 810001000
// has its last zeros in 7 to 9 and is not. 810 ends before the fourth character and still counts,
// while 8100 has one zero where three are needed and keeps its whole code in P8100.DBF. Blanks
// around a code are dropped first.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReceiverLevel,
    ::testing::Values(LevelCase{"810", true, "PER810.DBF"},
                      LevelCase{"810000", true, "PER810.DBF"},
                      // The upload calls a 9-character code never top-level; the receiver
                      // looks at characters 4 to 6 only.
                      LevelCase{"810000123", true, "PER810.DBF"},
                      LevelCase{"810001", false, "P810001.DBF"},
                      LevelCase{"810001000", false, "P810001000.DBF"},
                      LevelCase{"810001002", false, "P810001002.DBF"},
                      LevelCase{" 810 ", true, "PER810.DBF"},
                      LevelCase{"8100", false, "P8100.DBF"},
                      LevelCase{"81", false, nullptr},
                      LevelCase{"", false, nullptr},
                      LevelCase{"8A0", true, nullptr},
                      LevelCase{"810/01", false, nullptr}));

TEST(ReceiveFileNames, DepartmentFilesOnlyFromDigits) {
  EXPECT_EQ(ReceiveFileNames::departmentFile("810001"), std::optional<std::string>("P810001.DBF"));
  EXPECT_EQ(ReceiveFileNames::departmentFile(" 810002 "),
            std::optional<std::string>("P810002.DBF"));
  // Only outer blanks are trimmed: 810 01 fails on its inner one. Dots and separators are refused
  // as well, so ../001 does not end up inside a path.
  for (const char* bad : {"", "81000A", "../001", "810 01", "8100\\1", "甲乙丙"})
    EXPECT_EQ(ReceiveFileNames::departmentFile(bad), std::nullopt) << bad;
}

TEST(ReceiveFileNames, TheCitysFilesTakeTheFirstThreeDigits) {
  // Each code is cut to 810, so the unit 810001002 asks for the same four files as its city.
  for (const char* code : {"810", "810000", "810001", "810001002"}) {
    EXPECT_EQ(ReceiveFileNames::numbersReturn(code), std::optional<std::string>("PER810.DBF"));
    EXPECT_EQ(ReceiveFileNames::testReturn(code), std::optional<std::string>("TEST810.DBF"));
    EXPECT_EQ(ReceiveFileNames::evaluationReturn(code), std::optional<std::string>("TPRE810.DBF"));
    EXPECT_EQ(ReceiveFileNames::authorisedExport(code),
              std::optional<std::string>("SPERB810.DBF"));
  }
  // 810A01 begins with three digits and still gives nothing: the whole code has to be digits, not
  // just the part that goes into the name.
  for (const char* bad : {"", "81", "81X", "810A01"}) {
    EXPECT_EQ(ReceiveFileNames::numbersReturn(bad), std::nullopt) << bad;
    EXPECT_EQ(ReceiveFileNames::authorisedExport(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace lanshan::data

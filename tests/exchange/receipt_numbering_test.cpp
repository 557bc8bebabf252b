// Who is numbered on receipt, and with which number.
#include "exchange/receipt_numbering.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::exchange {
namespace {

using Kind = Numbering::Kind;

// The numbering rules are tested on plain values: decide() gets the committee, whether FIRSTGRP
// has it, the sender and the counter, and answers with a kind, the advanced counter and the
// finished code. The parts it relies on, the sender's three places and the reading of a counter
// from a POINTER row, have tests of their own below. Only the last of these needs a table on disk.
struct NumberingCase {
  const char* name;
  const char* committee;
  bool inFirstgrp;
  const char* sender;
  std::optional<int> counter;
  Kind kind;
  // Compared only when the kind is Numbered; the 0 in the other rows is a filler.
  int next;
  const char* code;
};

class NumberingCases : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(NumberingCases, Decide) {
  const NumberingCase& c = GetParam();
  const Numbering n = ReceiptNumbering::decide(c.committee, c.inFirstgrp, c.sender, c.counter);
  EXPECT_EQ(n.kind, c.kind);
  EXPECT_EQ(n.code, c.code);
  if (c.kind == Kind::Numbered) {
    EXPECT_EQ(n.counter, c.next);
  }
}

// A code is the sender's three places, the committee's three and a bag number of four: 810003, 401
// and counter 7 give 003, 401 and 0008. Committee 301 stays unnumbered even when it is marked as
// in FIRSTGRP, so that mark alone is not enough. Counter 9998 still gives 9999, but 9999 gives
// Full, as a fifth digit would not fit.
INSTANTIATE_TEST_SUITE_P(
    Receipts, NumberingCases,
    ::testing::Values(
        NumberingCase{"DepartmentSenderTakesTheNextBagNumber", "401", true, "810003", 7,
                      Kind::Numbered, 8, "0034010008"},
        NumberingCase{"FirstApplicantOfACommitteeGetsOne", "402", true, "810001", 0,
                      Kind::Numbered, 1, "0014020001"},
        NumberingCase{"BasicUnitsAreNotNumbered", "401", true, "NONE", 7, Kind::None, 0, ""},
        NumberingCase{"CommitteeNotInFirstgrpIsNotNumbered", "409", false, "810003", 7,
                      Kind::None, 0, ""},
        NumberingCase{"OtherCommitteesAreNeverNumbered", "301", true, "810003", 7, Kind::None, 0,
                      ""},
        NumberingCase{"IntermediateCommitteeNotNumbered", "501", false, "810003", 7, Kind::None,
                      0, ""},
        NumberingCase{"MissingCounterRowLeavesNoNumber", "401", true, "810003", std::nullopt,
                      Kind::NoCounter, 0, ""},
        NumberingCase{"NegativeCounterCannotBeAdvanced", "401", true, "810003", -3,
                      Kind::NoCounter, 0, ""},
        NumberingCase{"LastBagNumber", "401", true, "810003", 9998, Kind::Numbered, 9999,
                      "0034019999"},
        NumberingCase{"PastTheLastBagNumber", "401", true, "810003", 9999, Kind::Full, 0, ""},
        // A committee of one typed digit keeps its three places.
        NumberingCase{"TwoCharacterCommitteeKeepsThePlaces", "45", true, "810003", 0,
                      Kind::Numbered, 1, "00345 0001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceiptNumbering, SenderPart) {
  // Padded to the same three places that "003" takes.
  EXPECT_EQ(ReceiptNumbering::senderPart("NONE"), "E  ");
  EXPECT_EQ(ReceiptNumbering::senderPart("810003"), "003");
}

// A POINTER.DBF counter a bag number can follow: whole and not negative;
// one above the largest bag number counts as the largest.
TEST(ReceiptNumbering, CounterOfTheCommitteeRow) {
  // Declared before the table, so the table is destroyed first and the folder after it.
  lanshan::testing::TempDir dir;
  // Wider than the kit's counter, as another office's table may be.
  auto pointer = table::Table::create(dir / "POINTER.DBF",
                                      {{"POINTER", table::FieldType::Numeric, 8, 2}});
  // The field holds eight characters with two decimals, so 12000.00 just fits and 2.5 keeps its
  // fraction. 12000 is read as 9999, which decide() answers with Full.
  const std::vector<std::pair<double, std::optional<int>>> cases = {
      {0, 0}, {41, 41}, {9999, 9999}, {12000, 9999}, {-1, std::nullopt}, {2.5, std::nullopt}};
  for (const auto& [stored, expected] : cases) {
    // The row is never appended, since counterOf() works on the record in memory.
    auto row = pointer.blank();
    row.setNumber("POINTER", stored);
    EXPECT_EQ(ReceiptNumbering::counterOf(row), expected) << stored;
  }
}

}  // namespace
}  // namespace lanshan::exchange

// The range print's rules without a table: which numbers of a range are
// visited and for whom, how a stored number reads as a whole number, and
// which notice an applicant gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/b3eno_entry.h"
#include "documents/b3eno_notice_type.h"
#include "documents/b3eno_range.h"

namespace lanshan::documents {
namespace {

using Bearers = std::vector<B3enoRange::Bearer>;
// A step that is not recognised lists its applicants; a recognised one has an empty list in these
// cases.
struct Expected {
  long long number;
  bool recognised;
  std::vector<std::uint32_t> applicants;
};

// Each applicant is a pair of a number and a value that identifies the row. The second value is
// what a step hands back.
struct RangeCase {
  const char* name;
  long long first, last;
  Bearers applicants;
  std::vector<long long> recognised;
  std::vector<Expected> steps;
};

class RangeSteps : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeSteps, VisitsTheBorneNumbersInAscendingOrder) {
  const RangeCase& c = GetParam();
  const auto steps = B3enoRange::steps(c.first, c.last, c.applicants, c.recognised);
  // Stops the test when the lengths differ, as the loop would otherwise index past the end of the
  // shorter list.
  ASSERT_EQ(steps.size(), c.steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].number, c.steps[i].number);
    EXPECT_EQ(steps[i].recognised, c.steps[i].recognised);
    EXPECT_EQ(steps[i].applicants, c.steps[i].applicants);
  }
}

// In the first case number 7 is borne by 1 and 3, which become one step in the order given, while
// 2 moves to the front. In the second, 20260002 is in both lists and comes out with recognised
// false, so the applicants win. Repeated recognised numbers fold into one step.
INSTANTIATE_TEST_SUITE_P(
    B3eno, RangeSteps,
    ::testing::Values(
        RangeCase{"GapsAreSkippedAndOrderIsNumeric",
                  20260001, 20260009,
                  {{20260007, 1}, {20260002, 2}, {20260007, 3}},
                  {20260005},
                  {{20260002, false, {2}}, {20260005, true, {}}, {20260007, false, {1, 3}}}},
        RangeCase{"ANumberOfBothTablesIsPrintedForTheApplicantsOnly",
                  20260001, 20260003, {{20260002, 4}}, {20260002, 20260003},
                  {{20260002, false, {4}}, {20260003, true, {}}}},
        RangeCase{"RecognisedPersonsOfOneNumberGiveOneStep",
                  1, 99999999, {}, {20260010, 20260010, 20260004},
                  {{20260004, true, {}}, {20260010, true, {}}}},
        RangeCase{"BoundsAreIncludedAndNumbersOutsideLeftOut",
                  20260002, 20260003,
                  {{20260001, 1}, {20260002, 2}, {20260003, 3}, {20260004, 4}}, {20260005},
                  {{20260002, false, {2}}, {20260003, false, {3}}}},
        RangeCase{"AFirstNumberAboveTheLastPrintsNothing",
                  20260009, 20260001, {{20260005, 1}}, {20260005}, {}},
        RangeCase{"ARangeThatNobodyBearsIsEmpty", 20250001, 20259999, {{20260001, 1}}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leading blanks are skipped and reading stops at the first character that is not a digit:
// 2026001A gives 2026001, but A2026001 gives nothing. Zeros in front do not count, so 00000007 is
// 7. Blank text has no value, which is not the same as zero.
TEST(B3enoRange, StoredNumbersReadAsWholeNumbers) {
  const struct {
    const char* stored;
    std::optional<long long> value;
  } cases[] = {{"20260012", 20260012}, {"  123456", 123456}, {"2026001A", 2026001},
               {"00000007", 7},        {"", std::nullopt}, {"        ", std::nullopt},
               {"A2026001", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(B3enoRange::wholeNumber(c.stored), c.value);
  }
}

// 123456 has six digits and gets two blanks in front. That is the same text the test above reads
// back as 123456.
TEST(B3enoRange, TheRecognitionNoticeIsAskedForWithEightCharactersRightAligned) {
  B3enoRange::Step s;
  s.number = 123456;
  EXPECT_EQ(s.paddedNumber(), "  123456");
  s.number = 20260012;
  EXPECT_EQ(s.paddedNumber(), "20260012");
}

// The stored number is the next to be issued, so one is taken off. It is plain subtraction, which
// from 20260000 runs back into the year before, 20259999. Without a stored number the box is
// empty, and an empty box counts as 0.
TEST(B3enoEntry, BoxesOpenOnTheLastNumberIssued) {
  EXPECT_EQ(B3enoEntry::lastIssued(std::string("20260012")), "20260011");
  EXPECT_EQ(B3enoEntry::lastIssued(std::string("20260000")), "20259999");
  EXPECT_EQ(B3enoEntry::lastIssued(std::nullopt), "");
  EXPECT_EQ(B3enoEntry::valueOf(""), 0);
  EXPECT_EQ(B3enoEntry::valueOf("20260003"), 20260003);
}

// The type is the letter found for the applicant; the kind is what the print makes of it. Both are
// given so that a wrong lookup and a wrong reading of the letter fail apart.
struct TypeCase {
  const char* name;
  const char* specgrp;
  const char* dspec;
  const char* nproff;
  const char* type;
  B3enoNoticeType::Kind kind;
};

// A row holds the committee's code, the lowest and highest dspec, the lowest and highest nproff,
// and the type.
class NoticeTypes : public ::testing::TestWithParam<TypeCase> {
 protected:
  // Committees in table order; the two 3xx rows overlap on purpose, so the
  // first that fits must win.
  const B3enoNoticeType rule_{{
      {"301", "101", "149", "301", "319", "P"},
      {"309", "601", "649", "310", "319", "k"},
      {"310", "601", "699", "310", "319", "P"},
      {"320", "701", "750", "320", "329", " "},
      {"330", "201", "229", "330", "339", "X"},
  }};
};

TEST_P(NoticeTypes, FollowTheCommitteeOrTheRanges) {
  const TypeCase& c = GetParam();
  const std::string type = rule_.typeOf(c.specgrp, c.dspec, c.nproff);
  EXPECT_EQ(type, c.type);
  EXPECT_EQ(B3enoNoticeType::kindOf(type), c.kind);
}

using K = B3enoNoticeType::Kind;
// A 3xx code is looked up by itself: 309 gets k although 101 and 301 fit the first row's ranges,
// and 399, without a row, gets P although 601 and 310 fit the second's. A 4xx code goes by the
// ranges: 610 with 312 fits rows 309 and 310, and the earlier one gives k. 650 is past 649, so
// only row 310 fits and gives P. A blank type or the letter X leads to no notice.
INSTANTIATE_TEST_SUITE_P(
    B3eno, NoticeTypes,
    ::testing::Values(
        TypeCase{"ACityCommitteeByItsCode", "309", "101", "301", "k", K::Assessment},
        TypeCase{"ACodeWithoutARowIsAnEvaluation", "399", "601", "310", "P", K::Evaluation},
        TypeCase{"AnInitialCommitteeByTheFirstRangeThatFits", "401", "610", "312", "k", K::Assessment},
        TypeCase{"RangesIncludeTheirBounds", "402", "649", "319", "k", K::Assessment},
        TypeCase{"RangesCompareAsNumbers", "402", "  650", "310", "P", K::Evaluation},
        TypeCase{"AnInitialCommitteeOutsideEveryRangeIsAnEvaluation", "403", "999", "999", "P",
                 K::Evaluation},
        TypeCase{"ABlankTypeIsLeftOut", "320", "", "", "", K::None},
        TypeCase{"AnotherLetterIsLeftOut", "404", "210", "335", "X", K::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::documents

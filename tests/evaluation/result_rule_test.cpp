// What a stored result shows in the navigators and what an option stores.
#include "evaluation/result_rule.h"

#include <gtest/gtest.h>

namespace lanshan::evaluation {
namespace {

// Checks two rules in both directions, from a stored value to the option it shows and from a
// chosen option to the value it stores. A parameterised test runs the table of stored values with
// the year passed in as "2026", so its results do not depend on the clock. Two plain tests cover
// storing, field names and captions for each rule.
struct ShownCase {
  const char* name;
  const ResultRule* rule;
  const char* stored;
  ResultOption shown;
};

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, InTheYearOfTheSystemDate2026) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(c.rule->shown(c.stored, "2026"), c.shown);
}

// The address is taken from a reference that the factory returns, so a table row points at a rule
// it does not own.
const ResultRule* test() { return &ResultRule::abilityTest(); }
const ResultRule* review() { return &ResultRule::exceptionalReview(); }

// The ability test compares whole years: given "2026", only that value shows First, while "2025",
// "2027" and "X" all show Second. The review goes by number: "A" counts as 0 and shows None like
// "0", and 7 shows Second like 2. Googletest builds test names from the row names, so these must
// be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Values, Shown,
    ::testing::Values(
        ShownCase{"TestBlankShowsNeither", test(), "    ", ResultOption::None},
        ShownCase{"TestPassOfThisYear", test(), "2026", ResultOption::First},
        ShownCase{"TestPassOfAnEarlierYearShowsFailed", test(), "2025", ResultOption::Second},
        ShownCase{"TestPassOfALaterYearShowsFailed", test(), "2027", ResultOption::Second},
        ShownCase{"TestFailed", test(), "F", ResultOption::Second},
        ShownCase{"TestAnyOtherValueShowsFailed", test(), "X", ResultOption::Second},
        ShownCase{"ReviewBlankShowsNeither", review(), " ", ResultOption::None},
        ShownCase{"ReviewPassed", review(), "1", ResultOption::First},
        ShownCase{"ReviewNotPassed", review(), "2", ResultOption::Second},
        ShownCase{"ReviewAnyOtherNumber", review(), "7", ResultOption::Second},
        ShownCase{"ReviewNoNumberIsZero", review(), "A", ResultOption::None},
        ShownCase{"ReviewZero", review(), "0", ResultOption::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultRule, TheTestStoresTheYearGivenOrF) {
  const ResultRule& r = ResultRule::abilityTest();
  EXPECT_EQ(r.stored(ResultOption::First, "2026"), "2026");
  // The stored year is the argument, not the system date.
  EXPECT_EQ(r.stored(ResultOption::First, "2031"), "2031");
  EXPECT_EQ(r.stored(ResultOption::Second, "2026"), "F");
  EXPECT_EQ(r.stored(ResultOption::None, "2026"), "");
  EXPECT_STREQ(r.resultField(), "DBRESULT");
  EXPECT_STREQ(r.maintainerField(), "DBINPUT");
  EXPECT_STREQ(r.auditField(), "DBCHECK");
  // This caption is padded with two ordinary blanks and the review's with one full-width space,
  // and EXPECT_STREQ tells them apart.
  EXPECT_STREQ(r.firstCaption(), "合  格");
  EXPECT_STREQ(r.secondCaption(), "不合格");
}

TEST(ResultRule, TheReviewStoresOneOrTwo) {
  const ResultRule& r = ResultRule::exceptionalReview();
  // The review ignores the year it is given.
  EXPECT_EQ(r.stored(ResultOption::First, "2026"), "1");
  EXPECT_EQ(r.stored(ResultOption::Second, "2026"), "2");
  EXPECT_STREQ(r.resultField(), "PGRESULT");
  EXPECT_STREQ(r.maintainerField(), "PGINPUT");
  EXPECT_STREQ(r.auditField(), "PGCHECK");
  EXPECT_STREQ(r.firstCaption(), "通　过");
  EXPECT_STREQ(r.secondCaption(), "未通过");
}

}  // namespace
}  // namespace lanshan::evaluation

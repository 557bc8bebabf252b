// The record navigator's logic over a real applicant table: the counter,
// the first and last applicant, saving on leaving, the audit lock, and
// what another operator does meanwhile.
#include "evaluation/result_navigation.h"

#include "evaluation/evaluation_fixture.h"

namespace lanshan::evaluation {
namespace {

using Role = ResultNavigation::Role;
using Step = ResultNavigation::Step;

// Drives ResultNavigation without a form, over applicants of committee 301 in a real table. test
// and review build one over the DB or the PG fields, for maintenance or audit. open comes first;
// choose and toggleAudit then act on the applicant shown, forward and back move on, and quit ends
// the work. A choice is held until its applicant is left, while an audit is written at once. The
// operator is 101, and the year is read through a callback so that a test can move the clock.
class NavigationTest : public testing::EvaluationTest {
 protected:
  ResultCondition committee301() {
    ResultCondition c;
    c.equals("LEVEL", "03");
    c.equals("SPECGRP", "301");
    return c;
  }
  ResultNavigation navigation(const ResultRule& rule, Role role,
                              ApplicantOrder order = ApplicantOrder::Record) {
    // Counted while the navigation is being built, so a test adds its applicants before calling
    // test or review.
    std::uint32_t total = store.count(committee301());
    return ResultNavigation(
        store, {&rule, role, order, committee301(), total, "101", [this] { return year; }});
  }
  ResultNavigation test(Role role = Role::Maintain) {
    return navigation(ResultRule::abilityTest(), role);
  }
  ResultNavigation review(Role role = Role::Maintain) {
    return navigation(ResultRule::exceptionalReview(), role);
  }
  // Needs an applicant on show, because shown() is dereferenced.
  std::string name(const ResultNavigation& n) { return text::trim(n.shown()->text("NAME")); }

  ResultStore store{inst.places(), state.folders};
  std::string year = "2026";
};

TEST_F(NavigationTest, CountsFromOneAndClosesPastTheLast) {
  applicant({{"NAME", "甲"}});
  // Belongs to 302, so the total is 2 and the step from 甲 goes straight to 丙.
  applicant({{"NAME", "乙"}, {"SPECGRP", "302"}});
  applicant({{"NAME", "丙"}});
  auto n = review();
  ASSERT_TRUE(n.open());
  EXPECT_EQ(n.serial(), 1u);
  EXPECT_EQ(n.total(), 2u);
  EXPECT_FALSE(n.canGoBack());
  EXPECT_EQ(name(n), "甲");
  EXPECT_EQ(n.forward(), Step::Shown);
  EXPECT_EQ(n.serial(), 2u);
  EXPECT_TRUE(n.canGoBack());
  EXPECT_EQ(name(n), "丙");
  n.back();
  EXPECT_EQ(n.serial(), 1u);
  EXPECT_FALSE(n.canGoBack()) << "from 2, back shows the first and cannot go further";
  EXPECT_EQ(name(n), "甲");
  // On the first applicant back changes nothing.
  n.back();
  EXPECT_EQ(n.serial(), 1u);
  n.forward();
  EXPECT_EQ(n.forward(), Step::Closed);
  EXPECT_TRUE(n.closed());
}

TEST_F(NavigationTest, OneApplicantClosesOnTheFirstStep) {
  applicant({});
  auto n = review();
  ASSERT_TRUE(n.open());
  EXPECT_FALSE(n.canGoBack());
  EXPECT_EQ(n.forward(), Step::Closed);
}

TEST_F(NavigationTest, NobodyLeftToShow) {
  applicant({{"SPECGRP", "302"}});
  auto n = review();
  // With nobody in 301 open returns false and the navigation is closed from the start.
  EXPECT_FALSE(n.open());
  EXPECT_TRUE(n.closed());
}

TEST_F(NavigationTest, TestMaintenanceStepsInDbmdstrOrder) {
  applicant({{"NAME", "甲"}, {"DSPEC", "201"}});
  applicant({{"NAME", "乙"}, {"DSPEC", "103"}});
  applicant({{"NAME", "丙"}, {"DSPEC", "103"}});
  auto n = navigation(ResultRule::abilityTest(), Role::Maintain, ApplicantOrder::Dbmdstr);
  ASSERT_TRUE(n.open());
  std::vector<std::string> seen{name(n)};
  while (n.forward() == Step::Shown) seen.push_back(name(n));
  // Specialty 103 comes before 201, and the two applicants sharing 103 keep their record order.
  EXPECT_EQ(seen, (std::vector<std::string>{"乙", "丙", "甲"}));
}

TEST_F(NavigationTest, LeavingUntouchedWritesNothing) {
  applicant({{"DBRESULT", ""}});
  applicant({{"DBRESULT", "2019"}});  // no option of its own: shows 不合格
  applicant({{"DBRESULT", "X"}});
  // The whole file is compared, so a stray write to any field would show.
  const std::string before = bytes(perbase());
  auto n = test();
  ASSERT_TRUE(n.open());
  EXPECT_EQ(n.arrival(), ResultOption::None);
  n.forward();
  EXPECT_EQ(n.arrival(), ResultOption::Second);
  n.back();
  // Goes to record 2 again and then on to record 3, so by the time of quit each record has been
  // left at least once.
  n.forward();
  n.forward();
  n.quit();
  EXPECT_EQ(bytes(perbase()), before);
}

TEST_F(NavigationTest, APassOfAnEarlierYearStaysUntouchedUntilChanged) {
  const auto a = applicant({{"DBRESULT", "2025"}, {"DBINPUT", "007"}});
  const auto b = applicant({{"DBRESULT", "2025"}, {"DBINPUT", "007"}});
  auto n = test();
  ASSERT_TRUE(n.open());
  // 2025 is not the current year 2026, so it shows as the second option. Choosing that option
  // again is no change, and the stored 2025 must not turn into F.
  EXPECT_EQ(n.arrival(), ResultOption::Second);
  n.choose(ResultOption::Second);  // the option shown: no change
  n.forward();
  // A real change this time: it is stored as the current year, 2026, and the operator becomes 101.
  n.choose(ResultOption::First);
  n.quit();
  EXPECT_EQ(field(a, "DBRESULT"), "2025");
  EXPECT_EQ(field(a, "DBINPUT"), "007");
  EXPECT_EQ(field(b, "DBRESULT"), "2026");
  EXPECT_EQ(field(b, "DBINPUT"), "101");
}

TEST_F(NavigationTest, TheYearStoredIsTheYearWhenTheApplicantIsLeft) {
  const auto a = applicant({});
  auto n = test();
  ASSERT_TRUE(n.open());
  n.choose(ResultOption::First);
  year = "2027";  // the clock passes new year's eve while the form is open
  // The year is asked for at the save, so a choice made in 2026 is stored as 2027.
  n.quit();
  EXPECT_EQ(field(a, "DBRESULT"), "2027");
}

TEST_F(NavigationTest, FailedStoresFAndTheOperator) {
  const auto a = applicant({});
  auto n = test();
  ASSERT_TRUE(n.open());
  n.choose(ResultOption::None);  // a result is never set back to blank
  EXPECT_EQ(n.chosen(), ResultOption::None);
  n.choose(ResultOption::Second);
  n.choose(ResultOption::None);
  // None is ignored once a result is chosen, so Second stands.
  EXPECT_EQ(n.chosen(), ResultOption::Second);
  n.forward();
  EXPECT_EQ(field(a, "DBRESULT"), "F");
  EXPECT_EQ(field(a, "DBINPUT"), "101");
}

TEST_F(NavigationTest, SavingOnEveryWayOfLeaving) {
  const auto a = applicant({});
  const auto b = applicant({});
  const auto c = applicant({});
  auto n = review();
  ASSERT_TRUE(n.open());
  n.choose(ResultOption::First);
  n.forward();  // saves a
  n.choose(ResultOption::Second);
  n.back();  // saves b
  EXPECT_EQ(field(a, "PGRESULT"), "1");
  EXPECT_EQ(field(b, "PGRESULT"), "2");
  // Back to b, left unchanged this time, and then on to c.
  n.forward();
  n.forward();
  n.choose(ResultOption::Second);
  n.quit();  // saves c
  EXPECT_EQ(field(c, "PGRESULT"), "2");
  EXPECT_EQ(field(c, "PGINPUT"), "101");
}

TEST_F(NavigationTest, QuitAfterPassingTheLastWritesNothingMore) {
  const auto a = applicant({});
  auto n = review();
  ASSERT_TRUE(n.open());
  n.choose(ResultOption::Second);
  EXPECT_EQ(n.forward(), Step::Closed);
  change(a, {{"PGRESULT", "1"}, {"PGINPUT", "202"}});  // another operator, afterwards
  // Passing the last applicant has already saved and closed. A second save here would overwrite
  // the other operator's values.
  n.quit();
  EXPECT_EQ(field(a, "PGRESULT"), "1");
  EXPECT_EQ(field(a, "PGINPUT"), "202");
}

TEST_F(NavigationTest, AnAuditedResultIsLocked) {
  const auto a = applicant({{"PGRESULT", "1"}, {"PGINPUT", "007"}, {"PGCHECK", "008"}});
  const std::string before = bytes(perbase());
  auto n = review();
  ASSERT_TRUE(n.open());
  EXPECT_TRUE(n.audited());
  EXPECT_FALSE(n.editable());
  // Ignored because PGCHECK is set: the option stays at First and quit finds nothing to save.
  n.choose(ResultOption::Second);
  EXPECT_EQ(n.chosen(), ResultOption::First);
  n.quit();
  EXPECT_EQ(bytes(perbase()), before);
  EXPECT_EQ(field(a, "PGINPUT"), "007");
}

TEST_F(NavigationTest, AnAuditMadeMeanwhileByAnotherOperatorHolds) {
  const auto a = applicant({});
  auto n = test();
  ASSERT_TRUE(n.open());
  ASSERT_TRUE(n.editable());
  n.choose(ResultOption::First);
  // The audit arrives after editable was true, so the save has to look at the stored DBCHECK again
  // and drop the choice.
  change(a, {{"DBCHECK", "202"}});
  n.quit();
  EXPECT_EQ(field(a, "DBRESULT"), "");
  EXPECT_EQ(field(a, "DBCHECK"), "202");
}

TEST_F(NavigationTest, ASaveReplacesOnlyItsFields) {
  const auto a = applicant({});
  auto n = test();
  ASSERT_TRUE(n.open());
  n.choose(ResultOption::Second);
  // These fields change after the record was read. Writing back the record as read would undo
  // them, so the save touches only the result and its operator.
  change(a, {{"NAME", "李四"}, {"PGRESULT", "1"}});  // another operator meanwhile
  n.quit();
  EXPECT_EQ(text::trim(field(a, "NAME")), "李四");
  EXPECT_EQ(field(a, "PGRESULT"), "1");
  EXPECT_EQ(field(a, "DBRESULT"), "F");
}

TEST_F(NavigationTest, AnApplicantIsReadAfreshWhenShown) {
  applicant({});
  const auto b = applicant({});
  auto n = review();
  ASSERT_TRUE(n.open());
  // Changed after open but before b is shown, so it is seen only if forward reads the record at
  // that moment.
  change(b, {{"PGRESULT", "2"}, {"PGCHECK", "202"}});
  n.forward();
  EXPECT_EQ(n.arrival(), ResultOption::Second);
  EXPECT_TRUE(n.audited());
}

TEST_F(NavigationTest, ApplicantsThatStopMeetingTheConditionAreSkipped) {
  applicant({{"NAME", "甲"}});
  const auto b = applicant({{"NAME", "乙"}});
  applicant({{"NAME", "丙"}});
  auto n = review();
  ASSERT_TRUE(n.open());
  // This applicant leaves the committee after open. forward goes on to the next one who still
  // fits, and serial counts the applicants shown, so 丙 is 2 and not 3.
  change(b, {{"SPECGRP", "302"}});
  n.forward();
  EXPECT_EQ(name(n), "丙");
  EXPECT_EQ(n.serial(), 2u);
}

TEST_F(NavigationTest, TheAuditButtonWritesAtOnceAndTwoClicksClearIt) {
  const auto a = applicant({{"DBRESULT", "2026"}, {"DBINPUT", "007"}});
  auto n = test(Role::Audit);
  ASSERT_TRUE(n.open());
  EXPECT_FALSE(n.audited());
  // An auditor cannot edit the result, even while it is unaudited.
  EXPECT_FALSE(n.editable());
  n.toggleAudit();
  EXPECT_EQ(field(a, "DBCHECK"), "101");
  EXPECT_TRUE(n.audited());
  // The second click blanks DBCHECK again; the result and the operator who entered it stay as they
  // were.
  n.toggleAudit();
  EXPECT_EQ(field(a, "DBCHECK"), "");
  EXPECT_FALSE(n.audited());
  EXPECT_EQ(field(a, "DBRESULT"), "2026");
  EXPECT_EQ(field(a, "DBINPUT"), "007");
}

TEST_F(NavigationTest, SteppingThroughAnAuditWritesNothing) {
  applicant({});
  applicant({{"DBRESULT", "F"}});
  const std::string before = bytes(perbase());
  auto n = test(Role::Audit);
  ASSERT_TRUE(n.open());
  // Ignored in the audit role, so none of the steps below has a change to save.
  n.choose(ResultOption::First);
  n.forward();
  n.back();
  n.forward();
  n.quit();
  EXPECT_EQ(bytes(perbase()), before);
}

TEST_F(NavigationTest, AnApplicantWithoutAResultCanBeAudited) {
  const auto a = applicant({});
  auto n = review(Role::Audit);
  ASSERT_TRUE(n.open());
  // A blank result does not stop the audit, and the audit does not fill it in.
  n.toggleAudit();
  EXPECT_EQ(field(a, "PGCHECK"), "101");
  EXPECT_EQ(field(a, "PGRESULT"), "");
}

TEST_F(NavigationTest, MaintenanceHasNoAuditButton) {
  const auto a = applicant({});
  auto n = review();
  ASSERT_TRUE(n.open());
  // In the maintenance role the call does nothing.
  n.toggleAudit();
  EXPECT_EQ(field(a, "PGCHECK"), "");
}

}  // namespace
}  // namespace lanshan::evaluation

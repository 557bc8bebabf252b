// The vote navigator without its window: stepping, the check of the counts
// when an applicant is left, what a save writes and what it leaves alone,
// and the audit.
#include "evaluation/vote_navigation.h"

#include "evaluation/evaluation_fixture.h"
#include "evaluation/result_dialog_mode.h"

namespace lanshan::evaluation {
namespace {

using Role = VoteNavigation::Role;
using Step = VoteNavigation::Step;

// Tests store their applicants, build a navigator, act through it and read the fields back. The
// applicants must be stored before navigator() is called, because it counts the matching ones once
// and passes that total in.
class VoteNavigationTest : public testing::EvaluationTest {
 protected:
  std::unique_ptr<VoteNavigation> navigator(Role role) {
    const auto mode = ResultDialogMode::of(ResultDialogMode::Member::Ps,
                                           role == Role::Maintain ? "INPUT" : "CHECK");
    // The condition comes from the dialog mode that fits the role, so the tests select applicants
    // by the mode's own condition and not by one written here.
    const ResultCondition condition = mode->condition("03", "301");
    auto n = std::make_unique<VoteNavigation>(
        store, VoteNavigation::Setup{role, condition, store.count(condition), "101"});
    EXPECT_TRUE(n->open());
    return n;
  }
  // Types the four boxes as the operator would, box by box.
  static void typeAll(VoteNavigation& n, const VoteNavigation::Boxes& boxes) {
    // Box order is PWNO, PASSNO, FAILNO, NONENO, the same as in counts(). An empty text is typed
    // too.
    for (std::size_t i = 0; i < boxes.size(); ++i) n.type(i, boxes[i]);
  }
  // A field that was never written reads as 0 here, so zeros alone do not tell a saved vote from
  // an untouched one. Tests look at TPINPUT or at the raw field for that.
  std::vector<double> counts(std::uint32_t recno) {
    const auto r = stored(recno);
    return {r.number("PWNO"), r.number("PASSNO"), r.number("FAILNO"), r.number("NONENO")};
  }
  // `more` is taken by value so that the code can be added without touching the caller's list.
  std::uint32_t numbered(const char* code, testing::Fields more = {}) {
    more.emplace_back("CODE", code);
    return applicant(more);
  }

  ResultStore store{inst.places(), state.folders};
};

TEST_F(VoteNavigationTest, OnlyNumberedApplicantsAreShownAndStoredZerosShowEmpty) {
  applicant({{"CODE", ""}, {"NAME", "无号"}});
  const auto a = numbered("8103010001", {{"PWNO", "9"}, {"PASSNO", "6"}, {"FAILNO", "3"}});
  applicant({{"CODE", ""}, {"SPECGRP", "401"}});
  auto n = navigator(Role::Maintain);
  EXPECT_EQ(n->total(), 1u);
  EXPECT_EQ(n->shownRecno(), a);
  // NONENO was not stored, so its box is empty and does not show "0".
  EXPECT_EQ(n->boxes(), (VoteNavigation::Boxes{"9", "6", "3", ""}));
  EXPECT_FALSE(n->canGoBack());
}

TEST_F(VoteNavigationTest, SteppingPastWithoutTypingWritesNothing) {
  // Stored counts whose result the rule would give otherwise stay as stored.
  const auto a = numbered("8103010001", {{"PWNO", "9"}, {"PASSNO", "6"}, {"FAILNO", "2"},
                                         {"NONENO", "1"}, {"TPRESULT", "2"}, {"TPINPUT", "202"}});
  // Gives the first step somewhere to go, since stepping forward from the last applicant closes
  // the navigator.
  const auto b = numbered("8103010002");
  auto n = navigator(Role::Maintain);
  EXPECT_EQ(n->forward(), Step::Shown);
  EXPECT_EQ(n->serial(), 2u);
  EXPECT_EQ(n->back(), Step::Shown);
  EXPECT_EQ(n->quit(), Step::Closed);
  // The counts fit, as 6 + 2 + 1 = 9, and 6 of 9 would give "1". The stored "2" survives because
  // nothing was typed.
  EXPECT_EQ(field(a, "TPRESULT"), "2");
  EXPECT_EQ(field(a, "TPINPUT"), "202");
  EXPECT_EQ(field(b, "TPINPUT"), "");
}

TEST_F(VoteNavigationTest, TypedCountsAreSavedWithTheResultAndTheOperatorOnly) {
  const auto a = numbered("8103010001", {{"DBINPUT", "303"}, {"PGRESULT", "1"}});
  auto n = navigator(Role::Maintain);
  // 6 + 2 + 1 = 9 passes the check, and 6 of 9 is exactly two thirds, which still counts as
  // passed.
  typeAll(*n, {"9", "6", "2", "1"});
  EXPECT_TRUE(n->changed());
  EXPECT_EQ(n->forward(), Step::Closed) << "后一位 on the last applicant saves and closes";
  EXPECT_EQ(counts(a), (std::vector<double>{9, 6, 2, 1}));
  EXPECT_EQ(field(a, "TPRESULT"), "1");
  EXPECT_EQ(field(a, "TPINPUT"), "101");
  EXPECT_EQ(field(a, "DBINPUT"), "303");
  EXPECT_EQ(field(a, "PGRESULT"), "1");
  EXPECT_EQ(field(a, "TPCHECK"), "");
}

TEST_F(VoteNavigationTest, ABoxTypedIntoAndEmptiedAgainSavesZeros) {
  const auto a = numbered("8103010001", {{"TPRESULT", "1"}});
  auto n = navigator(Role::Maintain);
  n->type(0, "5");
  // The box ends as it began, yet it has been typed into, and that alone makes the vote count as
  // changed. The empty boxes count as 0, and 0 = 0 + 0 + 0 passes the check.
  n->type(0, "");
  EXPECT_EQ(n->quit(), Step::Closed);
  EXPECT_EQ(counts(a), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(field(a, "TPRESULT"), "") << "a total of 0 gives no result";
  EXPECT_EQ(field(a, "TPINPUT"), "101");
}

TEST_F(VoteNavigationTest, RestoringTheStoredValuesStillWrites) {
  const auto a = numbered("8103010001", {{"PWNO", "3"}, {"PASSNO", "2"}, {"FAILNO", "1"},
                                         {"TPRESULT", "1"}, {"TPINPUT", "202"}});
  auto n = navigator(Role::Maintain);
  // With 3 in this box the counts would not fit, since 3 + 1 is not 3, but they are checked on
  // leaving and not while typing. The next line puts the stored 2 back.
  n->type(1, "3");
  n->type(1, "2");
  EXPECT_EQ(n->quit(), Step::Closed);
  EXPECT_EQ(field(a, "TPINPUT"), "101");
  EXPECT_EQ(field(a, "TPRESULT"), "1");
}

TEST_F(VoteNavigationTest, CountsThatDoNotAddUpKeepTheApplicant) {
  const auto a = numbered("8103010001");
  numbered("8103010002");
  auto n = navigator(Role::Maintain);
  // 6 + 3 = 9 misses the total of 10 by one, and the empty fourth box counts as 0.
  typeAll(*n, {"10", "6", "3", ""});
  EXPECT_EQ(n->forward(), Step::Refused);
  EXPECT_EQ(n->serial(), 1u);
  EXPECT_EQ(n->shownRecno(), a);
  EXPECT_EQ(n->boxes(), (VoteNavigation::Boxes{"10", "6", "3", ""})) << "the typed values stay";
  EXPECT_EQ(field(a, "TPINPUT"), "");
  EXPECT_EQ(counts(a), (std::vector<double>{0, 0, 0, 0}));
  // One more box is enough, because the refused values are still there: 6 + 3 + 1 = 10. As 6 of 10
  // is less than two thirds, the result is "2".
  n->type(3, "1");
  EXPECT_EQ(n->forward(), Step::Shown);
  EXPECT_EQ(field(a, "TPRESULT"), "2");
}

TEST_F(VoteNavigationTest, BackIsRefusedLikeForward) {
  const auto a = numbered("8103010001");
  const auto b = numbered("8103010002");
  auto n = navigator(Role::Maintain);
  EXPECT_EQ(n->forward(), Step::Shown);
  typeAll(*n, {"5", "4", "", ""});
  EXPECT_EQ(n->back(), Step::Refused);
  EXPECT_EQ(n->serial(), 2u);
  EXPECT_EQ(n->shownRecno(), b);
  // 4 + 1 = 5 now fits, so the same step back is accepted and saves on the way.
  n->type(2, "1");
  EXPECT_EQ(n->back(), Step::Shown);
  EXPECT_EQ(n->shownRecno(), a);
  EXPECT_FALSE(n->canGoBack());
  EXPECT_EQ(field(b, "TPRESULT"), "1") << "4 of 5 is more than two thirds";
  EXPECT_EQ(field(a, "TPINPUT"), "");
}

TEST_F(VoteNavigationTest, QuittingWithCountsThatDoNotAddUpLosesThem) {
  const auto a = numbered("8103010001");
  auto n = navigator(Role::Maintain);
  typeAll(*n, {"10", "6", "3", "0"});
  // Refused tells that nothing was saved, not that the navigator stays open. Callers have to ask
  // closed() for that.
  EXPECT_EQ(n->quit(), Step::Refused);
  EXPECT_TRUE(n->closed());
  EXPECT_EQ(field(a, "TPINPUT"), "");
  // Compared as text, because number() would give 0 for an empty field and for a stored zero
  // alike.
  EXPECT_EQ(field(a, "PWNO"), "");
}

TEST_F(VoteNavigationTest, AnAuditedApplicantWithBadStoredCountsKeepsTheOperatorOnIt) {
  const auto a = numbered("8103010001", {{"PWNO", "10"}, {"PASSNO", "6"}, {"FAILNO", "3"},
                                         {"TPCHECK", "202"}, {"TPRESULT", "2"}});
  numbered("8103010002");
  auto n = navigator(Role::Maintain);
  EXPECT_FALSE(n->editable());
  // This 1 would make 6 + 3 + 1 = 10 and mend the counts, but the lock ignores it.
  n->type(3, "1");
  EXPECT_FALSE(n->changed()) << "an audited vote takes no typing";
  EXPECT_EQ(n->forward(), Step::Refused);
  // Trying again changes nothing, so quitting is the way off this applicant.
  EXPECT_EQ(n->forward(), Step::Refused);
  EXPECT_EQ(n->shownRecno(), a);
  EXPECT_EQ(n->quit(), Step::Refused);
  EXPECT_TRUE(n->closed());
  EXPECT_EQ(field(a, "NONENO"), "");
  EXPECT_EQ(field(a, "TPINPUT"), "");
}

TEST_F(VoteNavigationTest, AnAuditMadeMeanwhileByAnotherOperatorHolds) {
  const auto a = numbered("8103010001");
  auto n = navigator(Role::Maintain);
  // The counts fit, as 2 + 1 + 0 = 3, so it is the audit and not the check that stops the save.
  typeAll(*n, {"3", "2", "1", "0"});
  // The mark arrives after the applicant was shown and typed into. The save therefore has to go by
  // the record as it stands at that moment, not by what was read on opening. The typed counts are
  // dropped and the step still reports Closed.
  change(a, {{"TPCHECK", "202"}});
  EXPECT_EQ(n->quit(), Step::Closed);
  EXPECT_EQ(field(a, "TPINPUT"), "");
  EXPECT_EQ(field(a, "PWNO"), "");
}

TEST_F(VoteNavigationTest, TheAuditTogglesTheMarkAndSteppingWritesNothing) {
  // 6 + 3 is not 10, so the Maintain role would refuse to leave this applicant.
  const auto a = numbered("8103010001", {{"PWNO", "10"}, {"PASSNO", "6"}, {"FAILNO", "3"}});
  const auto b = numbered("8103010002");
  auto n = navigator(Role::Audit);
  EXPECT_FALSE(n->editable());
  EXPECT_EQ(n->forward(), Step::Shown) << "the audit does not check the counts";
  n->toggleAudit();
  EXPECT_EQ(field(b, "TPCHECK"), "101") << "an applicant without counts can be audited";
  EXPECT_TRUE(n->audited());
  n->toggleAudit();
  EXPECT_EQ(field(b, "TPCHECK"), "");
  // The third toggle sets the mark again, so "101" is left for the check after closing.
  n->toggleAudit();
  EXPECT_EQ(n->back(), Step::Shown);
  EXPECT_EQ(n->quit(), Step::Closed);
  EXPECT_EQ(field(a, "TPCHECK"), "");
  EXPECT_EQ(field(b, "TPCHECK"), "101");
  EXPECT_EQ(field(a, "TPINPUT"), "");
  EXPECT_EQ(counts(a), (std::vector<double>{10, 6, 3, 0}));
}

}  // namespace
}  // namespace lanshan::evaluation

// What a navigator shows of the applicant it stands on.
#include "evaluation/shown_result.h"

#include "evaluation/evaluation_fixture.h"
#include "evaluation/result_navigation.h"

namespace lanshan::evaluation {
namespace {

// Stores an applicant, opens a navigation on it and checks the flat set of texts that
// ShownResult::of() draws from the two. The rule given to the navigation decides which stored
// result is read, so one record can show different options. A last test sets and reads the same
// texts by field name.
class ShownResultTest : public testing::EvaluationTest {
 protected:
  ResultNavigation navigation(const ResultRule& rule) {
    ResultCondition c;
    c.equals("SPECGRP", "301");
    // The year comes from a callback fixed at "2026", which makes a stored "2026" the pass of the
    // current year on any date.
    return ResultNavigation(store, {&rule, ResultNavigation::Role::Maintain, ApplicantOrder::Record,
                                    c, 7, "101", [] { return std::string("2026"); }});
  }
  // The navigation and ShownResult::of() are given this same store.
  ResultStore store{inst.places(), state.folders};
};

TEST_F(ShownResultTest, TheApplicantItsSpecialtyAndItsResult) {
  applicant({{"CODE", "8103010042"},
             {"NAME", "甲"},
             {"COMPANY", "东城区建筑设计院"},
             {"DSPEC", "101"},
             {"DBRESULT", "2026"},
             {"DBCHECK", "104"}});
  auto n = navigation(ResultRule::abilityTest());
  ASSERT_TRUE(n.open());
  const auto s = ShownResult::of(n, store, true);
  EXPECT_EQ(s.serialno, "1");
  EXPECT_EQ(s.code, "8103010042");
  // The bag number is the last four characters of the code: "8103010042" gives "0042".
  EXPECT_EQ(s.bagno, "0042");
  EXPECT_EQ(s.name, "甲");
  EXPECT_EQ(s.company, "东城区建筑设计院");
  EXPECT_EQ(s.specialty, "机械工程");
  EXPECT_EQ(s.option, "1");
  EXPECT_TRUE(s.audited);
  EXPECT_EQ(ShownResult::of(n, store, false).specialty, "") << "looked up only when shown";
}

TEST_F(ShownResultTest, NoResultAndAnUnknownSpecialty) {
  // Only the review result is set, so the ability test shows an empty option and the review shows
  // "2" for the same record. Specialty 999 has no name to find and yields an empty text, not an
  // error.
  applicant({{"DSPEC", "999"}, {"PGRESULT", "2"}});
  auto test = navigation(ResultRule::abilityTest());
  ASSERT_TRUE(test.open());
  const auto s = ShownResult::of(test, store, true);
  EXPECT_EQ(s.specialty, "");
  EXPECT_EQ(s.option, "");
  EXPECT_FALSE(s.audited);
  EXPECT_EQ(s.bagno, "");
  auto review = navigation(ResultRule::exceptionalReview());
  ASSERT_TRUE(review.open());
  EXPECT_EQ(ShownResult::of(review, store, false).option, "2");
}

TEST_F(ShownResultTest, EveryFieldIsReachedByItsName) {
  ShownResult s;
  const auto& f = ShownResult::fields();
  for (const char* name : {"SERIALNO", "CODE", "COMPANY", "NAME", "DSPEC", "BAGNO", "RESULT"}) {
    // Each field receives its own name as its value, so a failure message tells which one went
    // wrong.
    f.at(name).set(s, name);
    EXPECT_EQ(f.get(s, name), name);
  }
  // This field ends in a bool and is set from the text "T", so it is checked apart from the loop.
  f.at("AUDITED").set(s, "T");
  EXPECT_TRUE(s.audited);
}

}  // namespace
}  // namespace lanshan::evaluation

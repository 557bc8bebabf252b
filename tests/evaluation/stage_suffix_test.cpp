// The school stage after a teacher's specialty, with the rule of who gets
// it as a parameter.
#include "evaluation/stage_suffix.h"

#include <gtest/gtest.h>

namespace lanshan::evaluation {
namespace {

// A rule of another list: title 149 only at committee 123, title 249 at any.
StageRule comprehensive() {
  // Both values are compared whole, so title "1491" would get no stage here, although
  // teacherTitles() accepts it as beginning with 149. The committee matters for title 149 alone:
  // 149 at 223 is refused, 249 at 223 is accepted. The lambda captures nothing, so copies of the
  // rule in the table depend on no other object.
  return {[](std::string_view nproff, std::string_view committee) {
    return (nproff == "149" && committee == "123") || nproff == "249";
  }};
}

struct StageCase {
  const char* name;
  StageRule rule;
  // Four texts in the order title, committee, specialty, qualifier. The stage is read from the
  // first character of the qualifier, not from `text`, which is why rows with an empty or
  // digitless `text` can still get one.
  StageApplicant applicant;
  const char* text;
  // An empty optional means that no stage applies. It is not the same as an empty string, which
  // would be a resulting text.
  std::optional<std::string> out;
};

class Stage : public ::testing::TestWithParam<StageCase> {};

TEST_P(Stage, FollowsTheText) {
  const StageCase& c = GetParam();
  // Two empty optionals compare equal, and an empty one differs from every string, so a row
  // expecting nullopt fails if apply() hands back the text unchanged.
  EXPECT_EQ(StageSuffix::apply(c.rule, c.applicant, c.text), c.out);
}

// The rule is asked first: title 301 gets nothing although its qualifier begins with 1. Then the
// first character of the qualifier decides, 1 for 高中 and 2 for 初中; 3 or 物理 gives no stage.
// Specialty 716 also loses the leading digit of its text, so "1物理" becomes "物理(高中)". Specialty 432
// keeps it: " 2数学  " is trimmed to "2数学" and becomes "2数学(初中)". An empty text yields the stage
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, Stage,
                         ::testing::Values(StageCase{"SeniorSchoolSubject716",
                                                     StageRule::teacherTitles(),
                                                     {"149", "123", "716", "1物理"},
                                                     "1物理",
                                                     "物理(高中)"},
                                           StageCase{"JuniorSchoolOtherSpecialty",
                                                     StageRule::teacherTitles(),
                                                     {"249", "223", "103", "2"},
                                                     "",
                                                     "(初中)"},
                                           StageCase{"TextTrimmedBeforeTheStage",
                                                     StageRule::teacherTitles(),
                                                     {"249", "223", "432", "2数学  "},
                                                     " 2数学  ",
                                                     "2数学(初中)"},
                                           StageCase{"TitleBeginningWith149",
                                                     StageRule::teacherTitles(),
                                                     {"1491", "123", "103", "1"},
                                                     "",
                                                     "(高中)"},
                                           StageCase{"NoStageDigit",
                                                     StageRule::teacherTitles(),
                                                     {"149", "123", "716", "物理"},
                                                     "物理",
                                                     std::nullopt},
                                           StageCase{"QualifierThree",
                                                     StageRule::teacherTitles(),
                                                     {"149", "123", "103", "3"},
                                                     "",
                                                     std::nullopt},
                                           StageCase{"OtherTitle",
                                                     StageRule::teacherTitles(),
                                                     {"301", "301", "716", "1物理"},
                                                     "1物理",
                                                     std::nullopt},
                                           StageCase{"AnyCommitteeForTheObjectList",
                                                     StageRule::teacherTitles(),
                                                     {"149", "999", "103", "1"},
                                                     "",
                                                     "(高中)"},
                                           StageCase{"OtherListTitle149ElsewhereGetsNone",
                                                     comprehensive(),
                                                     {"149", "223", "103", "1"},
                                                     "中学数学",
                                                     std::nullopt},
                                           StageCase{"OtherListTitle149AtItsCommittee",
                                                     comprehensive(),
                                                     {"149", "123", "103", "1"},
                                                     "中学数学",
                                                     "中学数学(高中)"},
                                           StageCase{"OtherList716DropsTheDigit",
                                                     comprehensive(),
                                                     {"249", "223", "716", "2化学"},
                                                     "2化学",
                                                     "化学(初中)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Just the first character counts, so "2语文" gives the same stage as "2" would. An empty qualifier,
// or one without a leading digit, gives an empty string here, where apply() reports nullopt.
TEST(StageSuffix, OfTheQualifier) {
  EXPECT_EQ(StageSuffix::of("1"), "(高中)");
  EXPECT_EQ(StageSuffix::of("2语文"), "(初中)");
  EXPECT_EQ(StageSuffix::of(""), "");
  EXPECT_EQ(StageSuffix::of("语文"), "");
}

// The applicant and text are those that give "物理(高中)" under teacherTitles(), so the missing test
// is the one difference. Such a rule must answer nullopt for them.
TEST(StageSuffix, ARuleWithoutATestGivesNoStage) {
  EXPECT_EQ(StageSuffix::apply(StageRule{}, {"149", "123", "716", "1物理"}, "1物理"), std::nullopt);
}

}  // namespace
}  // namespace lanshan::evaluation

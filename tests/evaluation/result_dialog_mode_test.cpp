// The members of the result dialog family: their mode words, captions,
// conditions (each member's rule for the applicant number) and messages.
#include "evaluation/result_dialog_mode.h"

#include <gtest/gtest.h>

namespace lanshan::evaluation {
namespace {

using Member = ResultDialogMode::Member;
using Mode = ResultDialogMode::Mode;
using Clause = ResultCondition::Test;
using Kind = ResultCondition::Kind;

// Pins down ResultDialogMode, the value that of gives for a member and a mode word. Two
// parameterised suites cover which words a member accepts and when it demands an applicant number;
// plain tests then cover the clauses, captions and messages. No table is opened, because
// conditions are compared as lists of clauses. kNumbered, the clause that CODE is not blank, is
// shared by the tests of the number rule.
const Clause kNumbered{"CODE", Kind::NotBlank, {}};

// An unknown word is reported with EXPECT, since ASSERT cannot be used in a function that returns
// a value. The Ylb mode then stands in so that the test can go on. value_or evaluates its argument
// even when m is set, so Ylb has to accept the empty word for this helper to work at all.
ResultDialogMode modeOf(Member member, const char* word) {
  const auto m = ResultDialogMode::of(member, word);
  EXPECT_TRUE(m.has_value()) << word;
  return m.value_or(*ResultDialogMode::of(Member::Ylb, ""));
}

struct WordCase {
  const char* name;
  Member member;
  const char* word;
  // Empty when the member must refuse the word.
  std::optional<Mode> mode;
};

class ModeWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(ModeWords, AreKnownAsTheMemberKnowsThem) {
  const WordCase& c = GetParam();
  const auto m = ResultDialogMode::of(c.member, c.word);
  // ASSERT and not EXPECT: below this line a set m guarantees that c.mode is set too, so it can be
  // dereferenced.
  ASSERT_EQ(m.has_value(), c.mode.has_value());
  if (m) {
    EXPECT_EQ(m->mode(), *c.mode);
  }
}

// Db, Pgpy and Ps accept a known word with more text after it, so INPUT2 is Input and PRINTT is
// Print; PRIN is too short, and lower case is refused. Zhb compares the whole word, which keeps PS
// apart from PSB and refuses PSBX.
INSTANTIATE_TEST_SUITE_P(
    Words, ModeWords,
    ::testing::Values(WordCase{"DbInput", Member::Db, "INPUT", Mode::Input},
                      WordCase{"DbCheck", Member::Db, "CHECK", Mode::Check},
                      WordCase{"DbPrint", Member::Db, "PRINT", Mode::Print},
                      WordCase{"DbLongerWordByPrefix", Member::Db, "INPUT2", Mode::Input},
                      WordCase{"DbDegreeIsNoResultMode", Member::Db, "DEGREE", std::nullopt},
                      WordCase{"DbShorterWordIsNoMode", Member::Db, "PRIN", std::nullopt},
                      WordCase{"PgpyPrinttIsPrint", Member::Pgpy, "PRINTT", Mode::Print},
                      WordCase{"PgpyInput", Member::Pgpy, "INPUT", Mode::Input},
                      WordCase{"PgpyCheck", Member::Pgpy, "CHECK", Mode::Check},
                      WordCase{"PgpyLowerCaseIsNoMode", Member::Pgpy, "input", std::nullopt},
                      WordCase{"PsPrintByPrefix", Member::Ps, "PRINTX", Mode::Print},
                      WordCase{"ZhbPs", Member::Zhb, "PS", Mode::Ps},
                      WordCase{"ZhbPsb", Member::Zhb, "PSB", Mode::Psb},
                      WordCase{"ZhbPgpy", Member::Zhb, "PGPY", Mode::Pgpy},
                      WordCase{"ZhbZcPrint", Member::Zhb, "ZC_PRINT", Mode::ZcPrint},
                      WordCase{"ZhbZcFile", Member::Zhb, "ZC_FILE", Mode::ZcFile},
                      WordCase{"ZhbComparesWholeNotByPrefix", Member::Zhb, "PSBX", std::nullopt},
                      WordCase{"ZhbPsIsNotAPrefixOfPsb", Member::Zhb, "P", std::nullopt},
                      WordCase{"ZhbZcPrintWithMore", Member::Zhb, "ZC_PRINT2", std::nullopt},
                      WordCase{"YlbTakesNoWord", Member::Ylb, "", Mode::Overview}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* name;
  Member member;
  const char* word;
  const char* level;
  const char* committee;
  // Whether the condition must demand a CODE that is not blank.
  bool numbered;
};

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

// Asks for the rule in two ways, through numberRequired and through the clause in the finished
// condition, so the two cannot drift apart.
TEST_P(NumberRule, AddsTheApplicantNumberClauseByTheMembersRule) {
  const NumberCase& c = GetParam();
  const ResultDialogMode m = modeOf(c.member, c.word);
  EXPECT_EQ(m.numberRequired(c.level, c.committee), c.numbered);
  const ResultCondition condi = m.condition(c.level, c.committee);
  EXPECT_EQ(condi.has(kNumbered), c.numbered);
  // Level and committee always lead, as equalities.
  ASSERT_GE(condi.tests().size(), 2u);
  EXPECT_EQ(condi.tests()[0], (Clause{"LEVEL", Kind::Equals, c.level}));
  EXPECT_EQ(condi.tests()[1], (Clause{"SPECGRP", Kind::Equals, c.committee}));
}

// In these cases Db and Pgpy demand a number only for the initial committees 401 and 402, and Ps
// demands it for either kind. Zhb demands it at levels 01 and 02 but not at 03, whatever the
// committee. Ylb is the reverse of Db: 401 goes without and the others need it. The same choice of
// 03 and 401 is therefore numbered for Db and Ps but not for Zhb and Ylb.
INSTANTIATE_TEST_SUITE_P(
    Members, NumberRule,
    ::testing::Values(NumberCase{"DbInitialCommittee", Member::Db, "INPUT", "03", "401", true},
                      NumberCase{"DbJuniorCommittee", Member::Db, "CHECK", "03", "301", false},
                      NumberCase{"DbSeniorCommittee", Member::Db, "PRINT", "01", "101", false},
                      NumberCase{"DbAuthorisedCommittee", Member::Db, "INPUT", "02", "501", false},
                      NumberCase{"PgpyInitialCommittee", Member::Pgpy, "PRINTT", "03", "402", true},
                      NumberCase{"PgpyIntermediate", Member::Pgpy, "INPUT", "02", "201", false},
                      NumberCase{"PsEveryCommittee", Member::Ps, "INPUT", "02", "201", true},
                      NumberCase{"PsInitialCommittee", Member::Ps, "PRINT", "03", "401", true},
                      NumberCase{"ZhbSenior", Member::Zhb, "PS", "01", "101", true},
                      NumberCase{"ZhbIntermediate", Member::Zhb, "PSB", "02", "201", true},
                      NumberCase{"ZhbJuniorUnnumberedToo", Member::Zhb, "PGPY", "03", "301", false},
                      NumberCase{"ZhbInitialUnnumberedToo", Member::Zhb, "ZC_FILE", "03", "401",
                                 false},
                      NumberCase{"YlbInitialUnnumberedToo", Member::Ylb, "", "03", "401", false},
                      NumberCase{"YlbOtherNumberedOnly", Member::Ylb, "", "03", "301", true},
                      NumberCase{"YlbSenior", Member::Ylb, "", "01", "101", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultDialogMode, EachMemberAddsItsClausesBeforeTheNumber) {
  // The lists are compared in order, so the member's own clause has to stand between the committee
  // and the number. The number is there because 401 is an initial committee.
  EXPECT_EQ(modeOf(Member::Db, "INPUT").condition("03", "401").tests(),
            (std::vector<Clause>{{"LEVEL", Kind::Equals, "03"},
                                 {"SPECGRP", Kind::Equals, "401"},
                                 {"NOEDUC", Kind::Equals, "01"},
                                 kNumbered}));
  // Committee 201 is not an initial one, so nothing follows the CLASS clause.
  EXPECT_EQ(modeOf(Member::Pgpy, "CHECK").condition("02", "201").tests(),
            (std::vector<Clause>{{"LEVEL", Kind::Equals, "02"},
                                 {"SPECGRP", Kind::Equals, "201"},
                                 {"CLASS", Kind::Equals, "04"}}));
  // Zhb adds two clauses for ZC_PRINT: TPRESULT must be 1 and ZC_FILENO still blank. Level 03
  // brings no number clause.
  EXPECT_EQ(modeOf(Member::Zhb, "ZC_PRINT").condition("03", "301").tests(),
            (std::vector<Clause>{{"LEVEL", Kind::Equals, "03"},
                                 {"SPECGRP", Kind::Equals, "301"},
                                 {"TPRESULT", Kind::Equals, "1"},
                                 {"ZC_FILENO", Kind::Blank, {}}}));
  // Within Zhb the clauses depend on the mode as well: PGPY restricts CLASS to 04, PS does not.
  EXPECT_FALSE(modeOf(Member::Zhb, "PS").condition("01", "101").has({"CLASS", Kind::Equals, "04"}));
  EXPECT_TRUE(
      modeOf(Member::Zhb, "PGPY").condition("01", "101").has({"CLASS", Kind::Equals, "04"}));
  // Level, committee and number make three, so Ps has no clause of its own.
  EXPECT_EQ(modeOf(Member::Ps, "INPUT").condition("01", "101").tests().size(), 3u);
}

TEST(ResultDialogMode, ChosenCodesAreTakenWithoutTrailingBlanks) {
  // Both codes are passed with padding, and the clauses must hold them without it: 03 and 301.
  const auto condi = modeOf(Member::Db, "INPUT").condition("03 ", "301  ");
  EXPECT_EQ(condi.tests()[0].value, "03");
  EXPECT_EQ(condi.tests()[1].value, "301");
}

TEST(ResultDialogMode, CaptionsAndNames) {
  // For Db, Pgpy and Ps the member gives the text before the brackets and the mode the text inside
  // them.
  EXPECT_EQ(modeOf(Member::Db, "INPUT").caption(), "水平能力测试对象选择条件(测试结果维护)");
  EXPECT_EQ(modeOf(Member::Db, "CHECK").caption(), "水平能力测试对象选择条件(测试结果审核)");
  EXPECT_EQ(modeOf(Member::Db, "PRINT").caption(), "水平能力测试对象选择条件(测试对象打印)");
  EXPECT_EQ(modeOf(Member::Pgpy, "INPUT").caption(), "破格评议人员选择条件(投票结果维护)");
  EXPECT_EQ(modeOf(Member::Pgpy, "CHECK").caption(), "破格评议人员选择条件(投票结果审核)");
  EXPECT_EQ(modeOf(Member::Pgpy, "PRINTT").caption(), "破格评议人员选择条件(投票表打印)");
  EXPECT_EQ(modeOf(Member::Ps, "CHECK").caption(), "评审人员选择条件(投票结果审核)");
  // For PS and PSB the brackets name the order instead: by specialty for PS, by bag number for
  // PSB.
  EXPECT_EQ(modeOf(Member::Zhb, "PS").caption(), "申报人员选择条件(评审用,按从事专业)");
  EXPECT_EQ(modeOf(Member::Zhb, "PSB").caption(), "申报人员选择条件(评审用,按袋号)");
  EXPECT_EQ(modeOf(Member::Zhb, "ZC_FILE").caption(), "评审通过人员选择条件");
  EXPECT_EQ(modeOf(Member::Ylb, "").caption(), "评审结果一览表人员选择条件");
  // The name goes by member and stays the same for printing. formName gives a C string, so STREQ
  // compares the text where EQ would compare pointers.
  EXPECT_STREQ(modeOf(Member::Pgpy, "PRINTT").formName(), "PGPY_COMBO");
  EXPECT_STREQ(modeOf(Member::Db, "PRINT").formName(), "DB_COMBO");
}

TEST(ResultDialogMode, MessagesWhenNobodyMatches) {
  // nobodyMessage is given the level but not the committee, so its wording cannot follow the
  // number rule, which for Db hangs on the committee.
  EXPECT_EQ(modeOf(Member::Db, "INPUT").nobodyMessage("03"),
            "该评委会该申报级别无经编号的水平能力测试对象！");
  EXPECT_EQ(modeOf(Member::Db, "PRINT").nobodyMessage("01"),
            "该评委会该申报级别无经编号的水平能力测试对象！");
  // CHECK drops the word 经编号 that INPUT and PRINT carry.
  EXPECT_EQ(modeOf(Member::Db, "CHECK").nobodyMessage("03"),
            "该评委会该申报级别无水平能力测试对象！");
  EXPECT_EQ(modeOf(Member::Pgpy, "INPUT").nobodyMessage("03"),
            "该评委会该申报级别没有破格评议人员！");
  EXPECT_EQ(modeOf(Member::Pgpy, "CHECK").nobodyMessage("03"),
            "该评委会该申报级别无破格评议人员！");
  EXPECT_EQ(modeOf(Member::Pgpy, "PRINTT").nobodyMessage("03"),
            "该评委会该申报级别无破格评议人员！");
  EXPECT_EQ(modeOf(Member::Ps, "CHECK").nobodyMessage("03"), "该评委会该申报级别没有评审人员！");
  EXPECT_EQ(modeOf(Member::Ps, "PRINT").nobodyMessage("03"),
            "该评委会该申报级别无经编号的评审人员！");
  // This text ends without an exclamation mark, unlike the others. Messages are matched to the
  // last character, so punctuation counts.
  EXPECT_EQ(modeOf(Member::Zhb, "PGPY").nobodyMessage("03"), "该评委会该申报级别无破格评议对象");
  EXPECT_EQ(modeOf(Member::Zhb, "PS").nobodyMessage("02"),
            "该评委会该申报级别无经编号的评审对象！");
  EXPECT_EQ(modeOf(Member::Zhb, "ZC_PRINT").nobodyMessage("03"),
            "该评委会该申报级别无评审通过人员名单可打印！");
  // The title depends on the mode too: ZC_PRINT uses 系统信息 where ZC_FILE and Db INPUT use 系统提示.
  EXPECT_EQ(modeOf(Member::Zhb, "ZC_PRINT").nobodyTitle(), "系统信息");
  EXPECT_EQ(modeOf(Member::Zhb, "ZC_FILE").nobodyMessage("03"), "该评委会无待下文人员！");
  EXPECT_EQ(modeOf(Member::Zhb, "ZC_FILE").nobodyTitle(), "系统提示");
  EXPECT_EQ(modeOf(Member::Ylb, "").nobodyMessage("03"), "该评委会该申报级别无经编号的评审人员！");
  EXPECT_EQ(modeOf(Member::Db, "INPUT").nobodyTitle(), "系统提示");
}

}  // namespace
}  // namespace lanshan::evaluation

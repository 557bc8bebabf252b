// The applicant condition of F_COMBO: prefix tests of literal text, in
// order, with the numbered or unnumbered test of the mode.
#include <gtest/gtest.h>

#include "applicants/f_combo_choices.h"
#include "data/applicant_condition.h"
#include "selection_fixture.h"

namespace lanshan::applicants {
namespace {

using Numbering = data::ApplicantCondition::Numbering;

// Runs conditions against a real applicant table, so that what is compared is the records found
// and not the way a condition is expressed.
class ApplicantConditionTest : public SelectionTest {
 protected:
  // The names of the applicants meeting the condition, in record order.
  std::vector<std::string> matching(const data::ApplicantCondition& condi) {
    // over() ties the condition to the fields of the opened table, and select() then gives the
    // numbers of the records that meet it.
    auto t = table::Table::open(perbase());
    std::vector<std::string> names;
    for (auto recno : t.select(condi.over(t))) names.push_back(t.read(recno).text("NAME"));
    return names;
  }
  // The default mode, SHOW_JC, selects applicants without a CODE, which is what the typed-text
  // cases add.
  data::ApplicantCondition typed(const char* name, const char* company, const char* mode = "SHOW_JC") {
    FcomboChoices c;
    c.name = name;
    c.company = company;
    return c.condition(ApplicantMode(mode));
  }
};

// Quotes, brackets and operators typed by the user must be compared as plain characters. The text
// ' OR '1'='1 finds just the company stored under that name; read as a condition, it would match
// everyone.
TEST_F(ApplicantConditionTest, TypedTextIsMatchedLiterallyAsAPrefix) {
  addApplicant({{"NAME", "张三"}, {"ID", "1"}, {"COMPANY", "东城\"设计\"院"}});
  addApplicant({{"NAME", "张伟"}, {"ID", "2"}, {"COMPANY", "O'Brien咨询公司"}});
  addApplicant({{"NAME", "李张"}, {"ID", "3"}, {"COMPANY", "西城建筑设计院"}});
  addApplicant({{"NAME", "王五"}, {"ID", "4"}, {"COMPANY", "' OR '1'='1"}});
  struct Case {
    const char* name;
    const char* company;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"张", "", {"张三", "张伟"}},              // a prefix, not "contains"
      {"  张 ", "", {"张三", "张伟"}},           // trimmed at both ends
      {"", "", {"张三", "张伟", "李张", "王五"}},  // nothing typed: everyone
      {"张三丰", "", {}},                       // longer than the stored name
      {"", "东城\"设计", {"张三"}},              // double quotes as characters
      {"", "O'Brien", {"张伟"}},                // an apostrophe as a character
      {"", "' OR '1'='1", {"王五"}},            // never read as a condition
      {"", "\" .OR. .T. .OR. \"", {}},
      {"", "西城)", {}},
      {"张", "东城", {"张三"}},                  // every test must hold
  };
  for (const Case& c : cases)
    EXPECT_EQ(matching(typed(c.name, c.company)), c.expected) << c.name << "|" << c.company;
}

// A CODE of blanks counts as no number, so 丙 appears with 甲 in the unnumbered modes. 乙, with
// 8104010001, appears in the numbered ones alone.
TEST_F(ApplicantConditionTest, ModeChoosesNumberedOrUnnumberedApplicants) {
  addApplicant({{"NAME", "甲"}, {"ID", "1"}});
  addApplicant({{"NAME", "乙"}, {"ID", "2"}, {"CODE", "8104010001"}});
  addApplicant({{"NAME", "丙"}, {"ID", "3"}, {"CODE", "   "}});
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"MODIFY", {"甲", "丙"}},     {"DELETE", {"甲", "丙"}}, {"SHOW_JC", {"甲", "丙"}},
      {"PRINT1", {"甲", "丙"}},     {"PRINT2", {"甲", "丙"}}, {"SHOW_ZG", {"乙"}},
      {"QUERY", {"乙"}},            {"DEL_FIRST_ONE", {"乙"}},
  };
  for (const auto& [mode, expected] : cases)
    EXPECT_EQ(matching(FcomboChoices{}.condition(ApplicantMode(mode))), expected) << mode;
}

TEST_F(ApplicantConditionTest, CodesAreTestedInTheirOrder) {
  FcomboChoices c;
  // The blanks around the name are gone in the expected test below, so trimming happens when the
  // condition is built and not when it is compared.
  c.name = " 张 ";
  c.company = "东城";
  c.levelcode = "03";
  c.specgrpcode = "401";
  c.dspeccode = "103";
  c.classcode = "01";
  const auto condi = c.condition(ApplicantMode("QUERY"));
  const std::vector<data::ApplicantCondition::PrefixTest> expected = {
      {"NAME", "张"},      {"COMPANY", "东城"}, {"LEVEL", "03"},
      {"SPECGRP", "401"}, {"DSPEC", "103"},   {"CLASS", "01"}};
  // Compares the list in sequence, so the same tests in another order would fail.
  EXPECT_EQ(condi.tests(), expected);
  EXPECT_EQ(condi.numbering(), Numbering::Numbered);

  addApplicant({{"NAME", "张三"}, {"ID", "1"}, {"COMPANY", "东城设计院"}, {"SPECGRP", "401"},
                {"CODE", "8104010001"}});
  // Shares the name prefix, the company and the presence of a CODE with 张三. SPECGRP 402 against
  // the required 401 is what keeps this record out.
  addApplicant({{"NAME", "张四"}, {"ID", "2"}, {"COMPANY", "东城设计院"}, {"SPECGRP", "402"},
                {"CODE", "8104020001"}});
  EXPECT_EQ(matching(condi), std::vector<std::string>{"张三"});
}

// Building a condition accepts any text and field name. The error comes from over(), where the
// condition first meets the table, so a caller has to expect it there.
TEST_F(ApplicantConditionTest, TextThatGbkCannotHoldIsATableError) {
  data::ApplicantCondition condi;
  condi.requirePrefix("NAME", "😀");
  auto t = table::Table::open(perbase());
  EXPECT_THROW(condi.over(t), table::TableError);
  data::ApplicantCondition unknown;
  unknown.requirePrefix("NOSUCH", "1");
  EXPECT_THROW(unknown.over(t), table::TableError);
}

}  // namespace
}  // namespace lanshan::applicants

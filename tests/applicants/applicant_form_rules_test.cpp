/*
 * Checks the applicant form's rules as static calls on strings and code lists, and the policy text
 * that is put together from tables. Where one rule has many inputs, a case struct feeds one
 * parameterised test and its label becomes the test's name. The policy tests share a fixture that
 * opens the code tables afresh for each text. Widths are counted in GBK bytes, two to a Chinese
 * character, because the stored qualifier and subject are limited in bytes, not characters.
 */
#include "applicants/applicant_form_rules.h"

#include <gtest/gtest.h>

#include "applicants/applicant_form_policy.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/gbk.h"

namespace lanshan::applicants {
namespace {

using Rules = ApplicantFormRules;

// The label goes to GoogleTest as the test's name, so it must be unique within the suite and hold
// no spaces or punctuation.
struct SourceCase {
  const char* label;
  const char* code;
  const char* name;
  SpecialtySource source;
};

class SpecialtySourceTest : public ::testing::TestWithParam<SourceCase> {};

// More than one condition can hold for a committee, and then the later one decides. Code 303
// carries 中小学教师 in the middle of its name and still gives Stage, so the name has to be searched,
// not just its start. Codes 501 and 503 differ only by name in kind: the first gives Stage, the
// second None.
TEST_P(SpecialtySourceTest, LaterCasesReplaceEarlierOnes) {
  EXPECT_EQ(Rules::specialtySource(GetParam().code, GetParam().name), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(
    Committees, SpecialtySourceTest,
    ::testing::Values(
        SourceCase{"Ordinary", "101", "工程技术高级评委会", SpecialtySource::Range},
        SourceCase{"Vocational", "116", "中专教师高级评委会", SpecialtySource::Range},
        SourceCase{"Teacher", "123", "中小学教师高级评委会", SpecialtySource::Stage},
        SourceCase{"TeacherAuthorised", "501", "中小学教师中学评委会", SpecialtySource::Stage},
        SourceCase{"TeacherInsideTheName", "303", "区中小学教师初级评委会",
                   SpecialtySource::Stage},
        SourceCase{"Initial", "401", "东城区初评会", SpecialtySource::InitialCommittee},
        // The authorised committees that are not teachers' have no list of
        // their own: they get an empty one, never the one shown before.
        SourceCase{"AuthorisedOther", "503", "经济系列中级评委会", SpecialtySource::None}),
    [](const auto& info) { return std::string(info.param.label); });

// Only the first character of a qualifier picks the stage, so "4abc" gives the kindergarten
// suffix. Tags cannot be matched letter by letter: "ZX" fits stage 2 but not 3, while "CX" does
// fit 3, so a plain search for X would break the rule.
TEST(ApplicantFormRules, StageWordsAndTags) {
  EXPECT_EQ(Rules::stageSuffix("1"), "(高中)");
  EXPECT_EQ(Rules::stageSuffix("4abc"), "(幼儿园)");
  EXPECT_EQ(Rules::stageSuffix("  "), "");
  EXPECT_EQ(Rules::stageWord("3"), "小学");
  EXPECT_TRUE(Rules::fitsStage("GCX", '1'));
  EXPECT_TRUE(Rules::fitsStage("ZX", '2'));
  EXPECT_FALSE(Rules::fitsStage("ZX", '3'));
  EXPECT_TRUE(Rules::fitsStage("CX", '3'));
  EXPECT_TRUE(Rules::fitsStage("YEY", '4'));
  EXPECT_FALSE(Rules::fitsStage("", '1'));
  EXPECT_FALSE(Rules::fitsStage("GZ", '5'));
}

// One typing of a specialty name: `before` is the qualifier held so far and can supply a leading
// digit, `typed` is the raw text of the box and supplies the name.
struct TypedCase {
  const char* label;
  bool teacher;
  const char* specialty;
  const char* before;
  const char* typed;
  const char* dspec_1;
  const char* shown;
};

class TypedQualifierTest : public ::testing::TestWithParam<TypedCase> {};

// The digit comes from the old qualifier and the name from the trimmed box text. With "3舞蹈" before
// and "舞蹈(小学)" typed, the suffix is taken off, 3 is put in front, and the box again shows
// "舞蹈(小学)". Laboratory specialties keep the digit but show no suffix; specialty 411 loses it.
TEST_P(TypedQualifierTest, QualifierAndBox) {
  const TypedCase& c = GetParam();
  const auto q = Rules::typedQualifier(c.teacher, c.specialty, c.before, c.typed);
  EXPECT_EQ(q.dspec_1, c.dspec_1);
  EXPECT_EQ(q.shown, c.shown);
  // The limit binds the stored qualifier, not the box. In DigitAndLongNameFit the qualifier is 1 +
  // 34 = 35 bytes, while the box shows 34 + 6 = 40 with its suffix.
  EXPECT_LE(text::gbkWidth(q.dspec_1), 36u);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedQualifierTest,
    ::testing::Values(
        TypedCase{"TeacherKindergarten716", true, "716", "4", " 舞蹈 ", "4舞蹈", "舞蹈(幼儿园)"},
        TypedCase{"TeacherHighSchool716", true, "716", "1", "通用技术", "1通用技术",
                  "通用技术(高中)"},
        // The box showed the stage before the name was typed, or shows the
        // name with its stage again at the modification: the stage is
        // added once, never kept inside the qualifier.
        TypedCase{"StageShownBeforeTheName716", true, "716", "3", "(小学)舞蹈", "3舞蹈",
                  "舞蹈(小学)"},
        TypedCase{"NameWithItsStage716", true, "716", "3舞蹈", "舞蹈(小学)", "3舞蹈",
                  "舞蹈(小学)"},
        TypedCase{"Plain411", false, "411", "  ", "汽车维修 ", "汽车维修", "汽车维修"},
        TypedCase{"LaboratoryKeepsItsDigit", false, "543", "2", "化学实验", "2化学实验",
                  "化学实验"},
        TypedCase{"LaboratoryWithoutDigit", false, "543", "  ", "化学实验", "化学实验",
                  "化学实验"},
        TypedCase{"OtherSpecialtyDropsDigit", false, "411", "1", "车工", "车工", "车工"},
        // 18 Chinese characters are 36 bytes: with the stage digit only 17
        // fit, and the cut falls between characters.
        TypedCase{"DigitAndLongNameFit", true, "716", "2",
                  "一二三四五六七八九十一二三四五六七八", "2一二三四五六七八九十一二三四五六七",
                  "一二三四五六七八九十一二三四五六七(初中)"},
        TypedCase{"LaboratoryDigitAndLongName", false, "541", "1",
                  "一二三四五六七八九十一二三四五六七八", "1一二三四五六七八九十一二三四五六七",
                  "一二三四五六七八九十一二三四五六七"}),
    [](const auto& info) { return std::string(info.param.label); });

// The flag sets the suffix on or off and can be applied repeatedly: a subject that already ends in
// it does not get a second one, and switching it off leaves other subjects untouched.
TEST(ApplicantFormRules, LawSuffixStaysWhole) {
  EXPECT_EQ(Rules::lawSubject("法学", true), "法学(法律)");
  EXPECT_EQ(Rules::lawSubject("法学(法律)", false), "法学");
  EXPECT_EQ(Rules::lawSubject("法学(法律)", true), "法学(法律)");
  EXPECT_EQ(Rules::lawSubject("经济管理", false), "经济管理");
  // 12 characters fill SSPEC1; the suffix needs 6 bytes, so 9 remain.
  const std::string stored = Rules::lawSubject("一二三四五六七八九十一二", true);
  EXPECT_EQ(stored, "一二三四五六七八九(法律)");
  EXPECT_LE(text::gbkWidth(stored), 24u);
  // An odd byte shifts the cut: 24 - 6 leaves 18 bytes, A and eight characters take 17, and a
  // ninth would need 19, so one byte stays unused rather than splitting a character.
  EXPECT_EQ(Rules::lawSubject("A一二三四五六七八九十一", true), "A一二三四五六七八(法律)");
}

// The form shortens the education name to 大学 before adding the length, and education 06 gets no
// length even when a digit is present.
TEST(ApplicantFormRules, CollegeLengthTexts) {
  EXPECT_EQ(Rules::collegeEducationText("大学专科", "07", "1"), "大学(三年制)");
  EXPECT_EQ(Rules::collegeEducationText("大学专科", "07", "2"), "大学(二年制)");
  EXPECT_EQ(Rules::collegeEducationText("大学本科", "06", "2"), "大学");
  EXPECT_TRUE(Rules::collegeLengthTitle("259"));
  EXPECT_FALSE(Rules::collegeLengthTitle("258"));
}

// The name 主治医师 alone does not change the caption: with title code 201 it stays 专业年限.
TEST(ApplicantFormRules, YearsCaption) {
  EXPECT_EQ(Rules::yearsCaption("220", "主治医师"), "执业年限");
  EXPECT_EQ(Rules::yearsCaption("120", "医师"), "专业年限");
  EXPECT_EQ(Rules::yearsCaption("201", "主治医师"), "专业年限");
}

// Code "00" stands first, so a list without it must begin with 应测试.
data::CodeList noans() {
  data::CodeList l;
  l.add("00", "不需测试");
  l.add("01", "应测试");
  l.add("02", "测试不合格");
  l.add("05", "测试合格");
  return l;
}

struct AbilityCase {
  const char* label;
  const char* klass;
  const char* current;
  std::size_t rows;
  const char* presetCode;
};

class AbilityTestListTest : public ::testing::TestWithParam<AbilityCase> {};

// Types 04 and 06 lose the "00" row and are preset to 01, even where 05 was chosen before (Aid06).
// The other types keep the four rows and an earlier choice such as 05.
TEST_P(AbilityTestListTest, RowsAndPreset) {
  const auto a = Rules::abilityTest(noans(), GetParam().klass, GetParam().current);
  EXPECT_EQ(a.list.size(), GetParam().rows);
  EXPECT_EQ(a.presetCode, GetParam().presetCode);
  if (GetParam().rows == 3) {
    EXPECT_EQ(a.list.nameAt(0), "应测试") << "不需测试 is left out";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, AbilityTestListTest,
    ::testing::Values(AbilityCase{"Exceptional04", "04", "", 3, "01"},
                      AbilityCase{"Aid06", "06", "05", 3, "01"},
                      AbilityCase{"Ordinary01", "01", "", 4, "00"},
                      AbilityCase{"OrdinaryKeepsChoice", "01", "05", 4, "05"},
                      AbilityCase{"Type05", "05", "", 4, "00"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ApplicantFormRules, ResultListDropsTheAgeExemptionOnlyForTheYounger) {
  data::ResultList full;
  full.list.add("01", "A级合格");
  full.list.add("04", "年龄免试");
  full.list.add("07", "无合格成绩");
  // This is a position counted from 0, not a code: 1 points at the row with code 04.
  full.ageExemption = 1;
  EXPECT_EQ(Rules::resultList(full, true).size(), 3u);
  const auto younger = Rules::resultList(full, false);
  ASSERT_EQ(younger.size(), 2u);
  EXPECT_FALSE(younger.indexOfCode("04"));
  // Without a known position there is no row to drop, so the younger applicant gets the full list.
  // The size of 3 also shows that the earlier call left `full` unchanged.
  full.ageExemption.reset();
  EXPECT_EQ(Rules::resultList(full, false).size(), 3u);
}

TEST(ApplicantFormRules, PositionTexts) {
  EXPECT_EQ(Rules::positionText(1), "学校党政领导正职");
  EXPECT_EQ(Rules::positionText(5), "未担任校级领导职务");
  EXPECT_EQ(Rules::positionText(0), "");
}

// Supplies the three tables that the policy text is read from; `inst` and `folders` are built anew
// for each test.
class PolicyTest : public ::testing::Test {
 protected:
  table::Table code(const char* file) {
    return table::Table::open(
        data::TableCatalogue::path(inst.places(), folders, data::TableFolder::Code, file));
  }
  std::string policy(const char* title, const char* committee, const char* heading) {
    return ApplicantFormPolicy::text(code("PROFF.DBF"), code("TJ1.DBF"), code("TJ2.DBF"), title,
                                     committee, heading);
  }
  lanshan::testing::Installation inst;
  data::FolderSettings folders;
};

// Some pairs of committee and title are filed under another committee's key, for example 116 with
// title 140 under 114. A pair without such a rule keeps its own code.
TEST_F(PolicyTest, CommitteeKeys) {
  EXPECT_EQ(ApplicantFormPolicy::committeeKey("116", "140"), "114");
  EXPECT_EQ(ApplicantFormPolicy::committeeKey("216", "240"), "214");
  EXPECT_EQ(ApplicantFormPolicy::committeeKey("501", "249"), "223");
  EXPECT_EQ(ApplicantFormPolicy::committeeKey("101", "101"), "101");
}

TEST_F(PolicyTest, TitleOf2000JoinsTheNormalAndTheCommitteeTexts) {
  const std::string text = policy("101", "101", ApplicantFormPolicy::kEntryHeading);
  // Searching backwards from position 0 can only match at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(text.rfind("    按2019年东岭省职改办文件规定正常申报高级工程师学历、资历条件：\n一、", 0), 0u)
      << text;
  // The match runs across the seam: the committee's text follows the normal conditions directly,
  // with no line break between them.
  EXPECT_NE(text.find("（第1类审核条件，样本文字）三、破格条件：工程技术"), std::string::npos);
  EXPECT_NE(text.find("四、评审条件：工程技术"), std::string::npos);
  // The heading passed in decides the year in the first line: 2019 for entry, 2000 for
  // modification.
  EXPECT_EQ(policy("101", "101", ApplicantFormPolicy::kModifyHeading)
                .rfind("    按2000年东岭省职改办文件规定正常申报", 0),
            0u);
}

TEST_F(PolicyTest, TitleOf2013TakesTheCommitteeTextOnly) {
  EXPECT_EQ(policy("249", "501", ApplicantFormPolicy::kEntryHeading),
            "按2013年规定，中小学教师专业申报条件：\n一、学历资历符合规定；\n二、业绩成果符合规定。（样本文字）");
}

// The spaces around the message are part of the expected text.
TEST_F(PolicyTest, WithoutATitleTheNotFoundText) {
  EXPECT_EQ(policy("", "101", ApplicantFormPolicy::kEntryHeading), "  未查到正常申报学历、资历条件！ ");
}

}  // namespace
}  // namespace lanshan::applicants

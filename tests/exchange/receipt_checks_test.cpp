// The audit's checks of a received record: each check's line, all of them
// in order, the repeated lines, the ID's lengths, the ages and the
// regional exemption. Names come from a fixed look-up, so a code without a
// name counts as missing, as on the screen.
#include "exchange/receipt_checks.h"

#include <gtest/gtest.h>

#include <map>

#include "support/junior_applicant.h"

namespace lanshan::exchange {
namespace {

using Lines = std::vector<std::string>;

// Code tables by file name, then by code. Codes such as OWNER 09, EDUC 99 or COMPUTER 03 are left
// out on purpose, as the cases need codes without a name. PROFF1.DBF is empty but has to be
// present, because names() throws for a table it does not know.
const std::map<std::string, std::map<std::string, std::string>>& tables() {
  static const std::map<std::string, std::map<std::string, std::string>> t = {
      {"OWNER.DBF", {{"02", "事业单位"}}},
      {"LEVEL.DBF", {{"01", "高级"}, {"02", "中级"}, {"03", "初级"}}},
      {"CLASS.DBF", {{"01", "正常申报"}, {"05", "免外语计算机申报"}}},
      {"EDUC.DBF", {{"06", "大学本科"}, {"09", "高中"}, {"11", "初中"}, {"12", "小学"}}},
      {"SPEFIELD.DBF", {{"103", "建筑工程"}}},
      {"PROFF.DBF", {{"301", "助理工程师"}, {"201", "工程师"}, {"101", "高级工程师"}}},
      {"PROFF1.DBF", {}},
      {"ENGLISH.DBF", {{"01", "A级合格"}, {"04", "年龄免试"}, {"05", "地域免试"}}},
      {"COMPUTER.DBF", {{"01", "考试合格"}, {"02", "年龄免试"}}},
      {"NOANS.DBF", {{"00", "不需测试"}, {"01", "应测试"}}},
  };
  return t;
}

// The look-up that the texts are made from. Its functions capture nothing and read only static
// maps, so the result can be returned and copied freely.
applicants::CodeNameLookup names() {
  applicants::CodeNameLookup l;
  l.name = [](std::string_view table, std::string_view code) -> std::string {
    // at() throws for an unknown table, so a check that turns to an unexpected one fails the test,
    // while an unknown code just gives an empty name.
    const auto& t = tables().at(std::string(table));
    const auto it = t.find(std::string(code));
    return it == t.end() ? "" : it->second;
  };
  // Committees have a look-up of their own. 399 is not in it, which the case of a committee
  // without a name relies on.
  l.committee = [](std::string_view code) -> std::string {
    static const std::map<std::string, std::string> c = {
        {"301", "工程技术初级评委会"}, {"201", "工程技术中级评委会"},
        {"501", "中小学教师中学评委会"}, {"401", "西郊区工程技术初评会"},
        {"101", "工程技术高级评委会"}};
    const auto it = c.find(std::string(code));
    return it == c.end() ? "" : it->second;
  };
  return l;
}

// The starting point of the cases: unchanged it gives no line at all, so every line a case expects
// comes from what that case changed.
data::ApplicantDraft junior() { return lanshan::testing::juniorApplicant(); }

// Takes the audit's own road: the codes are first turned into the texts its screen shows, then the
// draft and those texts are checked together. The year is fixed at 2026 for the ages, and the
// default unit 810 is an outer district.
Lines linesOf(const data::ApplicantDraft& d, const std::string& unit = "810") {
  const auto shown = applicants::ApplicantTexts::of(d, names(), applicants::ShowVariant::receiptAudit());
  return ReceiptChecks::lines(d, shown, {unit, 2026});
}

// One change to the valid applicant and the exact lines it must give. The change is a plain
// function pointer, so its lambda may not capture. The name becomes part of the test's name and
// must be unique, with letters, digits and underscores only.
struct CheckCase {
  const char* name;
  void (*change)(data::ApplicantDraft&);
  Lines lines;
};

class ReceiptCheckCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReceiptCheckCases, GiveTheirLines) {
  data::ApplicantDraft d = junior();
  GetParam().change(d);
  // Compares the whole list, so an additional line or another order fails as much as a missing
  // line.
  EXPECT_EQ(linesOf(d), GetParam().lines);
}

// Expected lines are compared character for character, punctuation included.
const char* kId = "申报人员身份证号码不正确，系统拒绝接收！";
const char* kDate = "身份证号码的出生日期部分有误，系统拒绝接收！";
const char* kSex = "申报人员性别资料与身份证号不相符，系统拒绝接收！";
// Ends by asking for the input instead of announcing a refusal, but counts as a failed check like
// the others.
const char* kTime = "申报人员的申报类型所要求学历的毕业时间不正确，请输入！";
const char* kSubject = "申报人员的申报类型所要求学历的专业没输入，系统拒绝接收！";
const char* kSchool = "申报人员的申报类型所要求学历的毕业学校没输入，系统拒绝接收！";
const char* kEducation = "申报人员的申报类型所要求学历的学历名称没选择，系统拒绝接收！";
const char* kPost = "申报人员的现受聘职务没输入，系统拒绝接收！";
const char* kTitle = "申报人员的申报职务没选择，系统拒绝接收！";
const char* kSpecialty = "申报人员的从事专业没选择，系统拒绝接收！";
const char* kEnglishAge = "男性小于五十五岁，女性小于五十岁的，外语水平不能选择年龄免试，系统拒绝接收！";
const char* kComputerAge = "年龄小于五十岁的申报人员，计算机水平不能选择年龄免试，系统拒绝接收！";
const char* kRegional = "请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！";

INSTANTIATE_TEST_SUITE_P(
    Checks, ReceiptCheckCases,
    ::testing::Values(
        CheckCase{"ValidRecordPasses", [](data::ApplicantDraft&) {}, {}},
        CheckCase{"NoName", [](data::ApplicantDraft& d) { d.name = ""; },
                  {"申报人员姓名没有输入，系统拒绝接收！"}},
        // 14 characters: the one ID line; no date, sex or birth lines, and
        // the age tests are skipped (the exemption rows stay allowed).
        CheckCase{"FourteenCharacterIdGivesOneLine",
                  [](data::ApplicantDraft& d) {
                    d.id = "11010119850715";
                    // With an ID of valid length, this sex, the blank birth date and the two age
                    // exemptions would each bring lines, as other cases here show. That only kId
                    // comes proves that the checks depending on the ID are skipped.
                    d.sex = false;
                    d.birthdate = "";
                    d.englishcode = "04";
                    d.computercode = "02";
                  },
                  {kId}},
        CheckCase{"FifteenCharacterIdWithThirtiethOfFebruary",
                  [](data::ApplicantDraft& d) {
                    // Characters 7 to 12 are 850230, read as 30 February 1985, a day that does not
                    // exist. The birth date agrees with it, so that only the date line appears.
                    d.id = "110101850230003";
                    d.birthdate = "1985.02.30";
                  },
                  {kDate}},
        CheckCase{"FifteenCharacterIdReadsItsYearWithNineteen",
                  [](data::ApplicantDraft& d) {
                    // 85 is read as 1985, never as 2085. Month and day agree with the birth date,
                    // which leaves the line about the year alone.
                    d.id = "110101850715003";
                    d.birthdate = "2085.07.15";
                  },
                  {"申报人员的出生年份与身份证号不相符，系统拒绝接收！"}},
        CheckCase{"SexAgainstTheId", [](data::ApplicantDraft& d) { d.sex = false; }, {kSex}},
        CheckCase{"NoBirthDate", [](data::ApplicantDraft& d) { d.birthdate = ""; },
                  {"申报人员无出生年份的资料，系统拒绝接收！", "申报人员无出生月份的资料，系统拒绝接收！",
                   "申报人员无出生日的资料，系统拒绝接收！"}},
        CheckCase{"BirthMonthAndDayDiffer",
                  [](data::ApplicantDraft& d) { d.birthdate = "1985/08/16"; },
                  {"申报人员的出生月份与身份证号不相符，系统拒绝接收！",
                   "申报人员的出生日与身份证号不相符，系统拒绝接收！"}},
        CheckCase{"NoCompany", [](data::ApplicantDraft& d) { d.company = "  "; },
                  {"申报人员所属的法人单位名称没有输入，系统拒绝接收！"}},
        CheckCase{"UnitNatureWithoutName", [](data::ApplicantDraft& d) { d.ownercode = "09"; },
                  {"申报人员所属的单位性质不正确，系统拒绝接收！"}},
        CheckCase{"LevelWithoutName", [](data::ApplicantDraft& d) { d.levelcode = "09"; },
                  {"申报人员的申报级别不正确，系统拒绝接收！"}},
        CheckCase{"LevelAgainstCommittee", [](data::ApplicantDraft& d) { d.levelcode = "02"; },
                  {"申报人员的申报评委会和申报级别不相符，系统拒绝接收！"}},
        CheckCase{"IntermediateLevelTakesFiveCommittees",
                  [](data::ApplicantDraft& d) {
                    d.levelcode = "02";
                    // Level 02 goes with committee 501 as well as with 201, so the first digit of
                    // the committee need not be that of the level.
                    d.specgrpcode = "501";
                  },
                  {}},
        CheckCase{"InitialCommitteeCountsAsJunior",
                  [](data::ApplicantDraft& d) { d.specgrpcode = "401"; }, {}},
        CheckCase{"CommitteeWithoutNameGivesNoMismatch",
                  [](data::ApplicantDraft& d) {
                    d.levelcode = "01";
                    // Level 01 would not suit a committee beginning with 3, but a committee
                    // without a name is reported only as not chosen, without a second line about
                    // the level.
                    d.specgrpcode = "399";
                  },
                  {"申报人员的申报评委会没选择，系统拒绝接收！"}},
        CheckCase{"ApplicationTypeWithoutName", [](data::ApplicantDraft& d) { d.classcode = "08"; },
                  {"申报人员的申报类型没选择，系统拒绝接收！"}},
        CheckCase{"GraduationYearLeftAtNineteen",
                  [](data::ApplicantDraft& d) { d.educ1.year = "19  "; }, {kTime}},
        CheckCase{"GraduationMonthThirteen", [](data::ApplicantDraft& d) { d.educ1.month = "13"; },
                  {kTime}},
        CheckCase{"JuniorMiddleSchoolNeedsNoSchoolOrSubject",
                  [](data::ApplicantDraft& d) {
                    // Education 11 is excused from both school and subject; the graduation date is
                    // left valid, as the case does not touch that check.
                    d.educ1.code = "11";
                    d.educ1.college = "";
                    d.educ1.subject = "";
                  },
                  {}},
        // Unlike the entry's save, education 12 needs its subject here.
        CheckCase{"PrimarySchoolNeedsItsSubject",
                  [](data::ApplicantDraft& d) {
                    d.educ1.code = "12";
                    // Only the subject is emptied. The school stays filled in, so the case shows
                    // nothing about whether education 12 needs one.
                    d.educ1.subject = "";
                  },
                  {kSubject}},
        CheckCase{"EducationWithoutName", [](data::ApplicantDraft& d) { d.educ1.code = "99"; },
                  {kEducation}},
        CheckCase{"SecondEducationCheckedWhenPresent",
                  [](data::ApplicantDraft& d) {
                    // The flag is what brings the second education into the checks; without it the
                    // blank fields below would go unnoticed.
                    d.secondEducation = true;
                    // The last value is the education code. 06 has a name, so the line about the
                    // education's name stays away and only time, school and subject are missing.
                    d.educ2 = {"", "", "", "", "06"};
                  },
                  {kTime, kSchool, kSubject}},
        CheckCase{"NoCurrentPost", [](data::ApplicantDraft& d) { d.oproff1 = ""; }, {kPost}},
        CheckCase{"TransferredCivilServantNeedsNoPost",
                  [](data::ApplicantDraft& d) {
                    // A blank post alone gives kPost, as in the case of no current post; the flag
                    // set next lifts that demand.
                    d.oproff1 = "";
                    d.fenliu = true;
                  },
                  {}},
        CheckCase{"SecondPostWithoutItsName",
                  [](data::ApplicantDraft& d) {
                    // An earlier post that is marked present needs its name too, and its absence
                    // gives the same line as a missing current post.
                    d.earlierPost = true;
                    d.total2 = "3";
                  },
                  {kPost}},
        CheckCase{"NoEnglish", [](data::ApplicantDraft& d) { d.englishcode = ""; },
                  {"申报人员的外语水平没选择，系统拒绝接收！"}},
        CheckCase{"NoResultsNeededForTypeFive",
                  [](data::ApplicantDraft& d) {
                    // Type 05 lifts the demand for English and computer results, so both codes may
                    // be blank; under the applicant's own type a blank English code is refused.
                    d.classcode = "05";
                    d.englishcode = "";
                    d.computercode = "";
                  },
                  {}},
        CheckCase{"EnglishNoPassCodeMissingFromItsTableIsNamed",
                  [](data::ApplicantDraft& d) { d.englishcode = "07"; }, {}},
        CheckCase{"EnglishAgeExemptionForAManOfFortyOne",
                  [](data::ApplicantDraft& d) { d.englishcode = "04"; }, {kEnglishAge}},
        CheckCase{"EnglishAgeExemptionForAWomanOfFifty",
                  [](data::ApplicantDraft& d) {
                    // Born in 1976 she is 2026 - 1976 = 50, just the age the rule asks of a woman,
                    // so the limit itself is enough. The even 17th digit, 2, marks a woman, so sex
                    // and birth date have to change along with the ID.
                    d.id = "110101197607150021";
                    d.birthdate = "1976.07.15";
                    d.sex = false;
                    d.englishcode = "04";
                  },
                  {}},
        CheckCase{"ComputerAgeExemptionUnderFifty",
                  [](data::ApplicantDraft& d) { d.computercode = "02"; }, {kComputerAge}},
        CheckCase{"NoComputer", [](data::ApplicantDraft& d) { d.computercode = "03"; },
                  {"申报人员的计算机水平没选择，系统拒绝接收！"}},
        CheckCase{"TestStatusWithoutName", [](data::ApplicantDraft& d) { d.noeduccode = "08"; },
                  {"申报人员的测试情况没有选择，系统拒绝接收！"}},
        CheckCase{"BlankTestStatusCountsAsNoTestNeeded",
                  [](data::ApplicantDraft& d) { d.noeduccode = ""; }, {}},
        CheckCase{"FiftyYears", [](data::ApplicantDraft& d) { d.total1 = "50"; },
                  {"年限输入格式不正确，系统拒绝接收！"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceiptChecks, NeitherTitleNorSpecialtyListsEachTwice) {
  data::ApplicantDraft d = junior();
  d.nproffcode = "";
  d.dspeccode = "";
  // Title and specialty are each checked at two places, and the repeated lines are kept. The order
  // runs title, specialty, specialty, title; removing duplicates or grouping the checks would
  // break this.
  EXPECT_EQ(linesOf(d), (Lines{kTitle, kSpecialty, kSpecialty, kTitle}));
}

TEST(ReceiptChecks, AllFailuresInTheirOrder) {
  data::ApplicantDraft d;
  // Too short, so kId is given and the lines on sex and birth are skipped. With neither a level
  // nor a committee named there is no mismatch line, and the blank test status counts as no test
  // needed.
  d.id = "1234";
  EXPECT_EQ(linesOf(d),
            (Lines{"申报人员姓名没有输入，系统拒绝接收！", kId,
                   "申报人员所属的法人单位名称没有输入，系统拒绝接收！",
                   "申报人员所属的单位性质不正确，系统拒绝接收！",
                   "申报人员的申报级别不正确，系统拒绝接收！",
                   "申报人员的申报评委会没选择，系统拒绝接收！", kTitle, kSpecialty,
                   "申报人员的申报类型没选择，系统拒绝接收！", kTime, kSchool, kSubject, kEducation,
                   kSpecialty, kPost, kTitle, "申报人员的外语水平没选择，系统拒绝接收！",
                   "申报人员的计算机水平没选择，系统拒绝接收！"}));
}

// A man of 46 (born 1980) at an outer district (808 to 813) may use the
// regional exemption at level 02 but not at level 01; elsewhere never.
struct RegionalCase {
  const char* name;
  // Only the first three digits decide: 808001 counts as district 808.
  const char* unit;
  const char* level;
  const char* committee;
  // True expects the regional line and nothing else, false expects no line at all.
  bool refused;
};

class RegionalCases : public ::testing::TestWithParam<RegionalCase> {};

TEST_P(RegionalCases, Decide) {
  const RegionalCase& c = GetParam();
  data::ApplicantDraft d = junior();
  // Holds the birth date 19800315 and an odd 17th digit, 3, for a man. At 2026 - 1980 = 46 he is
  // below the 55 years asked of men, so the exemption is not his by age.
  d.id = "110101198003150031";
  d.birthdate = "1980.03.15";
  d.levelcode = c.level;
  d.specgrpcode = c.committee;
  // The same title serves both levels: it only needs a name here, and the title is not compared
  // with the level.
  d.nproffcode = "201";
  // 05 is the regional exemption in the English table, the one code that these cases are about.
  d.englishcode = "05";
  const Lines lines = linesOf(d, c.unit);
  EXPECT_EQ(lines, c.refused ? Lines{kRegional} : Lines{});
}

// Three cases differ only in the unit, 810, 701 and 814, so the district alone changes their
// outcome. 808001 tries the lowest outer district, and the senior case keeps 810 but changes level
// and committee, to show that an outer district does not help at level 01.
INSTANTIATE_TEST_SUITE_P(
    Regional, RegionalCases,
    ::testing::Values(RegionalCase{"OuterDistrictIntermediate", "810", "02", "201", false},
                      RegionalCase{"OuterDistrictSenior", "810", "01", "101", true},
                      RegionalCase{"LowestOuterDistrict", "808001", "02", "201", false},
                      RegionalCase{"InnerDistrict", "701", "02", "201", true},
                      RegionalCase{"BeyondTheOuterDistricts", "814", "02", "201", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::exchange

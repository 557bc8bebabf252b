/*
 * Tests the checks made on a recognition draft before saving: their order, their messages and the
 * field that takes the focus. A case starts from one valid draft, spoils it and names the check
 * expected to fail first. fieldCheck gives back the first failure, so a case must leave the
 * earlier checks satisfied or it meets another message. report() then joins that result with the
 * finding of a duplicate, which wins.
 */
#include "recognition/recognition_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lanshan::recognition {
namespace {

// Passed in as the current year, so the bounds do not move with the calendar. Ages are differences
// of years: the man born 1980 is 46. The years in the cases are worked out from this value, and
// changing it means working them out again.
constexpr int kYear = 2026;

// A class "2" man born 1980 whose every entry holds: each case spoils what
// it names and nothing else.
data::RecognitionDraft valid() {
  data::RecognitionDraft d;
  d.name = "周晓岚";
  d.id = "390102198003111015";
  d.sex = "男";
  d.birthYear = "1980";
  d.birthMonth = "03";
  d.birthDay = "11";
  d.company = "西郊区人民医院";
  d.ownercode = "10";
  d.classcode = "2";
  d.levelcode = "4";
  d.nspecgrpcode = "310";
  d.proffcode = "310";
  d.dateYear = "2015";
  d.dateMonth = "05";
  d.dateDay = "03";
  d.ospecgrp = "某军区卫生技术评审委员会";
  d.dspeccode = "601";
  d.dage = "8";
  // The order is year, month, school, subject and education code, as for educ2.
  d.educ1 = {"2002", "07", "东岭医科大学", "临床医学", "21"};
  return d;
}

// One row of the table: spoil changes a valid draft, check is the index into kMessages, and focus
// is the field expected to take the cursor. The name becomes part of a test name, so it must be
// unique and made of letters, digits and underscores.
struct Case {
  const char* name;
  std::function<void(data::RecognitionDraft&)> spoil;
  int check;          // its number in the order; 0: every check holds
  const char* focus;
};

// Indexed by check number, so the order of the lines is the order of the checks. The null entry at
// 0 puts the first message at 1. A message inserted in the middle shifts the later ones, and the
// numbers in the cases must follow.
const char* const kMessages[] = {
    nullptr,
    "认定人员姓名不足两个汉字，请更正！",
    "认定人员姓名中不能含有空格，请更正！",
    "身份证号码必须是15位或18位，请更正！",
    "身份证号码有错误，请仔细核对！认定人员年龄不得小于16岁，男性不得超过60岁，女性不得超过55岁。",
    "必须输入认定人员所在的工作单位名称，请输入！",
    "必须输入认定人员所在工作单位的性质，请在选项中选择！",
    "必须输入认定类型，请在选项中选择！",
    "必须输入认定级别，请在选项中选择！",
    "必须选择认定人员待认定职务（或职称）认定系列(专业)，请在选项中选择！",
    "必须输入待认定的职务或职称（即已取得的资格），请在选项中选择！",
    "必须正确输入待认定人员取得资格的年份，取得资格时必须满16岁。请仔细核对！",
    "必须正确输入待认定人员取得资格的时间（月份），请仔细核对！",
    "必须正确输入待认定人员取得资格的时间（日期），请仔细核对！",
    "必须输入待认定人员取得资格所在的评审委员会名称！",
    "必须输入待认定人员所从事的专业，请在选项中选择！",
    "必须正确输入待认定人员从事专业的年限，请修改！",
    "认定人员第一学历的毕业时间中的年份有误，请修改！",
    "认定人员第一学历的毕业时间中的月份有误，请修改！",
    "认定人员第一学历的毕业学校没有填写，请输入！",
    "认定人员第一学历的在校所学专业没有填写，请输入！",
    "认定人员第一学历的学历层次没有选择，请在列表中选择！",
    "认定人员第二学历的毕业时间中的年份有误，请修改！",
    "认定人员第二学历的毕业时间中的月份有误，请修改！",
    "认定人员第二学历的毕业学校没有填写，请输入！",
    "认定人员第二学历的在校所学专业没有填写，请输入！",
    "认定人员第二学历的学历层次没有选择，请在列表中选择！",
};

// Gives a complete second education, so that a case can spoil a single entry of it. Ticking alone
// leaves the row blank and fails at its year, check 22.
void tickSecond(data::RecognitionDraft& d) {
  d.secondEducation = true;
  d.educ2 = {"2008", "06", "东岭大学", "公共卫生", "22"};
}

// Moves the dependent years along with the birth year, or a later check would fail in place of the
// age. Someone born in 2010 is 16 in 2026, the one year for the qualification that is neither too
// early nor in the future. The graduation year 2002 of the valid draft would lie before the birth,
// and 8 years in the specialty would be too many.
void born(data::RecognitionDraft& d, int year, const char* sex) {
  d.birthYear = std::to_string(year);
  d.sex = sex;
  d.dateYear = "2026";
  d.educ1.year = "2026";
  d.dage = "1";
}

class FieldChecks : public ::testing::TestWithParam<Case> {};

TEST_P(FieldChecks, FirstFailureInItsOrder) {
  auto d = valid();
  GetParam().spoil(d);
  const auto failure = RecognitionChecks::fieldCheck(d, kYear);
  if (GetParam().check == 0) {
    // The streamed text is evaluated just when the expectation fails, and then there is a failure
    // to read the message from.
    EXPECT_FALSE(failure) << failure->message;
    return;
  }
  // Ends the test when no check failed, since the two lines below dereference the result.
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, kMessages[GetParam().check]);
  EXPECT_EQ(failure->focus, GetParam().focus);
}

// Many bounds are tested in pairs, the last value that holds and the first that fails. A man born
// 1966 is 60 and passes, one born 1965 is 61 and fails; for women the years are 1971 and 1970.
// Born 1980, the valid draft may carry a qualification from 1996, a first graduation from 1990 and
// up to 36 years in the specialty, which is 46 less 10. Spaces around a name do not count: one
// character between two spaces fails as too short, not as containing a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldChecks,
    ::testing::Values(
        Case{"AllHold", [](auto&) {}, 0, ""},
        Case{"NameOfOneCharacter", [](auto& d) { d.name = " 周 "; }, 1, "NAME"},
        // A short name is reported before everything else that is wrong.
        Case{"ShortNameBeforeEverything", [](auto& d) { d = {}; d.name = "周"; }, 1, "NAME"},
        Case{"HalfWidthSpaceInside", [](auto& d) { d.name = "周 晓岚"; }, 2, "NAME"},
        Case{"FullWidthSpaceInside", [](auto& d) { d.name = "周　岚"; }, 2, "NAME"},
        Case{"IdOfSeventeen", [](auto& d) { d.id = "39010219800311101"; }, 3, "ID"},
        Case{"IdOfFifteenHolds", [](auto& d) { d.id = "390102800311101"; }, 0, ""},
        Case{"NoSex", [](auto& d) { d.sex = ""; }, 4, "ID"},
        Case{"BornSixteenYearsAgoHolds", [](auto& d) { born(d, 2010, "女"); }, 0, ""},
        Case{"BornFifteenYearsAgo", [](auto& d) { born(d, 2011, "女"); }, 4, "ID"},
        Case{"ManOfSixtyHolds", [](auto& d) { d.birthYear = "1966"; }, 0, ""},
        Case{"ManOfSixtyOne", [](auto& d) { d.birthYear = "1965"; }, 4, "ID"},
        Case{"WomanOfFiftyFiveHolds", [](auto& d) { d.birthYear = "1971"; d.sex = "女"; }, 0, ""},
        Case{"WomanOfFiftySix", [](auto& d) { d.birthYear = "1970"; d.sex = "女"; }, 4, "ID"},
        Case{"BirthMonthThirteen", [](auto& d) { d.birthMonth = "13"; }, 4, "ID"},
        Case{"BirthDayZero", [](auto& d) { d.birthDay = "00"; }, 4, "ID"},
        Case{"NoCompany", [](auto& d) { d.company = "  "; }, 5, "COMPANY"},
        Case{"NoOwner", [](auto& d) { d.ownercode = ""; }, 6, "OWNER"},
        Case{"NoClass", [](auto& d) { d.classcode = ""; }, 7, "CLASS"},
        Case{"NoLevel", [](auto& d) { d.levelcode = ""; }, 8, "LEVEL"},
        Case{"NoSeries", [](auto& d) { d.nspecgrpcode = ""; }, 9, "SPECGRP"},
        Case{"NoQualification", [](auto& d) { d.proffcode = ""; }, 10, "NPROFF"},
        Case{"DateBeforeSixteen", [](auto& d) { d.dateYear = "1995"; }, 11, "EDATE_YEAR"},
        Case{"DateAtSixteenHolds", [](auto& d) { d.dateYear = "1996"; }, 0, ""},
        Case{"DateInTheFuture", [](auto& d) { d.dateYear = "2027"; }, 11, "EDATE_YEAR"},
        Case{"DateMonthBlank", [](auto& d) { d.dateMonth = ""; }, 12, "EDATE_MONTH"},
        Case{"DateDayThirtyTwo", [](auto& d) { d.dateDay = "32"; }, 13, "EDATE_DAY"},
        Case{"NoCommittee", [](auto& d) { d.ospecgrp = " "; }, 14, "OSPECGRP"},
        Case{"ClassOneWithoutDateHolds",
             [](auto& d) {
               // Class 1 passes over checks 11 to 14, so the date and the committee may be blank
               // together. Class 4 in the next case has no such exemption and fails at the year.
               d.classcode = "1";
               d.dateYear = d.dateMonth = d.dateDay = d.ospecgrp = "";
             },
             0, ""},
        Case{"ClassFourNeedsTheDate", [](auto& d) { d.classcode = "4"; d.dateYear = ""; }, 11,
             "EDATE_YEAR"},
        Case{"NoSpecialty", [](auto& d) { d.dspeccode = ""; }, 15, "DSPEC"},
        Case{"NoYears", [](auto& d) { d.dage = " "; }, 16, "DAGE"},
        Case{"YearsAtTheBoundHold", [](auto& d) { d.dage = "36"; }, 0, ""},
        Case{"YearsOneAboveTheBound", [](auto& d) { d.dage = "37"; }, 16, "DAGE"},
        Case{"GraduatedBeforeTen", [](auto& d) { d.educ1.year = "1989"; }, 17, "GRADDATE1_YEAR"},
        Case{"GraduatedAtTenHolds", [](auto& d) { d.educ1.year = "1990"; }, 0, ""},
        Case{"GraduationMonthZero", [](auto& d) { d.educ1.month = "0"; }, 18, "GRADDATE1_MONTH"},
        Case{"NoSchool", [](auto& d) { d.educ1.college = ""; }, 19, "COLLEGE1"},
        Case{"NoSubject", [](auto& d) { d.educ1.subject = ""; }, 20, "SSPEC1"},
        Case{"NoEducation", [](auto& d) { d.educ1.code = ""; }, 21, "EDUC1"},
        Case{"SecondTickedAllBlank", [](auto& d) { d.secondEducation = true; }, 22,
             "GRADDATE2_YEAR"},
        Case{"SecondUntickedBlankHolds", [](auto& d) { d.secondEducation = false; }, 0, ""},
        Case{"SecondFullHolds", tickSecond, 0, ""},
        // The second education's bound is the birth year plus 15, not 10.
        Case{"SecondAtFourteen", [](auto& d) { tickSecond(d); d.educ2.year = "1994"; }, 22,
             "GRADDATE2_YEAR"},
        Case{"SecondAtFifteenHolds", [](auto& d) { tickSecond(d); d.educ2.year = "1995"; }, 0, ""},
        Case{"SecondMonth", [](auto& d) { tickSecond(d); d.educ2.month = "13"; }, 23,
             "GRADDATE2_MONTH"},
        Case{"SecondSchool", [](auto& d) { tickSecond(d); d.educ2.college = ""; }, 24, "COLLEGE2"},
        Case{"SecondSubject", [](auto& d) { tickSecond(d); d.educ2.subject = ""; }, 25, "SSPEC2"},
        Case{"SecondEducation", [](auto& d) { tickSecond(d); d.educ2.code = ""; }, 26, "EDUC2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The duplicate is tested whatever the field checks found, and its message
// takes their place, the focus on the name.
TEST(SaveReport, DuplicateReplacesTheFieldFailure) {
  auto d = valid();
  d.name = "周";
  const auto field = RecognitionChecks::fieldCheck(d, kYear);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->focus, "NAME");
  const SaveFailure dup{RecognitionChecks::kDuplicate, "NAME"};
  // Both failures put the focus on NAME here, so it is the message that tells them apart.
  EXPECT_EQ(RecognitionChecks::report(field, true), dup);
  EXPECT_EQ(RecognitionChecks::report(field, false), field);
  d = valid();
  // This failure would put the focus on EDUC1, so the result shows that the duplicate replaces the
  // focus as well as the message.
  d.educ1.code = "";
  EXPECT_EQ(RecognitionChecks::report(RecognitionChecks::fieldCheck(d, kYear), true), dup);
  // A duplicate is reported even when the fields hold; with neither finding the result is empty.
  EXPECT_EQ(RecognitionChecks::report(std::nullopt, true), dup);
  EXPECT_FALSE(RecognitionChecks::report(std::nullopt, false));
}

}  // namespace
}  // namespace lanshan::recognition

/*
 * Tests the saving of an applicant in three layers: EntrySave::errors, which turns the input into
 * message lines, EntrySave::eligibility, which turns it into the figures of the rule, and
 * EntrySaveStore, which checks and writes to a real PERBASE table. Most tests start from an
 * applicant who passes everything and change a few fields, so a different result comes from that
 * change alone. A save ends as Saved, FieldErrors with lines, NotEligible or WriteFailed with a
 * failure text. The store tests then reopen the table to see what was really written.
 */
#include "applicants/entry_save.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "applicants/eligibility_loader.h"
#include "applicants/entry_save_store.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "data/installation_lock.h"
#include "support/forked.h"
#include "support/installation.h"
#include "support/junior_applicant.h"
#include "table/table.h"

namespace lanshan::applicants {
namespace {

// Ages are counted against this fixed year, so the expected results do not shift with the
// calendar.
constexpr int kYear = 2026;

// A junior applicant whom every check and the eligibility rule pass.
EntrySaveInput complete() { return lanshan::testing::juniorApplicant(); }

// Whether the ID is taken is passed in as a flag, so the duplicate message can be tested without a
// table. The default unit, 701, is not one that allows the regional exemption.
std::vector<std::string> errorsOf(const EntrySaveInput& in, bool taken = false,
                                  const char* unit = "701") {
  return EntrySave::errors(in, EntrySaveSetting{unit, kYear, taken});
}

// The other line tests rest on this one: if the unchanged applicant had a line, it would turn up
// in their results as well. The joined lines are printed on failure to show which check objected.
TEST(EntrySaveChecks, CompleteApplicantHasNoLine) {
  EXPECT_TRUE(errorsOf(complete()).empty()) << EntrySave::joined(errorsOf(complete()));
}

// Comparing whole vectors fixes the order as well as the set of lines. The second education and
// the earlier post are not ticked here, so the education and post lines appear once each.
TEST(EntrySaveChecks, EverythingEmptyListsItsLinesInOrder) {
  const std::vector<std::string> expected = {
      "申报人员姓名没有输入，请输入！",
      "申报人员身份证号码没有输入，请输入！",
      "申报人员所属法人单位没有输入，请输入！",
      "申报人员所属法人单位的性质没选择，请选择！",
      "申报人员的申报级别没选择，请选择！",
      "申报人员的申报评委会没选择，请选择！",
      "申报人员的申报类型没选择，请选择！",
      "申报人员的申报类型所要求学历的毕业时间不正确，请输入！",
      "申报人员的申报类型所要求学历的毕业学校没输入，请输入！",
      "申报人员的申报类型所要求学历的专业没输入，请输入！",
      "申报人员的申报类型所要求学历的学历名称没选择，请选择！",
      "申报人员的从事专业没选择，请选择！",
      "申报人员的从事专业年限没输入，请输入！",
      "申报人员的现受聘职务没输入，请输入！",
      "申报人员的现受聘职务的受聘年限没输入，请输入！",
      "申报人员的申报职务没选择，请选择！",
      "申报人员的考核情况不符合要求，系统拒绝接收！",
      "申报人员的外语考试情况没选择，请选择！",
      "申报人员的计算机考试情况没选择，请选择！",
      "申报人员的水平能力测试情况没有选择，请选择！",
  };
  EXPECT_EQ(errorsOf(EntrySaveInput{}), expected);
  // The line break goes between the lines only, with none after the last.
  EXPECT_EQ(EntrySave::joined({"a", "b", "c"}), "a\nb\nc");
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything. An
// empty list of lines means that the changed applicant is still accepted.
struct LineCase {
  const char* label;
  void (*change)(EntrySaveInput&);
  std::vector<std::string> lines;
};

class SaveLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SaveLineTest, GivesExactlyItsLines) {
  // Every case changes its own fresh copy, so nothing carries over from one row to the next.
  EntrySaveInput in = complete();
  GetParam().change(in);
  EXPECT_EQ(errorsOf(in), GetParam().lines);
}

// The first four lines serve both educations: a ticked but empty second education gives the same
// texts, in this order. The years line is shared by the specialty, the present post and the
// earlier post.
const char* kTime = "申报人员的申报类型所要求学历的毕业时间不正确，请输入！";
const char* kSchool = "申报人员的申报类型所要求学历的毕业学校没输入，请输入！";
const char* kSubject = "申报人员的申报类型所要求学历的专业没输入，请输入！";
const char* kEduc = "申报人员的申报类型所要求学历的学历名称没选择，请选择！";
const char* kYears = "年限输入格式不正确，请重新输入！";

INSTANTIATE_TEST_SUITE_P(
    Lines, SaveLineTest,
    ::testing::Values(
        LineCase{"PrefilledYear", [](EntrySaveInput& i) { i.educ1.year = "19  "; }, {kTime}},
        LineCase{"MonthThirteen", [](EntrySaveInput& i) { i.educ1.month = "13"; }, {kTime}},
        LineCase{"EducationElevenNeedsNoSchoolNorSubject",
                 [](EntrySaveInput& i) {
                   // Code 11 waives both the school and the subject, so emptying the two gives no
                   // line.
                   i.educ1.code = "11";
                   i.educ1.college = i.educ1.subject = "";
                 },
                 {}},
        LineCase{"EducationNineNeedsNoSubjectButASchool",
                 [](EntrySaveInput& i) {
                   // The same two fields are emptied as for code 11, but 09 waives the subject
                   // only and the school is still asked for.
                   i.educ1.code = "09";
                   i.educ1.college = i.educ1.subject = "";
                 },
                 {kSchool}},
        LineCase{"EducationTwelveNeedsNoSubject",
                 [](EntrySaveInput& i) {
                   // The school stays filled in, so this row shows only that code 12 waives the
                   // subject.
                   i.educ1.code = "12";
                   i.educ1.subject = "";
                 },
                 {}},
        LineCase{"SecondEducationTickedAndEmpty",
                 [](EntrySaveInput& i) { i.secondEducation = true; },
                 {kTime, kSchool, kSubject, kEduc}},
        LineCase{"TransferredCivilServantNeedsNoPost",
                 [](EntrySaveInput& i) {
                   // The flag waives both posts: the present one is emptied, and the earlier one
                   // is ticked with nothing entered. Without the flag, the next row gives two
                   // lines for that same empty earlier post.
                   i.fenliu = true;
                   i.oproff1 = i.total1 = "";
                   i.earlierPost = true;
                 },
                 {}},
        LineCase{"EarlierPostTickedAndEmpty", [](EntrySaveInput& i) { i.earlierPost = true; },
                 {"申报人员的现受聘职务没输入，请输入！",
                  "申报人员的现受聘职务的受聘年限没输入，请输入！"}},
        LineCase{"TypeFiveNeedsNoResults",
                 [](EntrySaveInput& i) {
                   // Type 05 waives the language and the computer result together.
                   i.classcode = "05";
                   i.englishcode = i.computercode = "";
                 },
                 {}},
        LineCase{"JuniorLevelWithEmptyAppraisals",
                 [](EntrySaveInput& i) { i.excellent = i.good = ""; }, {}},
        LineCase{"IntermediateLevelWithEmptyAppraisals",
                 [](EntrySaveInput& i) {
                   // Empty appraisals pass at the applicant's own level, 03, as the row above
                   // shows. Raising the level to 02 is what makes them an error.
                   i.levelcode = "02";
                   i.excellent = i.good = "";
                 },
                 {"申报人员的考核情况不符合要求，系统拒绝接收！"}},
        LineCase{"PractisingTitleYears",
                 [](EntrySaveInput& i) {
                   // It is the years in the specialty that are missing here, but title 220 has its
                   // own wording for that line.
                   i.nproffcode = "220";
                   i.dage = "";
                 },
                 {"申报人员的执业年限没输入，请输入！"}},
        LineCase{"YearsInPost49", [](EntrySaveInput& i) { i.total1 = "49"; }, {}},
        LineCase{"YearsInPost50", [](EntrySaveInput& i) { i.total1 = "50"; }, {kYears}},
        LineCase{"YearsInSpecialty50", [](EntrySaveInput& i) { i.dage = "50"; }, {kYears}},
        LineCase{"EarlierYears50",
                 [](EntrySaveInput& i) {
                   // The earlier post is ticked and named so that its number of years is the only
                   // thing wrong. As in the rows above, 49 is the highest number accepted.
                   i.earlierPost = true;
                   i.oproff2 = "施工员";
                   i.total2 = "50";
                 },
                 {kYears}},
        LineCase{"AbilityTestShowsNothing",
                 [](EntrySaveInput& i) { i.abilityTestShown = false; },
                 {"申报人员的水平能力测试情况没有选择，请选择！"}},
        LineCase{"Title249WithoutPosition", [](EntrySaveInput& i) { i.nproffcode = "249"; },
                 {"中小学教师申报需选择输入行政职务！"}},
        LineCase{"Title150WithPickedPosition",
                 [](EntrySaveInput& i) {
                   // Titles 150 and 249 need a position from the fixed choices, and this is one of
                   // them. Free text, as in the next row, gets the same line as no position at
                   // all.
                   i.nproffcode = "150";
                   i.position = "未担任校级领导职务";
                 },
                 {}},
        LineCase{"Title150WithFreePosition",
                 [](EntrySaveInput& i) {
                   i.nproffcode = "150";
                   i.position = "教导主任";
                 },
                 {"中小学教师申报需选择输入行政职务！"}},
        LineCase{"RegionalExemptionAwayFromTheOuterDistricts",
                 [](EntrySaveInput& i) { i.englishcode = "05"; },
                 {"请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！"}},
        // The sex and birth date come from the ID, whatever the boxes say.
        LineCase{"IdOfSixteen", [](EntrySaveInput& i) { i.id = "1101011985071500"; },
                 {"申报人员身份证号码不正确，请输入！"}},
        LineCase{"IdWithMonthThirteen", [](EntrySaveInput& i) { i.id = "110101198513150031"; },
                 {"申报人员身份证号码不正确，请输入！"}},
        LineCase{"IdOfFifteen", [](EntrySaveInput& i) { i.id = "110101850715003"; }, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EntrySaveChecks, RegionalExemptionPassesInAnOuterDistrictWhenOldEnough) {
  EntrySaveInput in = complete();
  // Code 05 claims the regional exemption, which makes the save check unit, level, sex and age
  // together. The table above shows the same code refused at unit 701.
  in.englishcode = "05";
  in.levelcode = "02";
  in.id = "110101198007150031";  // a man of 46
  EXPECT_TRUE(errorsOf(in, false, "810").empty());
  // Only the level changes: 46 is old enough for a man at 02 but not at 01, so the refusal comes
  // from the age and not from the unit.
  in.levelcode = "01";
  EXPECT_EQ(errorsOf(in, false, "810"),
            (std::vector<std::string>{"请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！"}));
}

TEST(EntrySaveChecks, DuplicateIdIsALineOfTheSave) {
  EXPECT_EQ(errorsOf(complete(), true),
            (std::vector<std::string>{"身份证号码重复，请正确输入！"}));
  // With no ID entered, the missing ID is the only line, even though the taken flag is set. The
  // two messages never appear together.
  EntrySaveInput noId = complete();
  noId.id = "";
  EXPECT_EQ(errorsOf(noId, true),
            (std::vector<std::string>{"申报人员身份证号码没有输入，请输入！"}));
}

TEST(EntrySaveEligibility, EarlierPostCountsOnlyWhenTicked) {
  EntrySaveInput in = complete();
  in.total2 = "3";
  // The 3 in total2 is ignored while the earlier post is not ticked, which leaves the 5 years of
  // the present one. Ticking it gives 5 + 3 = 8.
  EXPECT_EQ(EntrySave::eligibility(in, 20, "701", kYear).yearsInPost, 5);
  in.earlierPost = true;
  const auto e = EntrySave::eligibility(in, 20, "701", kYear);
  EXPECT_EQ(e.yearsInPost, 8);
  // The birth year is read from the ID, and the codes become numbers: education 06 is 6. The check
  // type is passed through unchanged.
  EXPECT_EQ(e.birthYear, 1985);
  EXPECT_EQ(e.education1, 6);
  EXPECT_EQ(e.graduationYear1, 2007);
  EXPECT_EQ(e.education2, 0) << "no second education";
  EXPECT_EQ(e.graduationYear2, 0);
  EXPECT_EQ(e.checkType, 20);
}

// The installation's PERBASE.DBF and the save against it.
class EntrySaveStoreTest : public ::testing::Test {
 protected:
  // The thresholds come from the check table of this test's own installation, so the eligibility
  // rule runs on table data and not on figures written here.
  EntrySaveStoreTest() {
    state.mycompcode = "701";
    thresholds = loadThresholds(table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kCheck)));
  }
  std::filesystem::path perbase() {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase);
  }
  // The table is opened afresh for each count and closed again at once. The number is what is in
  // the file, and no handle of the test stays open during the next save.
  std::uint32_t count() { return table::Table::open(perbase()).count(); }
  // Records are numbered from 1, so the record count is also the number of the last one. There
  // must be at least one record.
  table::Record last() {
    auto t = table::Table::open(perbase());
    return t.read(t.recordCount());
  }

  // Other applicants, so that a scan of the table takes a while.
  void fillWithOthers(int n) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    for (int i = 0; i < n; ++i) {
      r.setText("NAME", "李四");
      // Ten fixed digits and eight counted ones make 18 characters, starting at
      // 220101197010000000. Each ID is different, and none equals one that the tests save.
      r.setText("ID", "2201011970" + std::to_string(10000000 + i));
      t.append(r);
    }
  }
  std::filesystem::path lockFile() {
    return data::InstallationLock::fileFor(inst.places(), state.folders);
  }

  // Members are built in the order of declaration, so inst, state and thresholds must stay above
  // the store that is given them. The constructor body, which sets the unit and loads the
  // thresholds, runs only after the store exists.
  lanshan::testing::Installation inst;
  data::LoginState state;
  Thresholds thresholds;
  EntrySaveStore store{inst.places(), state, thresholds};
};

TEST_F(EntrySaveStoreTest, StoresTheExactRecordWithoutASecondEducation) {
  EntrySaveInput in = complete();
  in.position = "教研组长";
  const auto out = store.append(in, kYear);
  ASSERT_EQ(out.kind, EntrySaveOutcome::Kind::Saved) << out.failure;
  ASSERT_EQ(count(), 1u);
  const auto r = last();
  // The values are compared as text, field by field. Without a second education GRADDATE2 still
  // holds a 19, two blanks and the dot, and TOTAL2 holds 0. CODE and the fields after it are not
  // part of the entry and must be empty in a new record.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NAME", "张三"},         {"ID", "110101198507150031"},   {"SEX", "T"},
      {"BIRTHDATE", "1985.07.15"}, {"COMPANY", "东城区建筑设计院"}, {"OWNER", "02"},
      {"LEVEL", "03"},          {"SPECGRP", "301"},            {"CLASS", "01"},
      {"FENLIU", "F"},          {"GRADDATE1", "2007.07"},      {"COLLEGE1", "东岭理工大学"},
      {"SSPEC1", "土木工程"},   {"EDUC1", "06"},               {"GRADDATE2", "19  ."},
      {"COLLEGE2", ""},         {"SSPEC2", ""},                {"EDUC2", ""},
      {"DSPEC", "103"},         {"DSPEC1", ""},                {"DAGE", "8"},
      {"OPROFF1", "技术员"},    {"TOTAL1", "5"},               {"OPROFF2", ""},
      {"TOTAL2", "0"},          {"NPROFF", "301"},             {"NPROFF1", ""},
      {"EXCELLENT", "2"},       {"GOOD", "3"},                 {"PASS", "0"},
      {"ENGLISH", "01"},        {"COMPUTER", "01"},            {"NOEDUC", "00"},
      {"REEDUC", "T"},          {"POSITION", "教研组长"},      {"CODE", ""},
      {"SUBCOMP", ""},          {"USERID", ""},                {"RCVDATE", ""},
      {"RCVTIME", ""},          {"DBRESULT", ""},              {"TPRESULT", ""},
      {"ZC_FILENO", ""},        {"PWNO", ""}};
  for (const auto& [field, value] : expected) EXPECT_EQ(r.text(field), value) << field;
  // The flag may be unset or false in a new record; only true would be wrong.
  EXPECT_NE(r.logical("PRINTID"), std::optional<bool>(true));
}

TEST_F(EntrySaveStoreTest, StoresTheSecondEducationAndTitle) {
  EntrySaveInput in = complete();
  in.secondEducation = true;
  // The order is year, month, school, subject and education code. Year and month end up joined by
  // a dot in GRADDATE2.
  in.educ2 = {"2012", "06", "东岭大学", "工程管理(法律)", "02"};
  in.earlierPost = true;
  in.oproff2 = "施工员";
  in.total2 = "2";
  in.secondTitle = true;
  in.nproff1code = "325";
  in.noeduccode = "";
  in.fenliu = true;
  ASSERT_EQ(store.append(in, kYear).kind, EntrySaveOutcome::Kind::Saved);
  const auto r = last();
  EXPECT_EQ(r.text("GRADDATE2"), "2012.06");
  EXPECT_EQ(r.text("COLLEGE2"), "东岭大学");
  EXPECT_EQ(r.text("SSPEC2"), "工程管理(法律)");
  EXPECT_EQ(r.text("EDUC2"), "02");
  EXPECT_EQ(r.text("OPROFF2"), "施工员");
  EXPECT_EQ(r.text("TOTAL2"), "2");
  EXPECT_EQ(r.text("NPROFF1"), "325");
  EXPECT_EQ(r.text("NOEDUC"), "00") << "nothing chosen is stored as 00";
  EXPECT_EQ(r.text("FENLIU"), "T");
}

TEST_F(EntrySaveStoreTest, SexAndBirthDateComeFromTheIdSaved) {
  EntrySaveInput in = complete();
  // The 17th character is 4, an even digit, so this is a woman born on 1992.03.04. The unchanged
  // applicant is a man born in 1985, so neither stored value can be left over from him.
  in.id = "110101199203040042";
  ASSERT_EQ(store.append(in, kYear).kind, EntrySaveOutcome::Kind::Saved);
  EXPECT_EQ(last().text("SEX"), "F");
  EXPECT_EQ(last().text("BIRTHDATE"), "1992.03.04");
}

TEST_F(EntrySaveStoreTest, PositionIsCutAtAWholeCharacterWithinItsWidth) {
  EntrySaveInput in = complete();
  // A Chinese character takes two bytes in the table, and the leading A shifts them all by one.
  // Nine characters end at byte 19 and a tenth would end at 21, so a plain cut after byte 20 would
  // leave half a character.
  in.position = "A学校党政领导正职兼工会主席";  // 1 + 26 bytes
  ASSERT_EQ(store.append(in, kYear).kind, EntrySaveOutcome::Kind::Saved);
  EXPECT_EQ(last().text("POSITION"), "A学校党政领导正职兼");  // 19 bytes, no half character
}

TEST_F(EntrySaveStoreTest, RefusesAnIdAlreadyInTheTable) {
  ASSERT_EQ(store.append(complete(), kYear).kind, EntrySaveOutcome::Kind::Saved);
  const auto out = store.append(complete(), kYear);
  // A duplicate comes back as a field error with the usual line, not as a failed write, so the
  // operator can correct the ID.
  EXPECT_EQ(out.kind, EntrySaveOutcome::Kind::FieldErrors);
  EXPECT_EQ(out.lines, (std::vector<std::string>{"身份证号码重复，请正确输入！"}));
  EXPECT_EQ(count(), 1u);
  EXPECT_TRUE(store.idTaken("110101198507150031"));
  // The second argument is a record number to leave out of the search. Without it, a modification
  // that keeps its ID would collide with itself.
  EXPECT_FALSE(store.idTaken("110101198507150031", 1u)) << "the modification's own record";
}

// A locked or missing table is not a free ID.
TEST_F(EntrySaveStoreTest, IdTakenOnATableThatCannotBeReadThrows) {
  auto other = table::Table::open(perbase(), table::Access::Exclusive);
  EXPECT_THROW(store.idTaken("110101198507150031"), table::TableError);
  // Closed before the file is removed, so that the second exception comes from the missing table
  // and not from the exclusive hold.
  other.close();
  std::filesystem::remove(perbase());
  EXPECT_THROW(store.idTaken("110101198507150031"), table::TableError);
}

TEST_F(EntrySaveStoreTest, SeveralOperatorsSavingOneIdAtOnceStoreItOnce) {
  // A long scan widens the gap between looking for the ID and appending the record. If that gap
  // were not covered by a lock, several operators could find the ID free and all store it.
  fillWithOthers(20000);
  constexpr int kOperators = 6;
  const std::vector<int> kinds = lanshan::testing::runTogether(kOperators, [&](int) {
    return static_cast<int>(store.append(complete(), kYear).kind);
  });
  const auto saved = std::count(kinds.begin(), kinds.end(),
                                static_cast<int>(EntrySaveOutcome::Kind::Saved));
  const auto refused = std::count(kinds.begin(), kinds.end(),
                                  static_cast<int>(EntrySaveOutcome::Kind::FieldErrors));
  EXPECT_EQ(saved, 1);
  // One saved and five refused make up all six, so no operator may end with a failed write, for
  // instance by giving up on the lock.
  EXPECT_EQ(refused, kOperators - 1) << "the others were told the ID is taken";
  // The table is counted as well, because the outcomes alone would not reveal a second copy.
  EXPECT_EQ(table::Table::open(perbase()).count(
                [](const table::Record& r) { return r.text("ID") == "110101198507150031"; }),
            1u);
}

TEST_F(EntrySaveStoreTest, ASaveThatCannotHaveTheLockSaysWhatIsBusyAndWritesNothing) {
  ASSERT_EQ(store.append(complete(), kYear).kind, EntrySaveOutcome::Kind::Saved);
  EntrySaveInput other = complete();
  // A different ID, so that the refusals below cannot be due to a duplicate.
  other.id = "110101199203040042";
  // A short timeout keeps the test from waiting long on a lock that is not released.
  store.setLockTimeout(std::chrono::milliseconds(30));
  {
    // The text given to the lock names the work of its holder, and it comes back inside the
    // message that the other operator sees.
    const data::InstallationLock held(lockFile(), "增加用户");
    // Both calls are made while the list is built, before the first comparison and with the lock
    // still held. An append and a rewrite must fail in the same way.
    for (const auto& out : {store.append(other, kYear), store.rewrite(1, "110101198507150031", other, kYear)}) {
      EXPECT_EQ(out.kind, EntrySaveOutcome::Kind::WriteFailed);
      EXPECT_EQ(out.failure,
                "系统正忙（其他操作员正在增加用户），本次保存申报人员数据未能进行，请稍后再试！");
    }
  }
  EXPECT_EQ(count(), 1u);
  EXPECT_EQ(last().text("ID"), "110101198507150031");
  // The lock ended with the block above. The same save now succeeds, so the lock was the only
  // obstacle.
  EXPECT_EQ(store.append(other, kYear).kind, EntrySaveOutcome::Kind::Saved);
}

TEST_F(EntrySaveStoreTest, TheDuplicateTestComparesTheWholeTrimmedId) {
  ASSERT_EQ(store.append(complete(), kYear).kind, EntrySaveOutcome::Kind::Saved);
  EntrySaveInput padded = complete();
  padded.id = "  110101198507150031 ";
  EXPECT_EQ(store.append(padded, kYear).kind, EntrySaveOutcome::Kind::FieldErrors);
  EntrySaveInput fifteen = complete();
  // This is the 15-digit form of the stored ID: the same digits without the 19 and the last
  // character. The two forms are not converted into each other, so it counts as a new ID.
  fifteen.id = "110101850715003";  // a prefix of no stored ID, and none is its prefix
  EXPECT_EQ(store.append(fifteen, kYear).kind, EntrySaveOutcome::Kind::Saved);
  EXPECT_EQ(count(), 2u);
}

TEST_F(EntrySaveStoreTest, NotEligibleWritesNothing) {
  EntrySaveInput in = complete();
  // Zeros are entered values and pass the field checks, so it is the eligibility rule that refuses
  // the save.
  in.excellent = "0";
  in.good = "0";  // no appraisal at all: vetoed at every level
  EXPECT_EQ(store.append(in, kYear).kind, EntrySaveOutcome::Kind::NotEligible);
  EXPECT_EQ(count(), 0u);
}

// Senior and intermediate applicants through the code tables of the kit:
// the rule's row is the check type of the title's PROFF.DBF row (101: 1,
// 201: 12), whose thresholds for a bachelor's degree are 15 and 5 years in
// the specialty (5 in post at both); the refused senior would pass at the
// intermediate row, and no applicant passes without a row.
struct TitleCase {
  const char* label;
  const char* level;
  const char* committee;
  const char* title;
  const char* yearsInSpecialty;
  EntrySaveOutcome::Kind expected;
};

// GoogleTest finds this function by argument lookup and shows the label on a failure. Otherwise it
// would print the bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.label; }

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would not do, as it
// brings in a second testing::Test base.
class TitleRuleSave : public EntrySaveStoreTest,
                      public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleRuleSave, TheCheckTypeOfTheTitleDecides) {
  const TitleCase& c = GetParam();
  EntrySaveInput in = complete();
  in.id = "110101197507150031";
  in.levelcode = c.level;
  in.specgrpcode = c.committee;
  in.nproffcode = c.title;
  in.educ1 = {"1998", "07", "东岭理工大学", "土木工程", "06"};
  in.dage = c.yearsInSpecialty;
  // Five years in post is exactly what both rows ask for, so the years in the specialty alone
  // decide the outcome.
  in.total1 = "5";
  in.oproff1 = "工程师";
  const auto out = store.append(in, kYear);
  EXPECT_EQ(out.kind, c.expected) << EntrySave::joined(out.lines) << out.failure;
  // The number of records must agree with the outcome: a refused applicant leaves nothing in the
  // table.
  EXPECT_EQ(count(), c.expected == EntrySaveOutcome::Kind::Saved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    KitTables, TitleRuleSave,
    ::testing::Values(
        TitleCase{"SeniorWithFifteenYears", "01", "101", "101", "15",
                  EntrySaveOutcome::Kind::Saved},
        TitleCase{"SeniorWithTenYears", "01", "101", "101", "10",
                  EntrySaveOutcome::Kind::NotEligible},
        TitleCase{"IntermediateWithFiveYears", "02", "201", "201", "5",
                  EntrySaveOutcome::Kind::Saved},
        TitleCase{"IntermediateWithFourYears", "02", "201", "201", "4",
                  EntrySaveOutcome::Kind::NotEligible}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EntrySaveStoreTest, TableHeldExclusivelyElsewhereIsReportedAndNothingWritten) {
  auto other = table::Table::open(perbase(), table::Access::Exclusive);
  const auto out = store.append(complete(), kYear);
  EXPECT_EQ(out.kind, EntrySaveOutcome::Kind::WriteFailed);
  EXPECT_FALSE(out.failure.empty());
  // The exclusive hold has to end before the count, which opens the table itself.
  other.close();
  EXPECT_EQ(count(), 0u);
}

TEST_F(EntrySaveStoreTest, RewriteKeepsNumberAndResultsAndUsesSlashes) {
  ASSERT_EQ(store.append(complete(), kYear).kind, EntrySaveOutcome::Kind::Saved);
  {
    // The result is put straight into the table, since the entry input has no such field. The
    // block closes the table again before the rewrite needs it.
    auto t = table::Table::open(perbase());
    auto r = t.read(1);
    r.setText("TPRESULT", "1");
    t.write(r);
  }
  EntrySaveInput in = complete();
  in.company = "西城区设计院";
  // Takes the record number and the ID that the record holds now, followed by the new input.
  const auto out = store.rewrite(1, in.id, in, kYear);
  ASSERT_EQ(out.kind, EntrySaveOutcome::Kind::Saved) << EntrySave::joined(out.lines);
  EXPECT_EQ(count(), 1u);
  EXPECT_EQ(last().text("COMPANY"), "西城区设计院");
  // An append writes 2007.07 and a rewrite 2007/07, so code that reads this field meets both
  // forms.
  EXPECT_EQ(last().text("GRADDATE1"), "2007/07");
  // The input knows nothing of this result, so it survives only if the rewrite leaves the fields
  // outside the entry alone.
  EXPECT_EQ(last().text("TPRESULT"), "1");
}

}  // namespace
}  // namespace lanshan::applicants

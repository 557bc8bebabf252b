// The rows of the comprehensive tables and of the passed list: the printed
// specialty and education by their rules, and one applicant as each work
// table's row, its codes named from the kit's code tables.
#include <gtest/gtest.h>

#include <map>

#include "evaluation/evaluation_fixture.h"
#include "evaluation/zhb_code_names.h"
#include "evaluation/zhb_row.h"

namespace lanshan::evaluation {
namespace {

// One set of inputs for the specialty text. dspec selects the rule, dspec1 holds a digit or free
// text, and nproff with committee decides whether a school stage is added.
struct SpecialtyCase {
  const char* name;
  const char* dspec;
  const char* dspec1;
  const char* nproff;
  const char* committee;
  // Empty when the code table has no entry for the code. The printed text is then a single blank,
  // not an empty string.
  std::optional<std::string> specialtyName;
  std::string printed;
};

class ZhbSpecialtyTest : public ::testing::TestWithParam<SpecialtyCase> {};

TEST_P(ZhbSpecialtyTest, Prints) {
  const auto& c = GetParam();
  EXPECT_EQ(ZhbRow::specialty({c.dspec, c.dspec1, c.nproff, c.committee}, c.specialtyName),
            c.printed);
}

const std::string kMartial = "杂技舞蹈戏曲演员";

// Dspec 351 turns digit 1 or 2 into a 武功类 or 非武功类 suffix after dropping the name's padding. 411
// and 433 print dspec1 in place of the name. A stage follows for title 149 only at committee 123,
// for 249 at the others tried too. 716 strips the leading digit, so 2心理健康 becomes 心理健康(初中), while
// 432 keeps it. The last row uses one digit for both suffixes, the martial one first.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZhbSpecialtyTest,
    ::testing::Values(
        SpecialtyCase{"TheName", "103", "", "301", "301", std::string("建筑工程"), "建筑工程"},
        SpecialtyCase{"AMissingCodeIsABlank", "999", "", "301", "301", std::nullopt, " "},
        SpecialtyCase{"MartialWithOne", "351", "1", "301", "301", kMartial + "  ",
                      kMartial + "(武功类)"},
        SpecialtyCase{"MartialWithTwo", "351", "2", "301", "301", kMartial,
                      kMartial + "(非武功类)"},
        SpecialtyCase{"MartialWithoutADigit", "351", "", "301", "301", kMartial, kMartial},
        SpecialtyCase{"FreeText411", "411", "声学", "301", "301", std::string("其他"), "声学"},
        SpecialtyCase{"FreeText433", "433", "2书法", "301", "301", std::string("其他"), "2书法"},
        SpecialtyCase{"Title149AtCommittee123", "701", "1", "149", "123", std::string("语文"),
                      "语文(高中)"},
        SpecialtyCase{"Title149ElsewhereHasNoStage", "701", "1", "149", "301",
                      std::string("语文"), "语文"},
        SpecialtyCase{"Title249AnyCommittee", "701", "2", "249", "301", std::string("语文"),
                      "语文(初中)"},
        SpecialtyCase{"Dspec716DropsTheStageDigit", "716", "2心理健康", "249", "301",
                      std::string("其他学科"), "心理健康(初中)"},
        SpecialtyCase{"Dspec432KeepsTheWholeQualifier", "432", "2数控技术", "249", "301",
                      std::string("中职专业课"), "2数控技术(初中)"},
        SpecialtyCase{"MartialTeacherGetsBoth", "351", "1", "249", "301", kMartial,
                      kMartial + "(武功类)(高中)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EducationCase {
  const char* name;
  std::optional<std::string> educName;
  const char* educ;
  const char* nproff;
  const char* dspec1;
  std::string printed;
};

class ZhbEducationTest : public ::testing::TestWithParam<EducationCase> {};

TEST_P(ZhbEducationTest, Prints) {
  const auto& c = GetParam();
  EXPECT_EQ(ZhbRow::education(c.educName, c.educ, c.nproff, c.dspec1), c.printed);
}

// The length of study is added only to educ 07 under titles 259 and 243: digit 1 adds 三 and digit
// 2 adds 二, after padding is dropped. Title 301 with the same digit gets none, and neither does 06
// under 259.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZhbEducationTest,
    ::testing::Values(
        EducationCase{"TheName", std::string("大学本科"), "06", "259", "1", "大学本科"},
        EducationCase{"ThreeYearCollege", std::string("大学专科  "), "07", "259", "1",
                      "大学专科三"},
        EducationCase{"TwoYearCollege", std::string("大学专科"), "07", "243", "2", "大学专科二"},
        EducationCase{"CollegeWithoutADigit", std::string("大学专科"), "07", "243", "",
                      "大学专科"},
        EducationCase{"OtherTitlesNoLength", std::string("大学专科"), "07", "301", "1",
                      "大学专科"},
        EducationCase{"AMissingCodeIsABlank", std::nullopt, "99", "301", "", " "}),
    [](const auto& info) { return std::string(info.param.name); });

class ZhbRowTest : public testing::EvaluationTest {
 protected:
  // The record is read back from the table, so changes a test writes there after applicant() are
  // seen. The code names are loaded afresh for each call. The map lets a test look up a column by
  // name, at the price of the row's column order.
  std::map<std::string, std::string> rowOf(std::uint32_t recno, ZhbTable table) {
    const auto names = ZhbCodeNames::load(inst.places(), state.folders);
    std::map<std::string, std::string> out;
    for (const auto& [f, v] : ZhbRow::of(stored(recno), names, table)) out[f] = v;
    return out;
  }
};

TEST_F(ZhbRowTest, TheComprehensiveRowOfTheSharedApplicant) {
  const auto a = applicant({{"CODE", "8103010007"},
                            {"BIRTHDATE", "1985.07.15"},
                            {"NOEDUC", "00"},
                            {"PGRESULT", "1"},
                            {"DBRESULT", "2021"}});
  const auto row = rowOf(a, ZhbTable::Comprehensive);
  // The whole map is compared, so a missing or an extra column fails too. 8103010007 gives bag
  // number 0007, and 1985.07.15 is cut to year and month. The absent second graduation still
  // leaves the dot that joins year and month. Some empty columns are a single blank and others an
  // empty text, and the difference counts here.
  const std::map<std::string, std::string> expected = {
      {"BAGNO", "0007"},       {"NAME", "张三"},         {"SEX", "男"},
      {"BIRTHDATE", "1985.07"}, {"COMPANY", "东城区建筑设计院"}, {"CLASS", "正常申报"},
      {"GRADDATE1", "2007.07"}, {"COLLEGE1", "东岭理工大学"}, {"SSPEC1", "土木工程"},
      {"EDUC1", "大学本科"},    {"GRADDATE2", "."},       {"COLLEGE2", ""},
      {"SSPEC2", ""},          {"EDUC2", " "},           {"DSPEC", "建筑工程"},
      {"DAGE", "8"},           {"DAGE1", ""},            {"OPROFF1", "技术员"},
      {"TOTAL1", "5"},         {"OPROFF2", ""},          {"TOTAL2", " "},
      {"NPROFF", "助理工程师"}, {"NPROFF1", " "},         {"EXCELLENT", "2"},
      {"GOOD", "3"},           {"PASS", "0"},            {"ENGLISH", "A级合格"},
      {"COMPUTER", "考试合格"}, {"NOEDUC", " "},          {"REEDUC", " 合格"},
      {"PGRESULT", "通过"},     {"DBRESULT", "2021年合格"}, {"FENLIU", ""}};
  EXPECT_EQ(row, expected);
}

TEST_F(ZhbRowTest, ThePassedRowHasTheTestResultAndTheVotes) {
  const auto a = applicant({{"NOEDUC", "01"}, {"DBRESULT", "F"}, {"TPRESULT", "1"}});
  auto t = table::Table::open(perbase());
  auto r = t.read(a);
  // Numbers and logicals are set on the record itself, since applicant() is given texts. The
  // record is read, changed and written back whole, so its other fields keep their values.
  r.setNumber("PWNO", 9);
  r.setNumber("PASSNO", 12);
  r.setLogical("REEDUC", false);
  r.setLogical("FENLIU", true);
  r.setLogical("SEX", false);
  t.write(r);
  const auto row = rowOf(a, ZhbTable::Passed);
  EXPECT_EQ(row.at("NOEDUC"), "不合格");
  // PWNO and PASSNO are right-aligned to two places, so 9 gets a leading blank and 12 none.
  EXPECT_EQ(row.at("PWNO"), " 9");
  EXPECT_EQ(row.at("PASSNO"), "12");
  EXPECT_EQ(row.at("REEDUC"), " 不合格");
  EXPECT_EQ(row.at("FENLIU"), "是");
  EXPECT_EQ(row.at("SEX"), "女");
  // The passed table has no column for DBRESULT. Its F is what turned NOEDUC into 不合格 above.
  EXPECT_EQ(row.count("DBRESULT"), 0u);
}

struct TestColumnCase {
  const char* name;
  const char* noeduc;
  const char* dbresult;
  const char* comprehensive;
  const char* passed;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ZhbRowTest already has.
class ZhbTestColumnTest : public ZhbRowTest, public ::testing::WithParamInterface<TestColumnCase> {};

TEST_P(ZhbTestColumnTest, EachTableWordsTheTestItsWay) {
  const auto& c = GetParam();
  const auto a = applicant({{"NOEDUC", c.noeduc}, {"DBRESULT", c.dbresult}});
  EXPECT_EQ(rowOf(a, ZhbTable::Comprehensive).at("NOEDUC"), c.comprehensive);
  EXPECT_EQ(rowOf(a, ZhbTable::Passed).at("NOEDUC"), c.passed);
}

// In these rows the comprehensive table words the status code alone: 01 stays 应测试 even after a
// failed test. The passed table looks at DBRESULT, except for 00, where 不需测试 wins over the year
// 2020. A status it does not know gives a blank in both.
INSTANTIATE_TEST_SUITE_P(
    Status, ZhbTestColumnTest,
    ::testing::Values(TestColumnCase{"NoTestNeeded", "00", "2020", " ", "不需测试"},
                      TestColumnCase{"ToSit", "01", "", "应测试", " "},
                      TestColumnCase{"Passed", "05", "2019", "测试合格", "2019年合格"},
                      TestColumnCase{"Failed", "01", "F", "应测试", "不合格"},
                      TestColumnCase{"UnknownStatus", "77", "", " ", " "}),
    [](const auto& info) { return std::string(info.param.name); });

// Each title gets an applicant of its own. 121 lies between two marked titles and stays unmarked,
// so the mark follows a list of codes and not a range.
TEST_F(ZhbRowTest, PractisingTitlesAreMarked) {
  for (const char* title : {"120", "125", "220", "224", "225"})
    EXPECT_EQ(rowOf(applicant({{"NPROFF", title}}), ZhbTable::Comprehensive).at("DAGE1"), "执")
        << title;
  EXPECT_EQ(rowOf(applicant({{"NPROFF", "121"}}), ZhbTable::Comprehensive).at("DAGE1"), "");
}

// Zero is a real answer for DAGE and EXCELLENT but stands for nothing to print in TOTAL1. PWNO is
// not set here and still prints as a padded zero.
TEST_F(ZhbRowTest, ZeroCountsPrintZeroButZeroYearsInATitleABlank) {
  const auto a = applicant({});
  auto t = table::Table::open(perbase());
  auto r = t.read(a);
  r.setNumber("DAGE", 0);
  r.setNumber("TOTAL1", 0);
  r.setNumber("EXCELLENT", 0);
  t.write(r);
  const auto row = rowOf(a, ZhbTable::Passed);
  EXPECT_EQ(row.at("DAGE"), "0");
  EXPECT_EQ(row.at("TOTAL1"), " ");
  EXPECT_EQ(row.at("EXCELLENT"), "0");
  EXPECT_EQ(row.at("PWNO"), " 0");
}

}  // namespace
}  // namespace lanshan::evaluation

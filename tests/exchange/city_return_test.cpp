// The city's returns as its program writes them (the dbf module, in the
// dBASE III, FoxPro and later FoxPro layouts, with fields of their own, in
// another order, with deleted records and GBK text): which records are
// taken, the question, the merge by ID number and its report; and files
// that do not fit, which change nothing.
#include <gtest/gtest.h>

#include "data/installation_busy.h"
#include "data/installation_lock.h"
#include "exchange/city_return.h"
#include "exchange/city_return_merge.h"
#include "exchange/receive_fixture.h"
#include "exchange/received_file_fault.h"
#include "text/gbk.h"

namespace lanshan::exchange {
namespace {

using testing::ForeignRow;
using testing::Values;

// Joins a fixed 15-character prefix to n padded to three digits, so id(7) is 390102199001010007,
// the 18 bytes that an ID field holds. n must stay between 0 and 999: with four digits 3 -
// s.size() wraps round and the string constructor throws.
std::string id(int n) {
  std::string s = std::to_string(n);
  return "390102199001010" + std::string(3 - s.size(), '0') + s;
}

// The layouts the city's program may write, each with a field list of its
// own: the fields in another order than PERBASE.DBF's, with fields this
// system does not know.
struct Layout {
  // Serves twice: writeForeign takes it as the format to write, and the instantiation below takes
  // it as the test's suffix, so it may hold letters, digits and underscores but no blanks or
  // dashes.
  const char* name;
  // Field lists as writeForeign takes them: name, type letter, width and decimals, parted by
  // semicolons. Each test picks the list of the return it writes.
  const char* numbers;
  const char* tests;
  const char* evaluations;
  // Found by GoogleTest through argument-dependent lookup; a failing case is then printed by its
  // name and not as the raw bytes of the struct.
  friend void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }
};

// The first entry is also used by position: the tests further down that have no layout parameter
// write their files with kLayouts[0], so a new layout belongs after it. The evaluation lists have
// no LEVEL, which that kind of return must do without. The vfp votes are N(3,0), one digit wider
// than the two that other cases treat as this system's width; that is accepted as long as the
// values themselves stay within 0 to 99.
const Layout kLayouts[] = {
    {"db3", "ID C(18); NAME C(8); REMARK C(20); LEVEL C(2); SPECGRP C(3); CODE C(10)",
     "DBRESULT C(4); CODE C(10); SPECGRP C(3); LEVEL C(2); ID C(18); SCORE N(5,1)",
     "CODE C(10); ID C(18); NAME C(8); SPECGRP C(3); PWNO N(2,0); PASSNO N(2,0); FAILNO N(2,0); "
     "NONENO N(2,0); TPRESULT C(1); PGRESULT C(1); DBRESULT C(4); VOTED D"},
    {"fp", "CODE C(10); ID C(18); SPECGRP C(3); LEVEL C(2); NAME C(8); BZ M",
     "ID C(18); CODE C(10); LEVEL C(2); SPECGRP C(3); DBRESULT C(4); BZ M",
     "NAME C(8); ID C(18); CODE C(10); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
     "PGRESULT C(1); PWNO N(2,0); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0); BZ M"},
    {"vfp", "SPECGRP C(3); CODE C(10); LEVEL C(2); ID C(18); NAME C(8); DONE L",
     "CODE C(10); ID C(18); SPECGRP C(3); LEVEL C(2); DBRESULT C(4); TESTDATE D",
     "ID C(18); CODE C(10); SPECGRP C(3); NAME C(8); DBRESULT C(4); PGRESULT C(1); "
     "TPRESULT C(1); PWNO N(3,0); PASSNO N(3,0); FAILNO N(3,0); NONENO N(3,0)"},
};

// Reading and merging are separate helpers so that a test can look at the taken records, or take
// the lock, between the two steps.
class CityReturns : public testing::ReceiveTest, public ::testing::WithParamInterface<Layout> {
 protected:
  // Resolves a bare file name on drive A, the place where the tests put their files by writing to
  // "A:\\" paths; the two must name the same file.
  PlaceFile file(const char* name) {
    return PlaceFile::at(inst_.places(), state_.folders, data::ExchangePlace::DriveA, name);
  }
  CityReturn read(const char* name, CityReturnKind kind) { return CityReturn::read(file(name), kind); }
  // The lock file is worked out from the same places and folders that AHeldLockWritesNothing uses
  // for its own lock. If the two differed, that test would lock something the merge never looks
  // at.
  MergeOutcome merge(const CityReturn& r) {
    return CityReturnMerge::run(r, perbase(),
                                data::InstallationLock::fileFor(inst_.places(), state_.folders));
  }
  std::uint32_t applicants(const std::vector<Values>& rows) { return addApplicants(rows); }
  // Opens the table anew at each call, so the number comes from what the merge left on disk and
  // not from a table object opened before it.
  std::uint32_t count() { return table::Table::open(perbase()).count(); }
};

// Ten taken records: eight match unnumbered applicants, one matches only a
// numbered applicant and one no applicant; records not taken and deleted
// ones are not looked at.
TEST_P(CityReturns, NumbersGoToUnnumberedApplicantsAndTheOthersAreCounted) {
  std::vector<Values> people;
  // Applicants 1 to 3 are in committee 133 at level 01 and 4 to 9 in committee 501 at level 02,
  // the same split as in the return's records below, so both groups are covered by one file.
  for (int i = 1; i <= 9; ++i)
    people.push_back({{"NAME", "李娜"}, {"ID", id(i)}, {"SPECGRP", i <= 3 ? "133" : "501"},
                      {"LEVEL", i <= 3 ? "01" : "02"}});
  people[8]["CODE"] = "8105010099";  // the ninth is numbered already
  // Applicants 10 and 11 have no CODE and hold the IDs named by the records that must be left out.
  // If one of those records were taken by mistake it would find its applicant, and the blank CODE
  // checked at the end would be filled.
  people.push_back({{"NAME", "赵伟"}, {"ID", id(20)}, {"SPECGRP", "201"}, {"LEVEL", "02"}});
  people.push_back({{"NAME", "孙丽"}, {"ID", id(21)}, {"SPECGRP", "307"}, {"LEVEL", "03"}});
  applicants(people);

  std::vector<ForeignRow> rows;
  // The number is made from a nine-character stem and one digit: i = 1 gives 8101330001 and i = 8
  // gives 8105010008. For i = 9 it is 8105010009, unlike the 8105010099 that applicant holds, so
  // an overwrite would show.
  for (int i = 1; i <= 9; ++i)
    rows.push_back({{{"CODE", (i <= 3 ? "810133000" : "810501000") + std::to_string(i)},
                     {"ID", id(i)}, {"SPECGRP", i <= 3 ? "133" : "501"},
                     {"LEVEL", i <= 3 ? "01" : "02"}, {"NAME", "李娜"}}});
  // Complete and of a committee and level that are taken, but no applicant holds id(99): it counts
  // among the taken records and then among those not found.
  rows.push_back({{{"CODE", "8101330010"}, {"ID", id(99)}, {"SPECGRP", "133"}, {"LEVEL", "01"}}});
  // Not taken: committee 201 at level 02, a blank CODE, a deleted record.
  rows.push_back({{{"CODE", "8102010001"}, {"ID", id(20)}, {"SPECGRP", "201"}, {"LEVEL", "02"}}});
  // This record and the deleted one name the same applicant, and apart from the blank CODE here
  // and the deletion mark there they are fit to be taken. Each is thus left out for one reason
  // alone.
  rows.push_back({{{"CODE", ""}, {"ID", id(21)}, {"SPECGRP", "307"}, {"LEVEL", "03"}}});
  rows.push_back({{{"CODE", "8103070001"}, {"ID", id(21)}, {"SPECGRP", "307"}, {"LEVEL", "03"}},
                  true});
  writeForeign("A:\\PER810.DBF", GetParam().name, GetParam().numbers, rows);

  const CityReturn r = read("PER810.DBF", CityReturnKind::Numbers);
  // Nine records from the loop and the one for id(99). The merge splits these ten into 8 updated
  // and 2 not found, the latter being id(9), whose applicant is already numbered, and id(99).
  EXPECT_EQ(r.taken().size(), 10u);
  const MergeOutcome out = merge(r);
  EXPECT_EQ(out.updated, 8);
  EXPECT_EQ(out.notFound, 2);
  EXPECT_EQ(CityReturnMerge::report(CityReturnKind::Numbers, out),
            "申报人员编码数据接收完毕！ \n\n2位未找到身份证号！");
  EXPECT_EQ(applicant(1).text("CODE"), "8101330001");
  EXPECT_EQ(applicant(8).text("CODE"), "8105010008");
  EXPECT_EQ(applicant(9).text("CODE"), "8105010099") << "a numbered applicant keeps its number";
  EXPECT_EQ(applicant(10).text("CODE"), "") << "a record not taken is not merged";
  EXPECT_EQ(applicant(11).text("CODE"), "") << "a deleted record is not merged";
  EXPECT_EQ(count(), 11u);
}

// Applicant 1 has a number and an audited result, applicant 2 has neither, and applicant 3 has a
// result that must survive a record not taken. The file offers applicant 1 a different CODE, so
// keeping the old number can be told from writing the same one again.
TEST_P(CityReturns, TestResultsReplaceTheResultAndKeepANumber) {
  applicants({{{"ID", id(1)}, {"SPECGRP", "502"}, {"LEVEL", "02"}, {"CODE", "8105020007"},
               {"DBRESULT", "F"}, {"DBCHECK", "105"}},
              {{"ID", id(2)}, {"SPECGRP", "307"}, {"LEVEL", "03"}},
              {{"ID", id(3)}, {"SPECGRP", "133"}, {"LEVEL", "01"}, {"DBRESULT", "2025"}}});
  writeForeign("A:\\TEST810.DBF", GetParam().name, GetParam().tests,
               {{{{"CODE", "8105029999"}, {"ID", id(1)}, {"SPECGRP", "502"}, {"LEVEL", "02"},
                  {"DBRESULT", "2026"}}},
                {{{"CODE", "8103070003"}, {"ID", id(2)}, {"SPECGRP", "307"}, {"LEVEL", "03"},
                  {"DBRESULT", "F"}}},
                // Not taken: a result that is neither a year nor a fail.
                {{{"CODE", "8101330001"}, {"ID", id(3)}, {"SPECGRP", "133"}, {"LEVEL", "01"},
                  {"DBRESULT", "X"}}}});
  const CityReturn r = read("TEST810.DBF", CityReturnKind::TestResults);
  ASSERT_EQ(r.taken().size(), 2u);
  const MergeOutcome out = merge(r);
  EXPECT_EQ(out.updated, 2);
  // Compared as a whole string, so this also checks that no count line is added when both taken
  // records found their applicants.
  EXPECT_EQ(CityReturnMerge::report(CityReturnKind::TestResults, out), "测试成绩数据接收完毕！");
  EXPECT_EQ(applicant(1).text("CODE"), "8105020007") << "a numbered applicant keeps its number";
  EXPECT_EQ(applicant(1).text("DBRESULT"), "2026") << "the city's result wins over an audited one";
  // The return has no DBCHECK field; the merge replaces the result beside it and must leave this
  // one alone.
  EXPECT_EQ(applicant(1).text("DBCHECK"), "105");
  EXPECT_EQ(applicant(2).text("CODE"), "8103070003") << "an unnumbered one takes the number";
  EXPECT_EQ(applicant(2).text("DBRESULT"), "F");
  // The record for id(3) has the result X and is passed over, so the year stored earlier stays and
  // the applicant is not among the two updated.
  EXPECT_EQ(applicant(3).text("DBRESULT"), "2025");
}

// An evaluation result for an ID no applicant holds makes one record; the
// same file merged again updates it.
TEST_P(CityReturns, EvaluationForAnUnknownIdIsAppendedOnceAndUpdatedAfter) {
  // The file brings this applicant the CODE 8101330009 against the 8101330001 held here, and the
  // vote result 1 against 2: the first must be ignored and the second must win.
  applicants({{{"ID", id(1)}, {"NAME", "周敏"}, {"SPECGRP", "133"}, {"LEVEL", "01"},
               {"CLASS", "04"}, {"CODE", "8101330001"}, {"TPRESULT", "2"}, {"TPCHECK", "105"}}});
  // The name in the second record is four Chinese characters, eight bytes in GBK, which fills the
  // NAME field exactly. It must come through the append uncut.
  writeForeign("A:\\TPRE810.DBF", GetParam().name, GetParam().evaluations,
               {{{{"CODE", "8101330009"}, {"ID", id(1)}, {"NAME", "周敏"}, {"SPECGRP", "133"},
                  {"TPRESULT", "1"}, {"DBRESULT", "2026"}, {"PGRESULT", "1"}, {"PWNO", "15"},
                  {"PASSNO", "12"}, {"FAILNO", "2"}, {"NONENO", "1"}}},
                {{{"CODE", "8105010004"}, {"ID", id(7)}, {"NAME", "欧阳娜娜"}, {"SPECGRP", "501"},
                  {"TPRESULT", "2"}, {"DBRESULT", "F"}, {"PGRESULT", ""}, {"PWNO", "9"},
                  {"PASSNO", "3"}, {"FAILNO", "6"}, {"NONENO", "0"}}},
                // Not taken: no vote result; a committee not authorised.
                {{{"CODE", "8105010005"}, {"ID", id(8)}, {"SPECGRP", "501"}, {"TPRESULT", ""}}},
                {{{"CODE", "8102010001"}, {"ID", id(9)}, {"SPECGRP", "201"}, {"TPRESULT", "1"}}}});
  const CityReturn r = read("TPRE810.DBF", CityReturnKind::EvaluationResults);
  ASSERT_EQ(r.taken().size(), 2u);
  // The merge depends on this: a new applicant gets a NAME only when the return has that field,
  // and the name is checked on the appended record below.
  EXPECT_TRUE(r.hasName());

  MergeOutcome out = merge(r);
  EXPECT_EQ(out.updated, 1);
  EXPECT_EQ(out.appended, 1);
  EXPECT_EQ(CityReturnMerge::report(CityReturnKind::EvaluationResults, out), "评审结果数据接收完毕！")
      << "the evaluations' report has no count line";
  const auto known = applicant(1);
  EXPECT_EQ(known.text("CODE"), "8101330001");
  EXPECT_EQ(known.text("TPRESULT"), "1") << "the city's vote result wins over an audited one";
  EXPECT_EQ(known.text("TPCHECK"), "105");
  EXPECT_EQ(known.text("PGRESULT"), "1");
  EXPECT_EQ(known.number("PWNO"), 15);
  EXPECT_EQ(known.number("PASSNO"), 12);
  EXPECT_EQ(known.number("FAILNO"), 2);
  EXPECT_EQ(known.number("NONENO"), 1);
  // An appended applicant goes to the end of the table, so it is record 2 after the single one put
  // there at the start.
  const auto added = applicant(2);
  EXPECT_EQ(added.text("ID"), id(7));
  EXPECT_EQ(added.text("NAME"), "欧阳娜娜");
  EXPECT_EQ(added.text("SPECGRP"), "501");
  EXPECT_EQ(added.text("CODE"), "8105010004");
  EXPECT_EQ(added.text("TPRESULT"), "2");
  EXPECT_EQ(added.text("DBRESULT"), "F");
  EXPECT_EQ(added.number("PWNO"), 9);
  EXPECT_EQ(added.number("FAILNO"), 6);
  // A field the return does not have stays blank in the appended record.
  EXPECT_EQ(added.text("COMPANY"), "");
  EXPECT_EQ(count(), 2u);

  // The file is read again and merged into the table as the first run left it. id(7) is now held
  // by record 2, so both taken records find an applicant: 2 updated, 0 appended.
  out = merge(read("TPRE810.DBF", CityReturnKind::EvaluationResults));
  EXPECT_EQ(out.updated, 2);
  EXPECT_EQ(out.appended, 0);
  EXPECT_EQ(CityReturnMerge::report(CityReturnKind::EvaluationResults, out),
            "评审结果数据接收完毕！");
  EXPECT_EQ(count(), 2u) << "merged again, the appended applicant is updated, not added again";
}

INSTANTIATE_TEST_SUITE_P(Layouts, CityReturns, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes over the helpers read, merge and count. Its tests are written with TEST_F and so have no
// parameter: GetParam() would abort in them, which is why they name kLayouts[0] or spell out a
// field list.
class CityReturnFile : public CityReturns {};

struct LetterCase {
  const char* name;
  CityReturnKind kind;
  // One pair for each record to write, committee first and level second. All of them must be of a
  // kind that is taken, since the question states how many were.
  std::vector<std::pair<const char*, const char*>> committeesAndLevels;
  const char* question;
  friend void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }
};

class QuestionLetters : public testing::ReceiveTest,
                        public ::testing::WithParamInterface<LetterCase> {};

// Writes one record per pair, reads the file as the kind under test and compares the whole
// question, with its count and line breaks. Nothing is merged and no applicants are needed.
TEST_P(QuestionLetters, NameTheLevelsOfTheTakenRecords) {
  const LetterCase& c = GetParam();
  std::vector<ForeignRow> rows;
  int n = 0;
  // The ID relies on the CODE before it: initialisers in braces are evaluated from left to right,
  // so id(n) sees n already raised by ++n. The first pair {133, 01} gives CODE 8101330001 and
  // id(1). A tenth pair would make the CODE eleven bytes, one more than its field holds.
  for (const auto& [committee, level] : c.committeesAndLevels)
    rows.push_back({{{"CODE", "810" + std::string(committee) + "000" + std::to_string(++n)},
                     {"ID", id(n)}, {"SPECGRP", committee}, {"LEVEL", level},
                     {"DBRESULT", "2026"}, {"TPRESULT", "1"}}});
  // One list with the fields that any of the three kinds asks for, so the same file can be read as
  // each of them and the cases differ in kind and records alone.
  const char* fields =
      "CODE C(10); ID C(18); SPECGRP C(3); LEVEL C(2); DBRESULT C(4); TPRESULT C(1); "
      "PGRESULT C(1); PWNO N(2,0); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0)";
  writeForeign("A:\\RETURN.DBF", "db3", fields, rows);
  const auto r = CityReturn::read(
      PlaceFile::at(inst_.places(), state_.folders, data::ExchangePlace::DriveA, "RETURN.DBF"),
      c.kind);
  EXPECT_EQ(r.question(), c.question);
}

using K = CityReturnKind;
// A level is named once however many records have it: committees 501 and 502, both at 02, give 中级
// with a count of 2. Numbers and test results put the levels in the order 高, 中, 初, so 01 with 03
// reads 高初级. Evaluations have two wordings here: 中高级 when there is a record of committee 133, 中级
// when there is none. The case names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionLetters,
    ::testing::Values(
        LetterCase{"NumbersSeniorAndJunior", K::Numbers, {{"133", "01"}, {"307", "03"}},
                   "市人事局给定的高初级授权评委会\n的个人编码共有2个\n\n现在接收吗？"},
        LetterCase{"NumbersAllThree", K::Numbers, {{"133", "01"}, {"501", "02"}, {"401", "03"}},
                   "市人事局给定的高中初级授权评委会\n的个人编码共有3个\n\n现在接收吗？"},
        LetterCase{"NumbersIntermediateOnly", K::Numbers, {{"501", "02"}, {"502", "02"}},
                   "市人事局给定的中级授权评委会\n的个人编码共有2个\n\n现在接收吗？"},
        LetterCase{"TestsJuniorOnly", K::TestResults, {{"307", "03"}},
                   "指定位置有市人事局发来的初级授权评委会\n的1位测试人员成绩，\n\n现在接收吗？"},
        LetterCase{"TestsSeniorAndIntermediate", K::TestResults, {{"133", "01"}, {"501", "02"}},
                   "指定位置有市人事局发来的高中级授权评委会\n的2位测试人员成绩，\n\n现在接收吗？"},
        LetterCase{"EvaluationsWithSenior", K::EvaluationResults, {{"133", "01"}, {"501", "02"}},
                   "指定位置有市人事局发来中高级授权评委会\n的2位申报对象评审结果，\n\n现在接收吗？"},
        LetterCase{"EvaluationsWithoutSenior", K::EvaluationResults, {{"501", "02"}},
                   "指定位置有市人事局发来中级授权评委会\n的1位申报对象评审结果，\n\n现在接收吗？"},
        // All senior: the question still says 中 before 高, as it always has.
        LetterCase{"EvaluationsSeniorOnly", K::EvaluationResults, {{"133", "01"}},
                   "指定位置有市人事局发来中高级授权评委会\n的1位申报对象评审结果，\n\n现在接收吗？"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  CityReturnKind kind;
  const char* fields;
  // The single record of the file. It may give fields that the list in fields leaves out, as kGood
  // does for most kinds.
  ForeignRow row;
  // The full text expected, path included; a change of wording in the reader has to be made here
  // too.
  const char* message;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class UnfitReturn : public testing::ReceiveTest, public ::testing::WithParamInterface<FaultCase> {};

// A return file that does not fit is refused whole, naming the file and
// what is wrong; PERBASE.DBF stays as it was, byte for byte.
TEST_P(UnfitReturn, IsRefusedBeforeAnythingIsMerged) {
  const FaultCase& c = GetParam();
  addApplicants({{{"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}});
  // Taken after the applicant is added and before the return is read, so that the comparison at
  // the end covers the reading alone.
  const std::string before = testing::fileBytes(perbase());
  writeForeign("A:\\RETURN.DBF", "db3", c.fields, {c.row});
  try {
    (void)CityReturn::read(
        PlaceFile::at(inst_.places(), state_.folders, data::ExchangePlace::DriveA, "RETURN.DBF"),
        c.kind);
    // Records the failure without leaving the test, so PERBASE.DBF is still compared below. An
    // exception of another type is not caught here and fails the test by itself.
    ADD_FAILURE() << "the file was taken";
  } catch (const ReceivedFileFault& e) {
    // One side has to be a std::string: between two const char pointers EXPECT_EQ would compare
    // addresses and not the text.
    EXPECT_EQ(std::string(e.what()), c.message);
  }
  EXPECT_EQ(testing::fileBytes(perbase()), before);
}

// A record that fits numbers, test results and evaluations alike, with the same ID as id(1). It
// has no NAME and no votes; the blank votes are no fault of their own, for the case with PASSNO at
// -1 expects PASSNO to be named although PWNO before it is blank.
const Values kGood = {{"CODE", "8105010001"}, {"ID", "390102199001010001"},
                      {"SPECGRP", "501"},     {"LEVEL", "02"},
                      {"DBRESULT", "2026"},   {"TPRESULT", "1"}};

// Takes its values by copy, so kGood stays as it is for the other cases. A field that kGood lacks,
// such as NAME or PWNO, is added; one it has is replaced.
Values with(Values v, const char* field, const char* value) {
  v[field] = value;
  return v;
}

// Each case has one fault, so the message expected is certain. The layout faults are a missing
// field, a wrong type and a width below this system's. The value faults need a field wide enough
// to bring the value in: 810501000123 is 12 bytes in a C(12) against the 10 allowed, 150 fits
// N(3,0) but is above 99, and a name of six Chinese characters is 12 bytes in GBK against 8.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnfitReturn,
    ::testing::Values(
        FaultCase{"NumbersWithoutLevel", K::Numbers, "CODE C(10); ID C(18); SPECGRP C(3)",
                  {kGood},
                  "数据文件A:\\RETURN.DBF中没有字段LEVEL，不能接收！"},
        FaultCase{"TestsWithoutResult", K::TestResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); LEVEL C(2)", {kGood},
                  "数据文件A:\\RETURN.DBF中没有字段DBRESULT，不能接收！"},
        FaultCase{"IdAsANumber", K::Numbers, "CODE C(10); ID N(18,0); SPECGRP C(3); LEVEL C(2)",
                  {{{"CODE", "8105010001"}, {"SPECGRP", "501"}, {"LEVEL", "02"}}},
                  "数据文件A:\\RETURN.DBF中字段ID的类型不符（应为字符型），不能接收！"},
        FaultCase{"VotesAsText", K::EvaluationResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
                  "PGRESULT C(1); PWNO C(2); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0)",
                  {kGood},
                  "数据文件A:\\RETURN.DBF中字段PWNO的类型不符（应为数值型），不能接收！"},
        FaultCase{"CodeTooLong", K::Numbers, "CODE C(12); ID C(18); SPECGRP C(3); LEVEL C(2)",
                  {with(kGood, "CODE", "810501000123")},
                  "数据文件A:\\RETURN.DBF第1条记录的CODE超过10个字节，不能接收！"},
        FaultCase{"VotesBeyondTheField", K::EvaluationResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
                  "PGRESULT C(1); PWNO N(3,0); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0)",
                  {with(kGood, "PWNO", "150")},
                  "数据文件A:\\RETURN.DBF第1条记录的PWNO不是0至99之间的整数，不能接收！"},
        FaultCase{"NegativeVotes", K::EvaluationResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
                  "PGRESULT C(1); PWNO N(2,0); PASSNO N(3,0); FAILNO N(2,0); NONENO N(2,0)",
                  {with(kGood, "PASSNO", "-1")},
                  "数据文件A:\\RETURN.DBF第1条记录的PASSNO不是0至99之间的整数，不能接收！"},
        // A field narrower than PERBASE.DBF's may have cut its values on
        // the way: the file is refused whatever they hold.
        FaultCase{"NumberFieldNarrower", K::Numbers,
                  "CODE C(8); ID C(18); SPECGRP C(3); LEVEL C(2)",
                  {with(kGood, "CODE", "81050190")},
                  "数据文件A:\\RETURN.DBF中字段CODE的宽度8窄于本系统的10，不能接收！"},
        FaultCase{"IdNarrowerInEvaluations", K::EvaluationResults,
                  "CODE C(10); ID C(15); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
                  "PGRESULT C(1); PWNO N(2,0); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0)",
                  {with(kGood, "ID", "390102199001010")},
                  "数据文件A:\\RETURN.DBF中字段ID的宽度15窄于本系统的18，不能接收！"},
        FaultCase{"IdNarrowerInTests", K::TestResults,
                  "CODE C(10); ID C(17); SPECGRP C(3); LEVEL C(2); DBRESULT C(4)",
                  {with(kGood, "ID", "39010219900101000")},
                  "数据文件A:\\RETURN.DBF中字段ID的宽度17窄于本系统的18，不能接收！"},
        FaultCase{"VotesOfOneDigit", K::EvaluationResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
                  "PGRESULT C(1); PWNO N(1,0); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0)",
                  {with(kGood, "PWNO", "9")},
                  "数据文件A:\\RETURN.DBF中字段PWNO的宽度1窄于本系统的2，不能接收！"},
        FaultCase{"VotesWithDecimalsLeavingOneWholeDigit", K::EvaluationResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); TPRESULT C(1); DBRESULT C(4); "
                  "PGRESULT C(1); PWNO N(2,0); PASSNO N(2,0); FAILNO N(3,1); NONENO N(2,0)",
                  {with(kGood, "FAILNO", "1")},
                  "数据文件A:\\RETURN.DBF中字段FAILNO的宽度3窄于本系统的2，不能接收！"},
        FaultCase{"ResultAsADate", K::TestResults,
                  "CODE C(10); ID C(18); SPECGRP C(3); LEVEL C(2); DBRESULT D",
                  {{{"CODE", "8105010001"}, {"ID", "390102199001010001"}, {"SPECGRP", "501"},
                    {"LEVEL", "02"}}},
                  "数据文件A:\\RETURN.DBF中字段DBRESULT的类型不符（应为字符型），不能接收！"},
        FaultCase{"NameTooLong", K::EvaluationResults,
                  "CODE C(10); ID C(18); NAME C(12); SPECGRP C(3); TPRESULT C(1); "
                  "DBRESULT C(4); PGRESULT C(1); PWNO N(2,0); PASSNO N(2,0); FAILNO N(2,0); "
                  "NONENO N(2,0)",
                  {with(kGood, "NAME", "司马欧阳诸葛")},
                  "数据文件A:\\RETURN.DBF第1条记录的NAME超过8个字节，不能接收！"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes that no writer of the field should have let through, put into a
// taken record of a file the dbf module wrote: each refuses the file,
// naming the record and the field; PERBASE.DBF stays as it was.
struct BytesCase {
  const char* name;
  const char* field;
  // A std::string and not a char pointer because some cases have NUL bytes inside; those are built
  // with their length given, or the text would end at the first NUL.
  std::string bytes;
  const char* message;
  friend void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }
};

class ForeignBytes : public testing::ReceiveTest, public ::testing::WithParamInterface<BytesCase> {
 protected:
  // Written again here because this fixture's parameter is a BytesCase, while CityReturns is bound
  // to Layout.
  CityReturn read(const char* name, CityReturnKind kind) {
    return CityReturn::read(
        PlaceFile::at(inst_.places(), state_.folders, data::ExchangePlace::DriveA, name), kind);
  }
};

// The file is first written whole and valid and then damaged in one field of record 2. Record 1
// stays good and names an existing applicant, so anything merged before the fault was found would
// change PERBASE.DBF and show in the comparison at the end.
TEST_P(ForeignBytes, AreRefusedNamingTheRecord) {
  const BytesCase& c = GetParam();
  addApplicants({{{"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}, {"NAME", "周敏"}}});
  const std::string before = testing::fileBytes(perbase());
  writeForeign("A:\\TPRE810.DBF", "db3", kLayouts[0].evaluations,
               {{{{"CODE", "8105010001"}, {"ID", id(1)}, {"NAME", "周敏"}, {"SPECGRP", "501"},
                  {"TPRESULT", "1"}, {"DBRESULT", "2026"}, {"PGRESULT", "1"}, {"PWNO", "15"},
                  {"PASSNO", "12"}, {"FAILNO", "2"}, {"NONENO", "1"}}},
                {{{"CODE", "8105010002"}, {"ID", id(2)}, {"NAME", "李娜"}, {"SPECGRP", "501"},
                  {"TPRESULT", "1"}, {"DBRESULT", "2026"}, {"PGRESULT", "1"}, {"PWNO", "15"},
                  {"PASSNO", "12"}, {"FAILNO", "2"}, {"NONENO", "1"}}}});
  // Records are counted from 1, and the expected messages name record 2. The field must be one of
  // those in the first layout's evaluation list.
  testing::overwriteField(path("A:\\TPRE810.DBF"), 2, c.field, c.bytes);
  try {
    (void)read("TPRE810.DBF", CityReturnKind::EvaluationResults);
    ADD_FAILURE() << "the file was taken";
  } catch (const ReceivedFileFault& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  } catch (const table::TableError& e) {
    // Bytes that are not GBK are reported by the table layer, with a message of its own that gives
    // the file name without the drive; the other cases expect the wording of a received file's
    // fault. Either type is accepted here and the text tells them apart.
    EXPECT_EQ(std::string(e.what()), c.message);
  }
  EXPECT_EQ(testing::fileBytes(perbase()), before);
}

// The vote cases fill a two-byte field with something that is no number, a lone sign included.
// ANulInsideAResult has a 6 after the NUL, so the NUL is not padding and is refused, unlike
// trailing ones. Its literal is written in two pieces because "\06" would be read as one octal
// character, leaving the 6 out.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ForeignBytes,
    ::testing::Values(
        BytesCase{"LettersForVotes", "PWNO", "ab",
                  "数据文件A:\\TPRE810.DBF第2条记录的PWNO不是数值，不能接收！"},
        BytesCase{"TwoSigns", "PASSNO", "--",
                  "数据文件A:\\TPRE810.DBF第2条记录的PASSNO不是数值，不能接收！"},
        BytesCase{"AnOverflowMark", "FAILNO", "**",
                  "数据文件A:\\TPRE810.DBF第2条记录的FAILNO不是数值，不能接收！"},
        BytesCase{"ASignAlone", "NONENO", " -",
                  "数据文件A:\\TPRE810.DBF第2条记录的NONENO不是数值，不能接收！"},
        BytesCase{"ControlBytesInAnApplicantNumber", "CODE", std::string("81050\0\x01\x02", 8),
                  "数据文件A:\\TPRE810.DBF第2条记录的CODE含有控制字符，不能接收！"},
        BytesCase{"ALineBreakInAName", "NAME", *text::toGbk("李") + "\r\n" + *text::toGbk("娜"),
                  "数据文件A:\\TPRE810.DBF第2条记录的NAME含有控制字符，不能接收！"},
        BytesCase{"ANulInsideAResult", "DBRESULT", std::string("20\0" "6", 4),
                  "数据文件A:\\TPRE810.DBF第2条记录的DBRESULT含有控制字符，不能接收！"},
        BytesCase{"BytesThatAreNotGbk", "ID", "\xff\xfe\xff",
                  "表文件“TPRE810.DBF”第2条记录的字段“ID”的内容不是有效的GBK文字。"}),
    [](const auto& info) { return std::string(info.param.name); });

// NULs that pad a field read as the blanks they stand for.
TEST_F(CityReturnFile, TrailingNulsOfAPaddedFieldAreBlanks) {
  addApplicants({{{"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}});
  writeForeign("A:\\PER810.DBF", "db3", kLayouts[0].numbers,
               {{{{"CODE", "8105010001"}, {"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}}});
  // The length 10 is given so that both NULs reach the file and fill the CODE field to its end.
  // The record is still taken, and the applicant's CODE must end up as the eight digits before
  // them.
  testing::overwriteField(path("A:\\PER810.DBF"), 1, "CODE", std::string("81050100\0\0", 10));
  const CityReturn r = read("PER810.DBF", CityReturnKind::Numbers);
  ASSERT_EQ(r.taken().size(), 1u);
  EXPECT_EQ(merge(r).updated, 1);
  EXPECT_EQ(applicant(1).text("CODE"), "81050100");
}

// A field wider than ours is taken while its values fit.
TEST_F(CityReturnFile, WiderFieldsAreTakenWhileTheirValuesFit) {
  addApplicants({{{"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}});
  // What counts for a number is the room before the decimal point: N(5,1) leaves 5 - 1 - 1 = 3
  // whole digits and F(6,2) leaves 6 - 2 - 1 = 3, enough for votes up to 99. Type F is accepted as
  // a number like N.
  writeForeign("A:\\TPRE810.DBF", "db3",
               "CODE C(20); ID C(30); SPECGRP C(5); TPRESULT C(2); DBRESULT C(6); PGRESULT C(2); "
               "PWNO N(5,1); PASSNO N(4,0); FAILNO F(6,2); NONENO N(3,0)",
               {{{{"CODE", "8105010001"}, {"ID", id(1)}, {"SPECGRP", "501"}, {"TPRESULT", "1"},
                  {"DBRESULT", "2026"}, {"PGRESULT", "1"}, {"PWNO", "15"}, {"PASSNO", "12"},
                  {"FAILNO", "2"}, {"NONENO", "1"}}}});
  const MergeOutcome out = merge(read("TPRE810.DBF", CityReturnKind::EvaluationResults));
  EXPECT_EQ(out.updated, 1);
  EXPECT_EQ(applicant(1).text("CODE"), "8105010001");
  EXPECT_EQ(applicant(1).number("PWNO"), 15);
  EXPECT_EQ(applicant(1).number("FAILNO"), 2);
}

// The first record's CODE is 12 bytes long, the fault that refuses the file in the CodeTooLong
// case, but committee 201 at level 02 is not taken and its values are not checked. The file is
// read and the second record alone is taken.
TEST_F(CityReturnFile, AValueThatDoesNotFitInARecordNotTakenDoesNotMatter) {
  writeForeign("A:\\PER810.DBF", "db3", "CODE C(12); ID C(18); SPECGRP C(3); LEVEL C(2)",
               {{{{"CODE", "810201000123"}, {"ID", id(1)}, {"SPECGRP", "201"}, {"LEVEL", "02"}}},
                {{{"CODE", "8105010001"}, {"ID", id(2)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}}});
  EXPECT_EQ(read("PER810.DBF", CityReturnKind::Numbers).taken().size(), 1u);
}

// Both sides are blank here: comparing the IDs as they are would match them and give this
// applicant the vote result 1. The record must count as not found, and unlike an unknown ID in an
// evaluation it must not make a new applicant either.
TEST_F(CityReturnFile, ABlankIdMatchesNobodyAndIsNeverAppended) {
  addApplicants({{{"SPECGRP", "501"}, {"LEVEL", "02"}}});  // an applicant without an ID
  writeForeign("A:\\TPRE810.DBF", "db3", kLayouts[0].evaluations,
               {{{{"CODE", "8105010001"}, {"ID", ""}, {"SPECGRP", "501"}, {"TPRESULT", "1"}}}});
  const MergeOutcome out = merge(read("TPRE810.DBF", CityReturnKind::EvaluationResults));
  EXPECT_EQ(out.notFound, 1);
  EXPECT_EQ(out.appended, 0);
  EXPECT_EQ(count(), 1u);
  EXPECT_EQ(applicant(1).text("TPRESULT"), "");
  // The one record not found is counted in the outcome but not mentioned in the report of an
  // evaluation.
  EXPECT_EQ(CityReturnMerge::report(CityReturnKind::EvaluationResults, out),
            "评审结果数据接收完毕！");
}

TEST_F(CityReturnFile, AHeldLockWritesNothing) {
  addApplicants({{{"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}});
  writeForeign("A:\\PER810.DBF", "db3", kLayouts[0].numbers,
               {{{{"CODE", "8105010001"}, {"ID", id(1)}, {"SPECGRP", "501"}, {"LEVEL", "02"}}}});
  // Read before the lock is taken, so the exception expected below can come from the merge alone.
  const CityReturn r = read("PER810.DBF", CityReturnKind::Numbers);
  const std::string before = testing::fileBytes(perbase());
  // A named object, so that it lives to the end of the test; a temporary would be destroyed before
  // the merge starts.
  const data::InstallationLock held(data::InstallationLock::fileFor(inst_.places(), state_.folders),
                                    "保存申报人员数据");
  // The record and applicant match and would be merged if the lock were free, so the unchanged
  // bytes checked next are due to the lock.
  EXPECT_THROW(merge(r), data::InstallationBusy);
  EXPECT_EQ(testing::fileBytes(perbase()), before);
}

}  // namespace
}  // namespace lanshan::exchange

// PRNOUT: the rows of both roads, what the applicant lists write to
// PERBASE0.DBF and print with TOTALNUM, the wide-printer question, the cut
// and sort of the recognised persons, and choices made stale meanwhile.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

#include "applicants/applicant_print_row.h"
#include "applicants/prnout.h"
#include "selection_fixture.h"
#include "text/gbk.h"
#include "ui/multi_select_list.h"

namespace lanshan::applicants {
namespace {

using ui::Answer;

// Runs the external pdftotext and returns what it wrote to standard output, the "-" argument. The
// wait's result is not looked at, so a program that does not start yields an empty string; a check
// that a name is absent proves something only beside one that another name is present. Since
// -layout keeps column gaps, the total is matched with \s* around the number.
QString pdfText(const std::filesystem::path& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Fixture for both roads of the form. A test fills tables, opens the form on a road, chooses rows,
// clicks cmdOk, then reads back the work tables, the report names in output().runs() and the text
// of the PDF.
class PrnoutTest : public SelectionTest {
 protected:
  // The output is redirected to a PDF before the form is shown, so a confirm click never reaches a
  // printer. The date handed to the renderer is fixed, which keeps the result independent of the
  // day of the run.
  std::unique_ptr<Prnout> open(PrnoutRoad road) {
    auto f = std::make_unique<Prnout>(ctx, std::move(road));
    f->setOutput(report::ReportOutput::pdf(pdf(), report::RenderOptions{QDate(2024, 5, 6)}));
    f->show();
    return f;
  }
  // The condition takes applicants without a number, so one added with a CODE does not appear in
  // the list. The mode decides the order of the rows; PRINT1 is by unit and then level.
  std::unique_ptr<Prnout> applicants(const char* mode = "PRINT1") {
    data::ApplicantCondition c;
    c.setNumbering(data::ApplicantCondition::Numbering::Unnumbered);
    return open(PrnoutRoad::applicants(c, mode));
  }
  // Adds to the selection and clears nothing. Rows count from 0 here, while XH in the work table
  // counts from 1, so row 4 is printed as XH 5.
  static void choose(Prnout& f, std::initializer_list<int> rows) {
    for (int r : rows) f.choice().list()->item(r)->setSelected(true);
  }
  std::filesystem::path pdf() const { return inst.root() / "list.pdf"; }
  // The live rows of a work table of the PRINT folder, in table order.
  std::vector<table::Record> rowsOf(const char* file) {
    // The table is local, so it is let go on return. That matters because a work table still open
    // elsewhere makes the next confirm end in kBusy.
    auto t = table::Table::open(print(file));
    std::vector<table::Record> out;
    for (auto recno : t.select()) out.push_back(t.read(recno));
    return out;
  }
  // Compares trimmed text: text() drops the trailing blanks of the fixed-width field but keeps
  // leading ones. Use raw() where the padding itself is under test.
  std::vector<std::string> column(const char* file, const char* field) {
    std::vector<std::string> out;
    for (const auto& r : rowsOf(file)) out.push_back(r.text(field));
    return out;
  }
  // The units run from 单位A to 单位G, so the PRINT1 order by unit equals the record order: list row i
  // is record i + 1. The tests that choose by row number rely on this. The IDs end in 10 to 16 and
  // are 18 characters long, the width the list text expects.
  void sevenApplicants() {
    const char* names[] = {"赵一", "钱二", "孙三", "李四", "周五", "吴六", "郑七"};
    for (int i = 0; i < 7; ++i) {
      const std::string id = "1101011985071500" + std::to_string(10 + i);
      const std::string company = std::string("单位") + static_cast<char>('A' + i);
      addApplicant({{"NAME", names[i]}, {"ID", id.c_str()}, {"COMPANY", company.c_str()}});
    }
  }
  // Appends to the DEGREE table without emptying it, so a second call in one test adds to the
  // first list. The counter starts again at 0 in each call, so the IDs repeat from
  // 110101199001011000 and do not tell the rows of two calls apart.
  void fillDegree(std::initializer_list<std::pair<const char*, const char*>> nameAndEdate) {
    auto t = table::Table::open(print(data::TableCatalogue::kDegree.file));
    int n = 0;
    for (const auto& [name, edate] : nameAndEdate) {
      auto r = t.blank();
      r.setText("ID", "11010119900101" + std::to_string(1000 + n++));
      r.setText("NAME", name);
      r.setText("EDATE", edate);
      r.setText("SEX", "女");
      r.setText("COMPANY", "西郊区第一中学");
      r.setText("NPROFF", "中学一级教师");
      t.append(r);
    }
  }
};

TEST_F(PrnoutTest, ChosenRowsKeepTheirPositionsAndTotalnumCountsThem) {
  sevenApplicants();
  auto f = applicants();
  EXPECT_EQ(f->windowTitle(), "打印人员选择");
  EXPECT_EQ(f->choice().counter()->text(), "0/7");
  // The ID is followed by two spaces and the name padded to 8 bytes of GBK: 赵一 takes 4 bytes and
  // gets 4 spaces.
  EXPECT_EQ(f->choice().list()->item(0)->text(), "110101198507150010  赵一    ");
  EXPECT_FALSE(f->confirmButton()->isEnabled());
  choose(*f, {1, 4});
  EXPECT_EQ(f->choice().counter()->text(), "2/7");
  // The answer must be queued before the click, because the question is asked and answered while
  // cmdOk is being handled.
  interaction.answerNext(Answer::No);
  click(f.get(), "cmdOk");

  ASSERT_EQ(interaction.messages().size(), 1u) << interaction.texts().join("|").toStdString();
  const ui::ShownMessage& asked = interaction.messages()[0];
  EXPECT_EQ(asked.text, "是否使用宽行打印机?");
  EXPECT_EQ(asked.title, "系统提示");
  EXPECT_EQ(asked.icon, ui::Icon::None);
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(f->output().runs(), std::vector<QString>{"NOCODE"}) << "No is not a cancel";

  // XH is the position in the whole list, not a running number of the printed rows: rows 1 and 4
  // give 2 and 5, not 1 and 2.
  EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "XH"),
            (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "NAME"),
            (std::vector<std::string>{"钱二", "周五"}));
  const QString text = pdfText(pdf());
  EXPECT_TRUE(text.contains(QRegularExpression("合计：\\s*2\\s*人"))) << text.toStdString();
  EXPECT_TRUE(text.contains("钱二") && text.contains("周五") && !text.contains("赵一"));

  // One print per window.
  EXPECT_FALSE(f->confirmButton()->isEnabled());
  EXPECT_FALSE(f->choice().allButton()->isEnabled());
  EXPECT_FALSE(f->choice().list()->isEnabled());
}

TEST_F(PrnoutTest, WidePrinterTakesNocode1) {
  sevenApplicants();
  auto f = applicants();
  click(f.get(), "cmdAll");
  EXPECT_EQ(f->choice().counter()->text(), "7/7");
  interaction.answerNext(Answer::Yes);
  click(f.get(), "cmdOk");
  EXPECT_EQ(f->output().runs(), std::vector<QString>{"NOCODE1"});
  EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "XH"),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_TRUE(pdfText(pdf()).contains(QRegularExpression("合计：\\s*7\\s*人")));
}

// The units sort by their GBK bytes, where 甲 comes before 乙; by Unicode code point it would be the
// other way round. PRINT1 therefore gives 甲单位 with levels 01 and 03 (丁, 乙), then 乙单位 with 02 and
// 03 (丙, 甲). In PRINT2 the two applicants of level 03 are parted by specialty, 101 before 105.
TEST_F(PrnoutTest, EachModeListsInItsOrderAndThePrintKeepsIt) {
  addApplicant({{"NAME", "甲"}, {"ID", "1"}, {"COMPANY", "乙单位"}, {"LEVEL", "03"}, {"DSPEC", "101"}});
  addApplicant({{"NAME", "乙"}, {"ID", "2"}, {"COMPANY", "甲单位"}, {"LEVEL", "03"}, {"DSPEC", "105"}});
  addApplicant({{"NAME", "丙"}, {"ID", "3"}, {"COMPANY", "乙单位"}, {"LEVEL", "02"}, {"DSPEC", "103"}});
  addApplicant({{"NAME", "丁"}, {"ID", "4"}, {"COMPANY", "甲单位"}, {"LEVEL", "01"}, {"DSPEC", "102"}});
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"PRINT1", {"丁", "乙", "丙", "甲"}},  // unit, then level
      {"PRINT2", {"丁", "丙", "甲", "乙"}},  // level, then specialty
  };
  for (const auto& [mode, order] : cases) {
    auto f = applicants(mode);
    std::vector<std::string> listed;
    // A candidate carries a record number, so the name is read back from the applicant table. This
    // checks the order of the list itself, before the print has copied anything.
    for (const PrintCandidate& c : f->candidates()) listed.push_back(applicant(c.recno).text("NAME"));
    EXPECT_EQ(listed, order) << mode;
    f->choice().chooseAll();
    click(f.get(), "cmdOk");
    EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "NAME"), order) << mode;
  }
}

// Three applicants cover filled, zero, blank and unknown values. Expected values that are not set
// here, such as 助理工程师 or the birth date, come from the defaults of addApplicant.
TEST_F(PrnoutTest, WorkTableValuesAndSpacing) {
  // Committee 401 has to exist before the print, since its name is what SPECGRP is expected to
  // show for 张三.
  addInitialCommittee("401", "西郊区工程初评委", {"301"});
  addApplicant({{"NAME", "张三"}, {"ID", "1"}, {"COMPANY", "西郊建筑设计院"}, {"SPECGRP", "401"},
                {"GRADDATE1", "2007.07"}, {"COLLEGE1", "东岭理工大学"}, {"SSPEC1", "土木工程"},
                {"OPROFF1", "技术员"}, {"NOEDUC", "01"}});
  addApplicant({{"NAME", "李四"}, {"ID", "2"}, {"SEX", "F"}, {"LEVEL", "02"}, {"SPECGRP", "209"},
                {"NPROFF", "220"}, {"NPROFF1", "243"}, {"DAGE", "0"}, {"TOTAL1", "0"},
                {"OPROFF2", ""}, {"TOTAL2", "0"}, {"ENGLISH", "07"}, {"COMPUTER", "07"},
                {"NOEDUC", ""}, {"REEDUC", "F"}, {"FENLIU", "T"}, {"EXCELLENT", "0"},
                {"CLASS", "99"}, {"EDUC1", "07"}, {"EDUC2", "02"}, {"COLLEGE2", "某大学"}});
  addApplicant({{"NAME", "王五"}, {"ID", "3"}, {"NOEDUC", "00"}, {"TOTAL2", "3"}, {"OPROFF2", "见习"}});
  auto f = applicants();
  f->choice().chooseAll();
  interaction.answerNext(Answer::No);
  click(f.get(), "cmdOk");
  const auto rows = rowsOf(data::TableCatalogue::kPerbase0.file);
  ASSERT_EQ(rows.size(), 3u);
  // Reads the field with its padding, which text() would cut off. Bytes that are not valid GBK
  // turn into "?", so the comparison fails visibly.
  auto raw = [](const table::Record& r, const char* field) {
    return text::fromGbk(r.raw(field)).value_or("?");
  };
  // The list is by unit: the blank unit of 李四 and 王五 first, in record order.
  ASSERT_EQ(rows[0].text("NAME"), "李四");
  ASSERT_EQ(rows[1].text("NAME"), "王五");
  ASSERT_EQ(rows[2].text("NAME"), "张三");
  const table::Record& zhang = rows[2];
  // LEVELTMP, SPECGRPTMP and CLASSTMP keep the codes, while the fields without TMP hold the names
  // to print. 张三 is record 1 but has XH 3, because the blank units sort ahead of his.
  const std::vector<std::pair<const char*, const char*>> zhangValues = {
      {"XH", "3"},          {"SEX", "男"},         {"BIRTHDATE", "1985.07.15"},
      {"COMPANY", "西郊建筑设计院"}, {"LEVELTMP", "03"},    {"LEVEL", "初级"},
      {"SPECGRPTMP", "401"}, {"SPECGRP", "西郊区工程初评委"}, {"CLASSTMP", "01"},
      {"CLASS", "正常申报"},   {"GRADDATE1", "2007.07"}, {"COLLEGE1", "东岭理工大学"},
      {"SSPEC1", "土木工程"},  {"EDUC1", "大学本科"},  {"DSPEC", "建筑工程"},
      {"DAGE", "8"},        {"DAGE1", ""},         {"OPROFF1", "技术员"},
      {"TOTAL1", "5"},      {"NPROFF", "助理工程师"}, {"EXCELLENT", "2"},
      {"GOOD", "3"},        {"PASS", "0"},          {"ENGLISH", "A级合格"},
      {"COMPUTER", "考试合格"}, {"NOEDUC", "应测试"},   {"REEDUC", " 合格"},
      {"FENLIU", ""},
  };
  for (const auto& [field, value] : zhangValues) EXPECT_EQ(zhang.text(field), value) << field;
  EXPECT_EQ(raw(zhang, "REEDUC"), " 合格   ") << "the leading space is kept";

  const table::Record& li = rows[0];
  // Zero is not treated alike everywhere: TOTAL1 and TOTAL2 of 0 print blank, DAGE and EXCELLENT
  // of 0 print "0". Class 99 has no name, so CLASS stays blank while CLASSTMP keeps the code.
  const std::vector<std::pair<const char*, const char*>> liValues = {
      {"XH", "1"},        {"SEX", "女"},       {"LEVEL", "中级"},     {"SPECGRP", "卫生技术中级评委会"},
      {"CLASS", ""},      {"CLASSTMP", "99"},  {"EDUC1", "大学专科"},  {"EDUC2", "硕士研究生"},
      {"COLLEGE2", "某大学"}, {"DAGE", "0"},   {"DAGE1", "执"},      {"TOTAL1", ""},
      {"OPROFF2", ""},    {"TOTAL2", ""},      {"NPROFF", "主治医师"}, {"NPROFF1", "统计师"},
      {"EXCELLENT", "0"}, {"ENGLISH", "无合格成绩"}, {"COMPUTER", "无合格成绩"},
      {"NOEDUC", ""},     {"REEDUC", " 不合格"}, {"FENLIU", "是"},
  };
  for (const auto& [field, value] : liValues) EXPECT_EQ(li.text(field), value) << field;

  const table::Record& wang = rows[1];
  EXPECT_EQ(wang.text("NOEDUC"), "") << "\"00\" prints a single space, as a blank one does";
  EXPECT_EQ(wang.text("TOTAL2"), "3");
  EXPECT_EQ(wang.text("OPROFF2"), "见习");
  EXPECT_EQ(wang.text("NPROFF1"), "") << "no second title";
}

TEST(ApplicantPrintRow, EducationLengthSuffix) {
  struct Case {
    const char* nproff;
    const char* educ;
    const char* dspec1;
    const char* expected;
  };
  // A suffix needs education 07, title 243 or 259, and a DSPEC1 beginning with a fitting digit.
  // Only that first character counts, so "2统计" with 259 gives 二. Changing the education to 06 or
  // the title to 301 leaves the name as it was.
  const std::vector<Case> cases = {
      {"243", "07", "1", "大学专科三"}, {"259", "07", "2统计", "大学专科二"},
      {"243", "07", "3", "大学专科"},   {"243", "06", "1", "大学专科"},
      {"301", "07", "1", "大学专科"},   {"259", "07", "", "大学专科"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplicantPrintRow::education("大学专科", c.educ, c.nproff, c.dspec1), c.expected)
        << c.nproff << "/" << c.educ << "/" << c.dspec1;
}

TEST(ApplicantPrintRow, SpecialtyText) {
  struct Case {
    const char* name;
    const char* dspec;
    const char* dspec1;
    const char* nproff;
    const char* specgrp;
    const char* expected;
  };
  // For a specialty to be filled in, the typed DSPEC1 replaces the name. Under titles 249 and 149
  // a leading 1, 2 or 3 becomes 高中, 初中 or 小学 and is taken off typed text, so "2书法" gives 书法(初中). A
  // 4 has no such meaning and "4书法" stays whole. Code 432 also takes the typed text, digits
  // included.
  const std::vector<Case> cases = {
      {"建筑工程", "103", "", "301", "301", "建筑工程"},
      {"武术演员", "581", "1", "346", "309", "武术演员(武功类)"},
      {"武术演员", "581", "2", "346", "309", "武术演员(非武功类)"},
      {"武术演员", "581", "", "346", "309", "武术演员"},
      {"其他专业（需填写）", "411", "环境监测", "201", "201", "环境监测"},
      {"中职专业课", "432", "0101数控技术", "240", "216", "0101数控技术"},
      {"其他学科（需填写）", "716", "2书法", "249", "223", "书法(初中)"},
      {"其他学科（需填写）", "716", "4书法", "249", "223", "4书法"},
      {"语文", "701", "1", "249", "223", "语文(高中)"},
      {"数学", "702", "3", "149", "123", "数学(小学)"},
      {"数学", "702", "3", "149", "223", "数学"},  // 149 only at committee 123
      {"数学", "702", "2", "150", "123", "数学"},
      {"其他学科（需填写）", "716", "1物理竞赛", "149", "123", "物理竞赛(高中)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplicantPrintRow::specialty(c.name, c.dspec, c.dspec1, c.nproff, c.specgrp),
              c.expected)
        << c.dspec << "/" << c.dspec1 << "/" << c.nproff;
}

TEST_F(PrnoutTest, BothEducationsOfA243WithCollegeLengthOneEndInSan) {
  // There is a single DSPEC1 for the applicant, so its "1" applies to both education fields when
  // both hold 07.
  addApplicant({{"NAME", "统计"}, {"ID", "1"}, {"NPROFF", "243"}, {"EDUC1", "07"}, {"EDUC2", "07"},
                {"COLLEGE2", "某学院"}, {"DSPEC1", "1"}});
  auto f = applicants();
  f->choice().chooseAll();
  click(f.get(), "cmdOk");
  const auto rows = rowsOf(data::TableCatalogue::kPerbase0.file);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text("EDUC1"), "大学专科三");
  EXPECT_EQ(rows[0].text("EDUC2"), "大学专科三");
}

TEST_F(PrnoutTest, UnchoosingEveryRowLeavesConfirmEnabledAndPrintsAnEmptyList) {
  sevenApplicants();
  auto f = applicants();
  choose(*f, {2});
  // The counter is back at 0/7 as on a fresh form, yet the button stays enabled: it starts
  // disabled and the first choice enables it, but taking the choice back does not disable it
  // again.
  f->choice().list()->item(2)->setSelected(false);
  EXPECT_EQ(f->choice().counter()->text(), "0/7");
  EXPECT_TRUE(f->confirmButton()->isEnabled());
  click(f.get(), "cmdOk");
  EXPECT_EQ(table::Table::open(print(data::TableCatalogue::kPerbase0.file)).count(), 0u);
  EXPECT_TRUE(pdfText(pdf()).contains(QRegularExpression("合计：\\s*0\\s*人")));
}

TEST_F(PrnoutTest, StaleChoiceIsRefusedAndTheListListedAgain) {
  sevenApplicants();
  {
    // Leaves a row as from an earlier print. If the refused confirm emptied or rewrote the work
    // table, this row would be gone and the check below would fail.
    auto work = table::Table::open(print(data::TableCatalogue::kPerbase0.file));
    auto r = work.blank();
    r.setText("NAME", "上一次");
    work.append(r);
  }
  auto f = applicants();
  choose(*f, {0, 3});
  {
    // The chosen 李四 was record 4 and becomes record 3; record 4 is now 周五. Printing by the
    // remembered record numbers would put the wrong person on the list, which is why the form must
    // refuse.
    auto t = table::Table::open(perbase(), table::Access::Exclusive);
    t.setDeleted(2, true);  // 钱二: every later record moves up
    t.pack();
  }
  click(f.get(), "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text, QString::fromUtf8(Prnout::kStale));
  EXPECT_TRUE(f->output().runs().empty());
  EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "NAME"),
            std::vector<std::string>{"上一次"});
  EXPECT_EQ(f->choice().counter()->text(), "0/6");
  EXPECT_TRUE(f->choice().list()->isEnabled());
  EXPECT_FALSE(f->confirmButton()->isEnabled());

  // In the new list of six, row 2 is 李四, printed as XH 3. The work table then holds him alone, so
  // a successful print replaces the earlier rows instead of adding to them.
  choose(*f, {2});
  click(f.get(), "cmdOk");
  EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "NAME"), std::vector<std::string>{"李四"});
  EXPECT_EQ(column(data::TableCatalogue::kPerbase0.file, "XH"), std::vector<std::string>{"3"});
}

TEST_F(PrnoutTest, WorkTableHeldElsewhereIsToldAndNothingPrinted) {
  sevenApplicants();
  auto f = applicants();
  choose(*f, {0});
  {
    // The handle must stay open across the click, hence the block around both lines. Only the last
    // message is checked afterwards, so the test does not settle whether the printer question came
    // first.
    auto held = table::Table::open(print(data::TableCatalogue::kPerbase0.file));
    click(f.get(), "cmdOk");
  }
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(Prnout::kBusy));
  EXPECT_TRUE(f->output().runs().empty());
  EXPECT_TRUE(f->choice().list()->isEnabled()) << "the operator may try again";
}

TEST_F(PrnoutTest, EmptyListOffersOnlyLeaving) {
  // The CODE makes this applicant a numbered one, outside the condition, so the list is empty
  // although the table has a record. The counter is then blank instead of 0/0.
  addApplicant({{"NAME", "已编"}, {"ID", "1"}, {"CODE", "8103010001"}});
  auto f = applicants();
  EXPECT_EQ(f->choice().list()->count(), 0);
  EXPECT_TRUE(f->choice().counter()->text().isEmpty());
  EXPECT_FALSE(f->choice().allButton()->isEnabled());
  EXPECT_FALSE(f->confirmButton()->isEnabled());
  click(f.get(), "cmdQuit");
  EXPECT_TRUE(interaction.messages().empty());

  auto degree = open(PrnoutRoad::recognised());
  EXPECT_EQ(degree->choice().list()->count(), 0);
  EXPECT_FALSE(degree->confirmButton()->isEnabled());
}

TEST_F(PrnoutTest, RecognisedPersonsAreCutToTheChosenAndPrintedByEdate) {
  // EDATE is text in year/month/day order with leading zeros, so sorting it as text also sorts by
  // date, and an empty value comes first.
  fillDegree({{"甲", "2010/05/01"}, {"乙", ""}, {"丙", "2008/01/02"}, {"丁", "2012/03/04"},
              {"戊", ""}});
  {
    // A record marked deleted and not packed stays out of the list.
    auto t = table::Table::open(print(data::TableCatalogue::kDegree.file));
    auto r = t.blank();
    r.setText("NAME", "己");
    // append returns the new record's number, which is then marked deleted. The record stays in
    // the file, so the list must skip it by its mark.
    t.setDeleted(t.append(r), true);
  }
  report::ReportVariables names;
  names.set("LEVELNAME", QStringLiteral("中级"));
  names.set("SPECGRPNAME", QStringLiteral("中小学教师"));
  auto f = open(PrnoutRoad::recognised(names));
  ASSERT_EQ(f->choice().list()->count(), 5);
  EXPECT_EQ(f->choice().list()->item(0)->text(), "110101199001011000  甲      ");
  // Row 3, 丁, is left out. He has the latest date, so his absence cannot be mistaken for a matter
  // of sorting.
  choose(*f, {0, 1, 2, 4});
  click(f.get(), "cmdOk");
  EXPECT_TRUE(interaction.messages().empty()) << "no printer question on this road";
  EXPECT_EQ(f->output().runs(), std::vector<QString>{"DEGREE"});
  EXPECT_EQ(column(data::TableCatalogue::kDegree.file, "NAME"),
            (std::vector<std::string>{"甲", "乙", "丙", "戊"}))
      << "only the chosen rows remain, packed";
  // recordCount also counts records marked deleted, unlike count. Four out of the six written
  // shows that 丁 and 己 were removed from the file and not just marked.
  EXPECT_EQ(table::Table::open(print(data::TableCatalogue::kDegree.file)).recordCount(), 4u);
  // DEGREE keeps its own order and DEGREE1 receives the sorted rows. 乙 and 戊 both have an empty
  // date and stay in table order.
  EXPECT_EQ(column(data::TableCatalogue::kDegree1.file, "NAME"),
            (std::vector<std::string>{"乙", "戊", "丙", "甲"}))
      << "empty dates first, then ascending";
  const QString text = pdfText(pdf());
  EXPECT_TRUE(text.contains("申报认定人员情况表"));
  EXPECT_TRUE(text.contains("认定级别：中级") && text.contains("认定系列：中小学教师"));
  // indexOf gives -1 for a name that is not in the text, which is how the check for 丁 below works.
  const auto at = [&text](const char* name) { return text.indexOf(QString::fromUtf8(name)); };
  EXPECT_TRUE(at("乙") < at("戊") && at("戊") < at("丙") && at("丙") < at("甲") && at("丁") < 0)
      << text.toStdString();
  EXPECT_FALSE(f->confirmButton()->isEnabled());
}

TEST_F(PrnoutTest, RecognisedListWithEveryChoiceRemovedCutsToNoRows) {
  fillDegree({{"甲", "2010/05/01"}, {"乙", ""}});
  auto f = open(PrnoutRoad::recognised());
  choose(*f, {0});
  f->choice().list()->item(0)->setSelected(false);
  click(f.get(), "cmdOk");
  // On this road the choice is applied to the DEGREE table itself, so confirming with nothing
  // chosen deletes the whole list, down to its physical records.
  EXPECT_EQ(table::Table::open(print(data::TableCatalogue::kDegree.file)).recordCount(), 0u);
  EXPECT_EQ(table::Table::open(print(data::TableCatalogue::kDegree1.file)).count(), 0u);
  EXPECT_TRUE(pdfText(pdf()).contains(QRegularExpression("合计：\\s*0\\s*人")));
}

TEST_F(PrnoutTest, RecognisedTableRefilledMeanwhileIsNotCut) {
  fillDegree({{"甲", "2010/05/01"}, {"乙", ""}});
  auto f = open(PrnoutRoad::recognised());
  choose(*f, {1});
  // The chosen 乙 is still record 2 and unchanged, yet the confirm is refused. Cutting to the
  // choice would also delete 丙, whom the operator has not seen in the list.
  fillDegree({{"丙", ""}});  // another list made since
  click(f.get(), "cmdOk");
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(Prnout::kStale));
  EXPECT_EQ(column(data::TableCatalogue::kDegree.file, "NAME"),
            (std::vector<std::string>{"甲", "乙", "丙"}));
  EXPECT_EQ(f->choice().list()->count(), 3);
}

}  // namespace
}  // namespace lanshan::applicants

// ZHB_COMBO as an operator uses it: the comprehensive tables in their three
// orders, the list of passed applicants and the hand-over of passed junior
// applicants, with the tables and the printed pages read back.
#include <QComboBox>
#include <QRegularExpression>

#include "evaluation/evaluation_bars.h"
#include "evaluation/evaluation_fixture.h"
#include "evaluation/result_dialog_mode.h"
#include "evaluation/zhb_combo.h"
#include "evaluation/zhb_lists.h"
#include "report/report_output.h"

namespace lanshan::evaluation {
namespace {

class ZhbComboTest : public testing::EvaluationTest {
 protected:
  // The mode word picks the behaviour under test. Output and receiver are both in place before the
  // form is shown. Each call replaces the fixture's output, so runs() speaks for the form opened
  // last.
  std::unique_ptr<ZhbCombo> open(const char* word, const std::string& pdfName = "zhb.pdf") {
    const auto mode = ZhbCombo::modeOf(word);
    EXPECT_TRUE(mode.has_value()) << word;
    auto f = std::make_unique<ZhbCombo>(ctx, *mode);
    f->setPreviewOutput(output = report::ReportOutput::pdf(inst.root() / pdfName));
    // Handed-over data is collected here in place of opening a further window. The callback
    // captures the fixture, which outlives the forms because these are locals of the tests.
    f->setReceiver([this](const ZcFileHandOver& h, QWidget*) { handOvers.push_back(h); });
    showActive(f.get());
    return f;
  }
  void confirm(ZhbCombo& f, const QString& level, const QString& committee) {
    chooseCommittee(&f, level, committee);
    click(&f, "cmdOk");
  }
  // Names come back in the file's record order, so comparing the vector checks both who was
  // written and the sorting.
  std::vector<std::string> names(const std::filesystem::path& file) {
    std::vector<std::string> out;
    for (const auto& r : records(file)) out.push_back(r.text("NAME"));
    return out;
  }
  std::filesystem::path tables() { return print("ZHB-PS.DBF"); }
  std::filesystem::path passed() { return print("ZC_PS.DBF"); }

  report::ReportOutput output = report::ReportOutput::pdf("unused");
  std::vector<ZcFileHandOver> handOvers;
};

// The records stand as 甲, 乙, 丙, an order that neither mode gives. By DSPEC 101, 103, 104 they
// become 丙, 甲, 乙; by number 0001, 0002, 0003 they become 乙, 丙, 甲. 丁 has another SPECGRP and must
// appear in neither.
TEST_F(ZhbComboTest, PsOrdersBySpecialtyAndPsbByBagNumber) {
  applicant({{"CODE", "8103010003"}, {"NAME", "甲"}, {"DSPEC", "103"}});
  applicant({{"CODE", "8103010001"}, {"NAME", "乙"}, {"DSPEC", "104"}});
  applicant({{"CODE", "8103010002"}, {"NAME", "丙"}, {"DSPEC", "101"}});
  applicant({{"CODE", "8103010004"}, {"NAME", "丁"}, {"SPECGRP", "302"}});
  {
    // The inner scope destroys the PS form before the PSB form opens on the same work table with a
    // PDF of its own.
    auto f = open("PS", "ps.pdf");
    confirm(*f, "初级", "工程技术初级评委会");
    EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
    EXPECT_EQ(names(tables()), (std::vector<std::string>{"丙", "甲", "乙"}));
    EXPECT_EQ(output.runs(), std::vector<QString>{QStringLiteral("ZHB-PS1")});
    const QString pdf = printed("ps.pdf");
    EXPECT_TRUE(pdf.contains(QStringLiteral("申报人员综合表"))) << pdf.toStdString();
    // The pattern accepts any run of blanks, since text taken from a PDF need not keep the exact
    // spacing. The exact blanks are checked in TheLevelTextOfEachMode.
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("初级\\s+（所有类，按专业顺序）"))))
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("工程技术初级评委会")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("合计：3 人")));
    const int c = pdf.indexOf(QStringLiteral("丙")), j = pdf.indexOf(QStringLiteral("甲")),
              y = pdf.indexOf(QStringLiteral("乙"));
    EXPECT_GE(c, 0);
    EXPECT_GT(j, c);
    EXPECT_GT(y, j);
    EXPECT_FALSE(pdf.contains(QStringLiteral("丁")));
    EXPECT_TRUE(f->isVisible()) << "the dialog stays open after printing";
  }
  auto f = open("PSB", "psb.pdf");
  confirm(*f, "初级", "工程技术初级评委会");
  // The work table still held the three PS rows when this form ran. Three names and not six show
  // that a run replaces the old rows instead of adding to them.
  EXPECT_EQ(names(tables()), (std::vector<std::string>{"乙", "丙", "甲"}));
  const QString pdf = printed("psb.pdf");
  EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("初级\\s+（所有类，按材料袋号顺序）"))))
      << pdf.toStdString();
  // The bag number is the last four digits of CODE, so 8103010001 is looked up as 0001.
  EXPECT_LT(pdf.indexOf("0001"), pdf.indexOf("0002"));
  EXPECT_LT(pdf.indexOf("0002"), pdf.indexOf("0003"));
}

// Only CLASS 04 is listed, which drops 钱. 赵 stands first although both DSPEC order (101 before
// 104) and number order (a blank first) would put 孙 ahead, so neither sort can be in use.
TEST_F(ZhbComboTest, PgpyListsTheExceptionalApplicantsInRecordOrder) {
  applicant({{"CODE", "8103010009"}, {"NAME", "赵"}, {"CLASS", "04"}, {"DSPEC", "104"}});
  applicant({{"CODE", "8103010005"}, {"NAME", "钱"}, {"CLASS", "01"}});
  applicant({{"CODE", ""}, {"NAME", "孙"}, {"CLASS", "04"}, {"DSPEC", "101"}});
  auto f = open("PGPY", "pgpy.pdf");
  confirm(*f, "初级", "工程技术初级评委会");
  const auto rows = records(tables());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text("NAME"), "赵");
  EXPECT_EQ(rows[1].text("NAME"), "孙");
  EXPECT_EQ(rows[1].text("BAGNO"), "") << "junior: unnumbered applicants take part";
  EXPECT_EQ(rows[0].text("CLASS"), "破格申报");
  const QString pdf = printed("pgpy.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("初级 （破格类）"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("破格申报")));
}

// The junior committee has no applicant at all, while the intermediate one has a single unnumbered
// applicant, who does not count at that level. Hence 经编号 appears only in the intermediate wording.
// The two PGPY texts end without an exclamation mark and the two PS texts with one; the comparison
// is exact.
TEST_F(ZhbComboTest, NobodyIsSaidByLevelAndNoTableIsTouched) {
  committee("203", "经济中级评委会");
  applicant({{"LEVEL", "02"}, {"SPECGRP", "203"}, {"CODE", ""}});
  const std::string before = bytes(tables());
  {
    auto f = open("PGPY");
    confirm(*f, "初级", "工程技术初级评委会");
    confirm(*f, "中级", "经济中级评委会");
  }
  auto f = open("PS");
  confirm(*f, "初级", "工程技术初级评委会");
  confirm(*f, "中级", "经济中级评委会");
  EXPECT_EQ(interaction.texts(),
            (QStringList{QStringLiteral("该评委会该申报级别无破格评议对象"),
                         QStringLiteral("该评委会该申报级别无经编号的破格评议对象"),
                         QStringLiteral("该评委会该申报级别无评审对象！"),
                         QStringLiteral("该评委会该申报级别无经编号的评审对象！")}));
  for (const auto& m : interaction.messages()) EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  // This covers all four confirms, since the bytes were taken before the first form opened.
  EXPECT_EQ(bytes(tables()), before);
  EXPECT_TRUE(output.runs().empty());
}

// The list needs TPRESULT 1 and a blank ZC_FILENO. 乙 drops out for its document number, 丙 for a
// failed vote and 丁 for having no vote. 甲 stays in although unnumbered, because this is the junior
// level.
TEST_F(ZhbComboTest, ThePassedListLeavesOutTheIssuedAndTheNotPassed) {
  applicant({{"NAME", "甲"}, {"TPRESULT", "1"}, {"CODE", ""}});
  applicant({{"NAME", "乙"}, {"TPRESULT", "1"}, {"ZC_FILENO", "20240001"}});
  applicant({{"NAME", "丙"}, {"TPRESULT", "2"}});
  applicant({{"NAME", "丁"}, {"TPRESULT", ""}});
  applicant({{"NAME", "戊"}, {"TPRESULT", "1"}, {"CODE", "8103010002"}, {"NOEDUC", "01"},
             {"DBRESULT", "2022"}});
  auto f = open("ZC_PRINT", "passed.pdf");
  confirm(*f, "初级", "工程技术初级评委会");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  EXPECT_EQ(names(passed()), (std::vector<std::string>{"甲", "戊"}));
  // 戊 is the second row. Its test year reaches the NOEDUC column, which in this table carries the
  // test result and not the wording of the NOEDUC code.
  EXPECT_EQ(records(passed())[1].text("NOEDUC"), "2022年合格");
  const QString pdf = printed("passed.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("评审通过人员名单"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("2022年合格"))) << pdf.toStdString();
  // This wording comes from 甲, who keeps the fixture's default test status.
  EXPECT_TRUE(pdf.contains(QStringLiteral("不需测试")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：2 人")));
  EXPECT_FALSE(pdf.contains(QStringLiteral("乙")));
}

// The applicant has passed but already has a document number, so the list is empty. The title here
// is 系统信息, while the other modes say 系统提示 when nobody is found.
TEST_F(ZhbComboTest, NobodyPassedIsSaidUnderItsTitle) {
  applicant({{"TPRESULT", "1"}, {"ZC_FILENO", "20240001"}});
  auto f = open("ZC_PRINT");
  confirm(*f, "初级", "工程技术初级评委会");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("该评委会该申报级别无评审通过人员名单可打印！"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
}

TEST_F(ZhbComboTest, AHeldWorkTableIsSaidAndKept) {
  applicant({{"TPRESULT", "1"}});
  // Kept open to the end of the test on purpose: closing it earlier would free the work table and
  // let the form print.
  const auto other = table::Table::open(passed());
  const std::string before = bytes(passed());
  auto f = open("ZC_PRINT");
  confirm(*f, "初级", "工程技术初级评委会");
  EXPECT_EQ(interaction.texts(),
            QStringList{QStringLiteral("打印工作表ZC_PS.DBF正由其他用户使用，请稍后再打印！")});
  EXPECT_EQ(bytes(passed()), before);
  EXPECT_TRUE(output.runs().empty());
}

TEST_F(ZhbComboTest, ZcFileOffersTheJuniorLevelAlone) {
  auto f = open("ZC_FILE");
  auto* level = child<QComboBox>(f.get(), "LEVEL");
  enter(level);
  ASSERT_EQ(level->count(), 1);
  // Trimmed because level names can carry padding blanks, as in the text given to printedLevel in
  // the mode test below.
  EXPECT_EQ(level->itemText(0).trimmed(), QStringLiteral("初级"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("评审通过人员选择条件"));
}

// Of the five applicants two qualify. The third already has a document number, the fourth did not
// pass and the fifth belongs to another committee. The unnumbered first one counts.
TEST_F(ZhbComboTest, ZcFileHandsOverThePassedJuniorApplicantsWithoutADocument) {
  initialCommittee("401", "西郊区初级评委会");
  applicant({{"SPECGRP", "401"}, {"TPRESULT", "1"}, {"CODE", ""}});
  applicant({{"SPECGRP", "401"}, {"TPRESULT", "1"}, {"CODE", "8104010002"}});
  applicant({{"SPECGRP", "401"}, {"TPRESULT", "1"}, {"ZC_FILENO", "20240007"}});
  applicant({{"SPECGRP", "401"}, {"TPRESULT", "2"}});
  applicant({{"SPECGRP", "301"}, {"TPRESULT", "1"}});
  auto f = open("ZC_FILE");
  confirm(*f, "初级", "西郊区初级评委会");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  ASSERT_EQ(handOvers.size(), 1u);
  const ZcFileHandOver& h = handOvers[0];
  EXPECT_EQ(h.count, 2u);
  EXPECT_EQ(h.levelname, "初级  （所有类，按专业顺序）");
  EXPECT_EQ(h.specgrpname, "西郊区初级评委会");
  using Kind = ResultCondition::Kind;
  // The vectors are compared element by element, so the order of the tests is fixed along with
  // their content. Blank carries no value, hence the empty last member.
  EXPECT_EQ(h.condition.tests(), (std::vector<ResultCondition::Test>{
                                     {"LEVEL", Kind::Equals, "03"},
                                     {"SPECGRP", Kind::Equals, "401"},
                                     {"TPRESULT", Kind::Equals, "1"},
                                     {"ZC_FILENO", Kind::Blank, {}}}));
  auto t = table::Table::open(perbase());
  // over(t) ties the condition to an open table. Counting with it again must give the number
  // handed over, or the receiver would work on other people than those announced.
  EXPECT_EQ(t.count(h.condition.over(t)), 2u) << "the condition chooses what was counted";
  EXPECT_TRUE(output.runs().empty()) << "nothing is printed";
  EXPECT_TRUE(f->isVisible());
}

// The same form is confirmed twice with the record changed in between. The second confirm has to
// search the table again: a remembered count of 1 would cause a second hand-over in place of the
// message.
TEST_F(ZhbComboTest, ZcFileAfterDocumentsHandsOverAfresh) {
  const auto a = applicant({{"TPRESULT", "1"}});
  auto f = open("ZC_FILE");
  confirm(*f, "初级", "工程技术初级评委会");
  ASSERT_EQ(handOvers.size(), 1u);
  change(a, {{"ZC_FILENO", "20240001"}});
  confirm(*f, "初级", "工程技术初级评委会");
  EXPECT_EQ(handOvers.size(), 1u);
  EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("该评委会无待下文人员！")});
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统提示"));
}

// printedLevel drops the padding and adds the mode's suffix. PGPY and PSB put one blank before the
// bracket and the other ZHB words two, which print as they stand. The Ylb mode adds nothing.
TEST(ZhbModeTest, TheLevelTextOfEachMode) {
  auto level = [](const char* word) {
    return ResultDialogMode::of(ResultDialogMode::Member::Zhb, word)->printedLevel("初级    ");
  };
  EXPECT_EQ(level("PGPY"), "初级 （破格类）");
  EXPECT_EQ(level("PSB"), "初级 （所有类，按材料袋号顺序）");
  EXPECT_EQ(level("PS"), "初级  （所有类，按专业顺序）");
  EXPECT_EQ(level("ZC_PRINT"), "初级  （所有类，按专业顺序）");
  EXPECT_EQ(level("ZC_FILE"), "初级  （所有类，按专业顺序）");
  EXPECT_EQ(ResultDialogMode::of(ResultDialogMode::Member::Ylb, "")->printedLevel("初级 "), "初级");
  EXPECT_TRUE(ResultDialogMode::of(ResultDialogMode::Member::Zhb, "ZC_FILE")->juniorOnly());
  EXPECT_FALSE(ResultDialogMode::of(ResultDialogMode::Member::Zhb, "ZC_PRINT")->juniorOnly());
}

}  // namespace
}  // namespace lanshan::evaluation

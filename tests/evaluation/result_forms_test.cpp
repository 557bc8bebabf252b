// DB_COMBO and PGPY_COMBO with their navigators, as an operator uses them:
// the choice and its refusals, the navigator opened with the count, the
// navigators' controls, and the two printed lists read back from PDF.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "evaluation/db_combo.h"
#include "evaluation/evaluation_fixture.h"
#include "evaluation/pgpy_combo.h"
#include "evaluation/result_lists.h"
#include "evaluation/result_navigator.h"
#include "ui/tick_editor.h"

namespace lanshan::evaluation {
namespace {

// Operates the two dialogs through their widgets and checks messages, stored fields and printed
// output. A test opens a combo, chooses a level and a committee and clicks cmdOk; the combo then
// refuses with a message, opens a navigator or prints. A navigator would wait in a modal loop, so
// onNavigator must be called before the click to put a function in its place. Some values seen
// inside that function are kept in locals and checked after the click returns.
class ResultFormsTest : public testing::EvaluationTest {
 protected:
  template <class Combo>
  std::unique_ptr<Combo> open(const char* word) {
    const auto mode = Combo::modeOf(word);
    EXPECT_TRUE(mode.has_value()) << word;
    auto f = std::make_unique<Combo>(ctx, *mode);
    // The form has to be the active window, because QApplication::focusWidget gives null when no
    // window of the application has the focus.
    showActive(f.get());
    return f;
  }
  // Runs `operate` on each navigator the dialog opens, in place of its loop.
  void onNavigator(std::function<void(ResultNavigator&)> operate) {
    // The lambda holds its own copy of operate, so it goes on serving navigators opened after this
    // call has returned.
    ctx.forms().runModal = [this, operate](QDialog& d) {
      auto* nav = qobject_cast<ResultNavigator*>(&d);
      EXPECT_NE(nav, nullptr);
      if (!nav) return 0;
      // Recorded even when operate is null, so a test can pass nullptr just to see whether a
      // navigator was opened.
      opened.push_back(nav->objectName());
      nav->show();
      // Lets Qt handle the pending show events before the controls are used.
      QApplication::processEvents();
      if (operate) operate(*nav);
      return 0;
    };
  }
  static QString box(QWidget* form, const char* name) {
    return child<QLineEdit>(form, name)->text();
  }
  static QString totalOf(QWidget* form) { return child<QLabel>(form, "TOTAL")->text(); }
  // Opens `Combo` with `word` and prints the list of the junior engineering
  // committee to the PDF file `pdf`, as the operator chooses it; the form
  // stays open.
  template <class Combo>
  std::unique_ptr<Combo> printJunior(const char* word, const std::string& pdf) {
    printer = pdfPrinter(pdf);
    auto f = open<Combo>(word);
    // The form gets a plain pointer and stays open after this function returns, so the printer is
    // owned by the fixture and not by a local.
    f->setPrinter(printer.get());
    chooseCommittee(f.get(), "初级", "工程技术初级评委会");
    click(f.get(), "cmdOk");
    return f;
  }

  // Object names of the navigators opened so far, in order.
  QStringList opened;
  std::unique_ptr<QPrinter> printer;
};

TEST_F(ResultFormsTest, AnIncompleteChoiceIsRefused) {
  auto f = open<DbCombo>("INPUT");
  EXPECT_EQ(f->objectName(), "DB_COMBO");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("水平能力测试对象选择条件(测试结果维护)"));
  // Entering the committee box before a level is chosen puts the reason on the first line of
  // MESSAGE and sends the focus back to LEVEL.
  enter(child<QComboBox>(f.get(), "SPECGRP"));
  EXPECT_EQ(child<QPlainTextEdit>(f.get(), "MESSAGE")->toPlainText().section('\n', 0, 0),
            QStringLiteral("申报级别没有选择，请先选择！"));
  EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(f.get(), "LEVEL"));
  click(f.get(), "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text, QStringLiteral("条件信息不完整，请重新选择！"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统提示"));
  EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
}

TEST_F(ResultFormsTest, EnteringTheLevelAgainAsksForTheCommitteeAgain) {
  applicant({{"NOEDUC", "01"}});
  onNavigator(nullptr);
  auto f = open<DbCombo>("CHECK");
  chooseCommittee(f.get(), "初级", "工程技术初级评委会");
  // Choosing a level drops the committee, even when it is the same level as before. The click
  // below then finds the choice incomplete, although an applicant matches.
  choose(f.get(), "LEVEL", "初级");
  click(f.get(), "cmdOk");
  EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("条件信息不完整，请重新选择！")});
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ResultFormsTest, NobodyToMaintainIsSaidAndTheChoiceStays) {
  // NOEDUC 00 fails the condition of DB_COMBO, so the count is zero although level and committee
  // fit.
  applicant({{"NOEDUC", "00"}});
  onNavigator(nullptr);
  auto f = open<DbCombo>("INPUT");
  chooseCommittee(f.get(), "初级", "工程技术初级评委会");
  click(f.get(), "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("该评委会该申报级别无经编号的水平能力测试对象！"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_TRUE(opened.isEmpty());
  // The committee survives the refusal, so the second click needs no new choice and finds the
  // applicant added in between.
  EXPECT_EQ(f->committeeCode(), "301");
  applicant({{"NOEDUC", "01"}});
  click(f.get(), "cmdOk");
  EXPECT_EQ(opened, QStringList{"DBINPUT"}) << "a further 确认 counts afresh";
}

TEST_F(ResultFormsTest, TheNavigatorShowsTheCountAndTheApplicant) {
  applicant({{"NOEDUC", "01"}, {"CODE", "8103010007"}, {"NAME", "甲"}, {"DSPEC", "101"}});
  applicant({{"NOEDUC", "01"}, {"NAME", "乙"}, {"DSPEC", "999"}});
  // Committee 302 lies outside the choice of 301, so the total is 2 and not 3.
  applicant({{"NOEDUC", "01"}, {"NAME", "丙"}, {"SPECGRP", "302"}});
  QString total, code, specialty, name2, specialty2;
  bool backEnabled = true;
  onNavigator([&](ResultNavigator& n) {
    total = totalOf(&n);
    code = box(&n, "CODE");
    specialty = box(&n, "DSPEC");
    backEnabled = n.previousButton()->isEnabled();
    click(&n, "cmdNext");
    name2 = box(&n, "NAME");
    specialty2 = box(&n, "DSPEC");
    EXPECT_EQ(box(&n, "SERIALNO"), "2");
    EXPECT_TRUE(n.previousButton()->isEnabled());
    // The second step from the first of two applicants goes past the end.
    click(&n, "cmdNext");
    EXPECT_FALSE(n.isVisible()) << "past the last applicant the navigator closes";
  });
  auto f = open<DbCombo>("INPUT");
  chooseCommittee(f.get(), "初级", "工程技术初级评委会");
  click(f.get(), "cmdOk");
  ASSERT_EQ(opened, QStringList{"DBINPUT"});
  EXPECT_EQ(total, "/ 2");
  EXPECT_EQ(code, "8103010007");
  EXPECT_EQ(specialty, QStringLiteral("机械工程"));
  EXPECT_FALSE(backEnabled);
  EXPECT_EQ(name2, QStringLiteral("乙"));
  EXPECT_EQ(specialty2, "") << "a specialty missing from SPEFIELD.DBF shows empty";
}

TEST_F(ResultFormsTest, MaintenanceByTheOptionsSavesOnLeaving) {
  const auto a = applicant({{"NOEDUC", "01"}});
  // Already audited by 202, so its options must be disabled and leaving it must write nothing.
  const auto b = applicant({{"NOEDUC", "01"}, {"DBRESULT", "2026"}, {"DBCHECK", "202"}});
  // Both start at the opposite of what is expected, so the checks below fail if the navigator
  // never runs.
  bool lockedEnabled = true, lockedTicked = false;
  onNavigator([&](ResultNavigator& n) {
    auto* failed = child<QRadioButton>(&n, "DBRESULT2");
    // A blank result ticks neither option.
    EXPECT_FALSE(child<QRadioButton>(&n, "DBRESULT1")->isChecked());
    EXPECT_FALSE(failed->isChecked());
    QTest::mouseClick(failed, Qt::LeftButton);
    // Stepping on saves the choice: F goes into DBRESULT and the operator 101 into DBINPUT.
    click(&n, "cmdNext");
    lockedEnabled = child<QRadioButton>(&n, "DBRESULT1")->isEnabled();
    lockedTicked = child<ui::TickEditor>(&n, "AUDITED")->isChecked();
    click(&n, "cmdQuit");
  });
  auto f = open<DbCombo>("INPUT");
  chooseCommittee(f.get(), "初级", "工程技术初级评委会");
  click(f.get(), "cmdOk");
  EXPECT_EQ(field(a, "DBRESULT"), "F");
  EXPECT_EQ(field(a, "DBINPUT"), "101");
  EXPECT_FALSE(lockedEnabled);
  EXPECT_TRUE(lockedTicked);
  EXPECT_EQ(field(b, "DBINPUT"), "");
}

TEST_F(ResultFormsTest, TheAuditButtonCaption) {
  const auto a = applicant({{"CLASS", "04"}, {"PGRESULT", "1"}});
  QStringList captions;
  onNavigator([&](ResultNavigator& n) {
    EXPECT_EQ(n.objectName(), "PGCHECK");
    // In the audit form the options only show the result; the button is what changes the record.
    EXPECT_FALSE(child<QRadioButton>(&n, "PGRESULT1")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(&n, "PGRESULT1")->isChecked());
    captions << n.auditButton()->text();
    click(&n, "cmdCheck");
    captions << n.auditButton()->text();
    EXPECT_TRUE(child<ui::TickEditor>(&n, "AUDITED")->isChecked());
    click(&n, "cmdQuit");
  });
  auto f = open<PgpyCombo>("CHECK");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("破格评议人员选择条件(投票结果审核)"));
  chooseCommittee(f.get(), "初级", "工程技术初级评委会");
  click(f.get(), "cmdOk");
  // The caption names what the next click will do: confirm while the result is unaudited, clear
  // once it is audited.
  EXPECT_EQ(captions, (QStringList{QStringLiteral("审核确认"), QStringLiteral("消除审核")}));
  EXPECT_EQ(field(a, "PGCHECK"), "101");
}

TEST_F(ResultFormsTest, ReviewMaintenanceShowsTheBagNumber) {
  initialCommittee("401", "西郊区工程初评委");
  // 401 is an initial committee, so PGPY_COMBO demands a number here. The form shows its last four
  // digits, 0012 for 8104010012.
  const auto a = applicant({{"CLASS", "04"}, {"SPECGRP", "401"}, {"CODE", "8104010012"}});
  applicant({{"CLASS", "04"}, {"SPECGRP", "401"}, {"CODE", ""}});  // unnumbered: left out
  QString bag, total;
  onNavigator([&](ResultNavigator& n) {
    bag = box(&n, "BAGNO");
    total = totalOf(&n);
    QTest::mouseClick(child<QRadioButton>(&n, "PGRESULT2"), Qt::LeftButton);
    click(&n, "cmdQuit");
  });
  auto f = open<PgpyCombo>("INPUT");
  chooseCommittee(f.get(), "初级", "西郊区工程初评委");
  click(f.get(), "cmdOk");
  EXPECT_EQ(opened, QStringList{"PGINPUT"});
  EXPECT_EQ(bag, "0012");
  EXPECT_EQ(total, "/ 1");
  EXPECT_EQ(field(a, "PGRESULT"), "2");
  EXPECT_EQ(field(a, "PGINPUT"), "101");
}

TEST_F(ResultFormsTest, TheObjectListPrintsItsRowsInLevelAndSpecialtyOrder) {
  // Added ahead of specialty 101, so that the expected order 101, 103, 716 differs from the record
  // order.
  applicant({{"NOEDUC", "01"}, {"CODE", "8103010002"}, {"NAME", "乙"}, {"DSPEC", "103"}});
  applicant({{"NOEDUC", "01"}, {"CODE", "8103010001"}, {"NAME", "甲"}, {"DSPEC", "101"}});
  // Left out by NOEDUC 00, which is why the total reads 3 and this number must be missing from the
  // PDF.
  applicant({{"NOEDUC", "00"}, {"CODE", "8103010003"}, {"NAME", "丙"}, {"DSPEC", "101"}});
  // DSPEC1 is stored as 1物理 and has to come out as 物理(高中), both in the work table and on paper.
  // The applicant has no CODE and is listed all the same, because 301 is not an initial committee.
  applicant(
      {{"NOEDUC", "01"}, {"NAME", "丁"}, {"DSPEC", "716"}, {"DSPEC1", "1物理"}, {"NPROFF", "149"}});
  auto f = printJunior<DbCombo>("PRINT", "dbmd.pdf");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  EXPECT_EQ(interaction.printDialogs(), 1);
  const auto rows = records(print(ResultLists::kObjectList));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(text::trim(rows[0].text("NAME")), "甲");
  EXPECT_EQ(text::trim(rows[1].text("NAME")), "乙");
  EXPECT_EQ(text::trim(rows[2].text("DSPEC1")), "物理(高中)");
  const QString pdf = printed("dbmd.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("水平能力测试对象名单"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("申报级别：初级")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("评委会：工程技术初级评委会")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：3 人")));
  // indexOf gives -1 for missing text. Once first is known to be 0 or more, second being greater
  // proves that the other number is printed too.
  const int first = pdf.indexOf("8103010001"), second = pdf.indexOf("8103010002");
  EXPECT_GE(first, 0);
  EXPECT_GT(second, first);
  EXPECT_FALSE(pdf.contains("8103010003"));
  EXPECT_TRUE(pdf.contains(QStringLiteral("机械工程")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("物理(高中)")));
  EXPECT_TRUE(f->isVisible());
}

TEST_F(ResultFormsTest, TheBallotPrintsBagNumbersAndNamesInRecordOrder) {
  // The bag numbers run 0009, none, 0001 in record order, so a list sorted by number would fail
  // the checks below.
  applicant({{"CLASS", "04"}, {"CODE", "8103010009"}, {"NAME", "赵"}, {"PGRESULT", "2"}});
  // CLASS 01 does not meet the condition, so this name must not appear on the ballot.
  applicant({{"CLASS", "01"}, {"CODE", "8103010005"}, {"NAME", "钱"}});
  applicant({{"CLASS", "04"}, {"CODE", ""}, {"NAME", "孙"}});
  applicant({{"CLASS", "04"}, {"CODE", "8103010001"}, {"NAME", "李"}});
  auto f = printJunior<PgpyCombo>("PRINTT", "pgpy.pdf");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  const auto rows = records(print(ResultLists::kBallot));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].text("BAGNO"), "0009");
  EXPECT_EQ(rows[1].text("BAGNO"), "") << "a junior committee lists unnumbered applicants";
  EXPECT_EQ(rows[2].text("BAGNO"), "0001");
  const QString pdf = printed("pgpy.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("破格评议投票表"))) << pdf.toStdString();
  const int zhao = pdf.indexOf(QStringLiteral("赵")), sun = pdf.indexOf(QStringLiteral("孙")),
            li = pdf.indexOf(QStringLiteral("李"));
  EXPECT_GE(zhao, 0);
  EXPECT_GT(sun, zhao);
  EXPECT_GT(li, sun);
  EXPECT_FALSE(pdf.contains(QStringLiteral("钱")));
  EXPECT_TRUE(pdf.contains("0009"));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：3 人"))) << pdf.toStdString();
}

TEST_F(ResultFormsTest, NobodyToPrintTouchesNoWorkTable) {
  // Committee 302, so the choice of 301 finds nobody.
  applicant({{"CLASS", "04"}, {"SPECGRP", "302"}});
  // The whole file is kept for comparison, since a row count alone would not show that the table
  // had been emptied and filled again.
  const std::string before = bytes(print(ResultLists::kBallot));
  auto f = printJunior<PgpyCombo>("PRINTT", "none.pdf");
  EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("该评委会该申报级别无破格评议人员！")});
  EXPECT_EQ(interaction.printDialogs(), 0);
  EXPECT_EQ(bytes(print(ResultLists::kBallot)), before);
  EXPECT_FALSE(std::filesystem::exists(inst.root() / "none.pdf"));
}

TEST_F(ResultFormsTest, AWorkTableHeldByAnotherOperatorIsSaid) {
  applicant({{"NOEDUC", "01"}});
  // Kept open to the end of the test, so the combo finds the work table in use when cmdOk is
  // clicked. The refusal has to come before the printer dialog and leave the table as it was.
  const auto other = table::Table::open(print(ResultLists::kObjectList));
  const std::string before = bytes(print(ResultLists::kObjectList));
  auto f = open<DbCombo>("PRINT");
  chooseCommittee(f.get(), "初级", "工程技术初级评委会");
  click(f.get(), "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("打印工作表DBMD.DBF正由其他用户使用，请稍后再打印！"));
  EXPECT_EQ(interaction.printDialogs(), 0);
  EXPECT_EQ(bytes(print(ResultLists::kObjectList)), before);
}

TEST_F(ResultFormsTest, AWorkTableTheInstallationLacksIsMadeAnew) {
  applicant({{"CLASS", "04"}, {"CODE", "8103010003"}, {"NAME", "赵"}});
  // Printing has to create the table itself and fill it, without a message to the operator.
  std::filesystem::remove(print(ResultLists::kBallot));
  auto f = printJunior<PgpyCombo>("PRINTT", "made.pdf");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  const auto rows = records(print(ResultLists::kBallot));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text("BAGNO"), "0003");
  EXPECT_TRUE(printed("made.pdf").contains(QStringLiteral("赵")));
}

TEST_F(ResultFormsTest, CancellingThePrinterDialogKeepsTheRows) {
  applicant({{"CLASS", "04"}, {"NAME", "赵"}});
  // The rows are written before the printer dialog is answered, so declining it leaves them in the
  // work table and only the PDF is missing.
  interaction.confirmPrinting(false);
  auto f = printJunior<PgpyCombo>("PRINTT", "cancelled.pdf");
  EXPECT_EQ(interaction.printDialogs(), 1);
  EXPECT_EQ(records(print(ResultLists::kBallot)).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(inst.root() / "cancelled.pdf"));
}

TEST_F(ResultFormsTest, QuitSwitchesTheMenuBarOn) {
  auto f = open<PgpyCombo>("INPUT");
  click(f.get(), "cmdQuit");
  EXPECT_FALSE(f->isVisible());
  // The last entry is the one that counts: leaving the form must end with the menu bar switched
  // on.
  ASSERT_FALSE(menu.empty());
  EXPECT_TRUE(menu.back());
}

}  // namespace
}  // namespace lanshan::evaluation

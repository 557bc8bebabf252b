// The issuing forms driven as a clerk would, over a kit installation: the
// road from TOPRN through ENDDATE, FDATE, FILENO and ZSSTART; FWSELECT's
// choices; FWCMPY's department and hint panel; FWLIST through FDATE,
// DGFILENO and ZSSTART; DGFILENO's refusals. Each dialog of a run is
// answered where it opens.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "documents/date_dialog.h"
#include "documents/dgfileno.h"
#include "documents/evaluation_dates.h"
#include "documents/fwcmpy.h"
#include "documents/fwlist.h"
#include "documents/fwselect.h"
#include "documents/passed_applicant_road.h"
#include "documents/toprn.h"
#include "issue_fixture.h"
#include "support/qt_app.h"
#include "ui/code_list_editor.h"
#include "ui/multi_select_list.h"
#include "ui/option_editor.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::documents {
namespace {

using data::TableCatalogue;
using testing::Applicant;
using testing::Recognised;

// Types through key events, so validators and edit handlers react as they would to a clerk;
// setText would bypass the validator and not emit textEdited.
void retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// Runs the forms without a real modal loop. IssueFixture is a base class, so state and inst exist
// before ctx_ is built from them. Tests put an answer under a dialog's object name, start a form,
// and then compare opened_, the messages in ui_ and the table rows.
class IssueForms : public ::testing::Test, protected testing::IssueFixture {
 protected:
  using Answer = std::function<void(QDialog&)>;

  IssueForms() {
    lanshan::testing::qtApp();
    // Replaces the modal call: the name is noted, the matching answer works the dialog's buttons,
    // and the result they left is returned. A dialog without an answer returns its initial result,
    // which the caller sees as a cancel. Answers may open further dialogs, which pass through here
    // in turn.
    ctx_.forms().runModal = [this](QDialog& d) {
      opened_.push_back(d.objectName());
      auto it = answers_.find(d.objectName());
      if (it != answers_.end()) it->second(d);
      return d.result();
    };
  }
  // The button must exist under that object name, as the pointer is used directly. Clicking a
  // disabled button does nothing in Qt.
  static void click(QDialog& d, const char* button) { d.findChild<QPushButton*>(button)->click(); }
  // Only for dialogs derived from DateDialog, because the cast is not checked at run time.
  // Impossible dates can be entered here on purpose.
  static void typeDate(QDialog& d, const QString& y, const QString& m, const QString& day) {
    auto* date = static_cast<DateDialog&>(d).dateField();
    date->year()->setText(y);
    date->month()->setText(m);
    date->day()->setText(day);
  }
  // The usual answers: today's dates, the proposed numbers and serial.
  void answerAll() {
    // All five entries are overwritten, so call this first and assign a test's own answer
    // afterwards.
    answers_["ENDDATE"] = [](QDialog& d) { click(d, "cmdOk"); };
    answers_["FDATE"] = [](QDialog& d) { click(d, "cmdOk"); };
    answers_["FILENO"] = [](QDialog& d) { click(d, "cmdOk"); };
    answers_["DGFILENO"] = [](QDialog& d) { click(d, "cmdOk"); };
    answers_["ZSSTART"] = [](QDialog& d) { click(d, "cmdOk"); };
  }
  // The last two texts appear in the TOPRN caption, and the committee is passed both inside the
  // condition and on its own.
  ToprnHandOver handOver(const std::string& committee = "401") {
    return {condition(committee), committee, "初级  （所有类，按专业顺序）", "东城区工程初评会"};
  }

  ui::ScriptedInteraction ui_;
  ui::Context ctx_{state, inst.places(), ui_};
  std::map<QString, Answer> answers_;
  // Holds object names in order of opening, repeats included, so a dialog that is asked again
  // shows up twice.
  QStringList opened_;
  // A fixed day keeps the signing date 20261227 and the certificate year 2026 the same whenever
  // the tests run.
  const text::Date today_{2026, 12, 27};
};

TEST_F(IssueForms, ToprnConfirmIsEnabledOnlyWhileARowIsChosen) {
  add(Applicant{"1014010001", "甲", "110101199001010011"});
  add(Applicant{"2014010001", "乙", "110101199001010021"});
  Toprn form(ctx_, handOver());
  form.show();
  EXPECT_EQ(form.objectName(), "TOPRN");
  EXPECT_EQ(form.windowTitle(), "审定下文人员选择(初级  （所有类，按专业顺序） , 东城区工程初评会)");
  // The counter shows chosen rows over all rows.
  EXPECT_EQ(form.selection()->counter()->text(), "0/2");
  EXPECT_EQ(form.selection()->list()->item(0)->text(), "  1    1014010001    甲");
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  form.selection()->list()->item(1)->setSelected(true);
  EXPECT_TRUE(form.confirmButton()->isEnabled());
  EXPECT_EQ(form.selection()->counter()->text(), "1/2");
  form.selection()->list()->item(1)->setSelected(false);
  EXPECT_FALSE(form.confirmButton()->isEnabled()) << "un-choosing every row disables it again";
}

TEST_F(IssueForms, ToprnRunIssuesAndKeepsTheEvaluationDate) {
  const auto a = add(Applicant{"1014010001", "甲", "110101199001010011"});
  const auto b = add(Applicant{"2014010001", "乙", "110101199001010021"});
  answerAll();
  int refusedOnce = 0;
  // The first date is refused while the same dialog stays open, so ENDDATE appears only once in
  // opened_. The result is read between the two clicks, since the second click accepts the dialog
  // and would hide the refusal.
  answers_["ENDDATE"] = [&](QDialog& d) {
    typeDate(d, "2002", "06", "01");
    click(d, "cmdOk");  // refused, the dialog stays
    refusedOnce = d.result() == QDialog::Accepted ? 0 : 1;
    typeDate(d, "2026", "11", "05");
    click(d, "cmdOk");
  };
  {
    Toprn form(ctx_, handOver());
    form.setToday(today_);
    form.selection()->chooseAll();
    // This click runs the whole chain of dialogs before it returns, so the results can be checked
    // straight after the block.
    form.confirmButton()->click();
  }
  EXPECT_EQ(opened_, (QStringList{"ENDDATE", "FDATE", "FILENO", "ZSSTART"}));
  EXPECT_EQ(refusedOnce, 1);
  EXPECT_EQ(ui_.texts(), (QStringList{"输入的日期有误，请重新输入！",
                                      "将要使用文号：20260001--20260002，请作好记录！"}))
      << "no question with an empty SETFILE.DBF";
  EXPECT_EQ(EvaluationDates(inst.places(), state.folders).of("401"), (text::Date{2026, 11, 5}));
  EXPECT_EQ(field(TableCatalogue::kPerbase, a, "ZC_FILENO"), "20260001");
  EXPECT_EQ(field(TableCatalogue::kPerbase, b, "ZC_FILENO"), "20260002");
  EXPECT_EQ(field(TableCatalogue::kPerbase, a, "ZC_FDATE"), "20261227");
  // Made up of A, 810, the year 2026, the level digit 3 and the serial 00001.
  EXPECT_EQ(field(TableCatalogue::kPerbase, a, "ZC_MID"), "A8102026300001");
  // Two people took 20260001 and 20260002, which leaves 20260003 as the next free number.
  EXPECT_EQ(counter(), "20260003");

  // A second run of the committee is not asked for its date again.
  add(Applicant{"1014010002", "丙", "110101199001010031"});
  // Both logs are emptied so that the checks below see the second run alone.
  opened_.clear();
  ui_.clear();
  // One row in this table is what brings up the closing question about printing; the first run had
  // none and ended without it.
  auto setfile = open(TableCatalogue::kSetfile);
  auto row = setfile.blank();
  row.setText("TITLE", "青职任");
  setfile.append(row);
  {
    Toprn form(ctx_, handOver());
    form.setToday(today_);
    form.selection()->chooseAll();
    form.confirmButton()->click();
  }
  // ENDDATE is absent because the first run stored a date for 401.
  EXPECT_EQ(opened_, (QStringList{"FDATE", "FILENO", "ZSSTART"}));
  ASSERT_EQ(ui_.messages().size(), 2u);
  EXPECT_EQ(ui_.messages()[1].text, "发文完毕，可打印文件与证书。");
  EXPECT_EQ(ui_.messages()[1].title, "文件打印");
  EXPECT_EQ(ui_.messages()[1].buttons, ui::Buttons::YesNo);
}

TEST_F(IssueForms, ToprnCancelledRunKeepsTheNewDateRowAndWritesNothingElse) {
  const auto a = add(Applicant{"1014010001", "甲", "110101199001010011"});
  answerAll();
  int blankSigning = 0;
  answers_["FDATE"] = [&](QDialog& d) {
    // Only the first signing dialog gets the impossible day. It closes, and a new FDATE opens with
    // its proposed date, which is accepted; this differs from ENDDATE, which stays open after a
    // refusal.
    if (blankSigning++ == 0) typeDate(d, "2026", "02", "30");  // no such day: asked again
    click(d, "cmdOk");
  };
  // By this point the evaluation date has been stored, so cancelling here leaves that row in place
  // while numbers and counter stay as they were.
  answers_["FILENO"] = [](QDialog& d) { click(d, "cmdCancel"); };
  {
    Toprn form(ctx_, handOver());
    form.setToday(today_);
    form.selection()->chooseAll();
    form.confirmButton()->click();
  }
  EXPECT_EQ(opened_, (QStringList{"ENDDATE", "FDATE", "FDATE", "FILENO"}));
  EXPECT_EQ(ui_.texts(), (QStringList{"日期错误!"}));
  EXPECT_TRUE(EvaluationDates(inst.places(), state.folders).of("401")) << "the date row stays";
  EXPECT_EQ(field(TableCatalogue::kPerbase, a, "ZC_FILENO"), "");
  EXPECT_EQ(counter(), "20260001");
}

// Committee 302 differs from 401 in that its date is not kept. Cancelling at FILENO leaves the
// applicant without a number, so the second run finds the same person to choose.
TEST_F(IssueForms, TestAndAssessmentCommitteeIsAskedEveryRunAndStoresNoDate) {
  add(Applicant{"1024010001", "甲", "110101199001010011", "设计院", "310", "302"});
  answerAll();
  answers_["FILENO"] = [](QDialog& d) { click(d, "cmdCancel"); };
  for (int run = 0; run < 2; ++run) {
    Toprn form(ctx_, handOver("302"));
    form.setToday(today_);
    form.selection()->chooseAll();
    form.confirmButton()->click();
  }
  EXPECT_EQ(opened_.count("ENDDATE"), 2);
  EXPECT_FALSE(EvaluationDates(inst.places(), state.folders).of("302"));
}

TEST_F(IssueForms, ToprnChangedMeanwhileIssuesNothing) {
  const auto a = add(Applicant{"1014010001", "甲", "110101199001010011"});
  answerAll();
  // ZSSTART is the last dialog, so the row changes after the list was read and just before
  // anything is written. The run must compare the rows again at that point and refuse as a whole,
  // leaving the counter unmoved.
  answers_["ZSSTART"] = [&](QDialog& d) {
    auto t = open(TableCatalogue::kPerbase);
    auto r = t.read(a);
    r.setText("COMPANY", "另一单位");  // another operator meanwhile
    t.write(r);
    click(d, "cmdOk");
  };
  {
    Toprn form(ctx_, handOver());
    form.setToday(today_);
    form.selection()->chooseAll();
    form.confirmButton()->click();
  }
  ASSERT_FALSE(ui_.messages().empty());
  EXPECT_EQ(ui_.messages().back().text, "所选人员中有人已被修改或已下文，本次未发文，请重新选择！");
  EXPECT_EQ(ui_.messages().back().title, "系统提示");
  EXPECT_EQ(field(TableCatalogue::kPerbase, a, "ZC_FILENO"), "");
  EXPECT_EQ(counter(), "20260001");
}

TEST_F(IssueForms, TheResultsDialogsHandOverOpensToprnOverIt) {
  add(Applicant{"1014010001", "甲", "110101199001010011"});
  add(Applicant{"", "乙", "110101199001010021"});
  add(Applicant{"1014020001", "丙", "110101199001010031", "设计院", "301", "402"});
  QString caption;
  // Starts at -1 so that a TOPRN which never opened cannot pass for an empty list.
  int rows = -1;
  answers_["TOPRN"] = [&](QDialog& d) {
    auto& list = static_cast<Toprn&>(d);
    caption = list.windowTitle();
    rows = static_cast<int>(list.selection()->size());
    d.findChild<QPushButton*>("cmdQuit")->click();
  };
  QWidget dialog;
  PassedApplicantRoad::receive(ctx_, {condition("401"), 2, "初级  （所有类，按专业顺序）", "东城区工程初评会"},
                               &dialog);
  EXPECT_EQ(opened_, (QStringList{"TOPRN"}));
  EXPECT_EQ(caption, "审定下文人员选择(初级  （所有类，按专业顺序） , 东城区工程初评会)");
  // The person with an empty code counts, while the one of committee 402 is left out by the
  // condition.
  EXPECT_EQ(rows, 2) << "the committee's passed applicants, unnumbered ones too";
  EXPECT_EQ(ToprnHandOver::committeeOf(condition("401")), "401");
}

// Option 1 hands over to the callback without a message. Options 2 to 4 find no recognised persons
// in the fresh tables and say so, and option 5 only reports that it is not in use.
TEST_F(IssueForms, FwselectChoices) {
  QWidget window;
  int passed = 0;
  const struct {
    const char* option;
    QStringList texts;
    int passedCalls;
  } cases[] = {
      {"1", {}, 1},
      {"2", {"系统内未发现待下文认定的毕业生"}, 0},
      {"3", {"系统内未发现待下文认定的军转人员"}, 0},
      {"4", {"系统内未发现待下文认定的外地调入人员"}, 0},
      {"5", {"暂未启用"}, 0},
  };
  for (const auto& c : cases) {
    ui_.clear();
    passed = 0;
    // The form closes itself on the choice, so it is created with new under a parent widget, which
    // deletes its children in Qt.
    auto* form = new Fwselect(ctx_, [&] { ++passed; }, &window);
    ctx_.forms().show(form);
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->options()->value(), "1") << "区局评审人员 preselected";
    form->options()->setValue(c.option);
    form->okButton()->click();
    EXPECT_EQ(ui_.texts(), c.texts) << c.option;
    EXPECT_EQ(passed, c.passedCalls) << c.option;
    EXPECT_EQ(ctx_.forms().find("FWSELECT"), nullptr) << "the choice closes first";
  }
  ui_.clear();
  // An empty callback is enough here because option 5 does not call it.
  auto* form = new Fwselect(ctx_, {}, &window);
  form->options()->setValue("5");
  form->okButton()->click();
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].title, " ");
}

TEST_F(IssueForms, RecognitionRoadFromFwselectThroughFwcmpyAndFwlist) {
  addDepartment("810001", "青禾设计院");
  addDepartment("810002", "青禾医院");
  // The damaged code is repaired to 81000224, which is the department 810002 followed by the class
  // 2 and level 4 stored in the same row.
  const auto p1 = add(Recognised{"810002   2", "甲", "110101199001011001", "2", "2025/01/01", "甲会"});
  const auto p2 = add(Recognised{"81000224", "乙", "110101199001011002", "2", "2025/03/01", "甲会"});
  // Already has a document, so department 810001 has nobody waiting and must be missing from the
  // department list.
  add(Recognised{"81000124", "丙", "110101199001011003", "2", "2025/01/01", "甲会", "301", "x", "20250009"});
  QWidget window;
  Fwselect::recognised(ctx_, "2", &window);
  EXPECT_EQ(field(TableCatalogue::kPerb, p1, "CODE"), "81000224") << "repaired on the confirmation";
  // FWCMPY stays open without being modal, so it is fetched from the open forms and not through an
  // answer.
  auto* cmpy = qobject_cast<Fwcmpy*>(ctx_.forms().find("FWCMPY"));
  ASSERT_NE(cmpy, nullptr);
  EXPECT_EQ(cmpy->windowTitle(), "选择待下文人员所在主管部门和认定级别");
  ASSERT_EQ(cmpy->departmentList()->count(), 1) << "810001's only person has a document";
  EXPECT_EQ(cmpy->departmentList()->itemText(0), "810002 青禾医院");
  EXPECT_EQ(cmpy->levelList()->count(), 5);
  EXPECT_EQ(cmpy->levelList()->currentText(), "初级");

  answerAll();
  // Confirming inside this answer opens FDATE, DGFILENO and ZSSTART while FWLIST is still being
  // answered, which is why FWLIST comes first in opened_.
  answers_["FWLIST"] = [&](QDialog& d) {
    auto& list = static_cast<Fwlist&>(d);
    EXPECT_EQ(list.windowTitle(), "初级任职资格认定下文人员选择 ( 军转人员 )");
    list.setToday(today_);
    list.selection()->chooseAll();
    list.confirmButton()->click();
  };
  // Set before the run starts, so that the first number proposed is 20260040.
  setCounter("20260040");
  cmpy->okButton()->click();
  EXPECT_EQ(opened_, (QStringList{"FWLIST", "FDATE", "DGFILENO", "ZSSTART"}));
  EXPECT_EQ(field(TableCatalogue::kPerb, p1, "ZC_FILENO"), "20260040");
  // The two evaluation dates differ, 2025/01/01 and 2025/03/01, so each group takes its own number
  // and the counter ends at 20260042.
  EXPECT_EQ(field(TableCatalogue::kPerb, p2, "ZC_FILENO"), "20260041") << "another evaluation group";
  EXPECT_EQ(field(TableCatalogue::kPerb, p1, "ZC_FDATE"), "20261227");
  EXPECT_EQ(field(TableCatalogue::kPerb, p1, "ZC_MID"), "A8102026300001");
  EXPECT_EQ(counter(), "20260042");
  EXPECT_EQ(ui_.texts(), (QStringList{"已使用文号：20260040--20260041"}));

  // The department is emptied while the form stays open.
  ui_.clear();
  opened_.clear();
  // Both people now have numbers, so the same choice gives a hint and a bell instead of opening
  // FWLIST.
  cmpy->okButton()->click();
  EXPECT_TRUE(opened_.isEmpty());
  EXPECT_EQ(cmpy->hintPanel()->toPlainText(), "[ 青禾医院 ] 没有待下文认定初级任职资格的军转人员!");
  EXPECT_EQ(ui_.bells(), 1);
  EXPECT_TRUE(cmpy->isVisible());
  // FWCMPY is still open at this point and is closed before window goes out of scope.
  ctx_.forms().closeAll();
}

TEST_F(IssueForms, FwcmpyGraduatesLevelListFromTheThirdRow) {
  addDepartment("810001", "青禾设计院");
  add(Recognised{"81000114", "甲", "110101199001011001", "1"});
  Fwcmpy form(ctx_, "1", {{1, "810001", "青禾设计院"}});
  // Class 2 is offered five levels; starting from the third leaves three for class 1, with 中级 at
  // the top.
  EXPECT_EQ(form.levelList()->count(), 3);
  EXPECT_EQ(form.levelList()->itemText(0), "中级");
  EXPECT_EQ(form.levelList()->currentText(), "初级");
}

// An impossible signing date stops this road after one message, whereas TOPRN asks for the date
// again.
TEST_F(IssueForms, FwlistEmptySigningDateEndsTheRun) {
  addDepartment("810001", "青禾设计院");
  const auto p = add(Recognised{"81000114", "甲", "110101199001011001", "1"});
  answerAll();
  answers_["FDATE"] = [](QDialog& d) {
    typeDate(d, "2026", "13", "01");
    click(d, "cmdOk");
  };
  Fwlist list(ctx_, "1", "810001");
  list.selection()->chooseAll();
  list.confirmButton()->click();
  EXPECT_EQ(opened_, (QStringList{"FDATE"}));
  EXPECT_EQ(ui_.texts(), (QStringList{"日期错误!"}));
  EXPECT_EQ(field(TableCatalogue::kPerb, p, "ZC_FILENO"), "");
}

TEST_F(IssueForms, DgfilenoRefusesWithTheLabelAndTheBell) {
  Dgfileno form(ctx_, "20260005");
  // The form has to be shown first, because a label in a hidden window reports itself as not
  // visible whatever its state.
  form.show();
  EXPECT_EQ(form.windowTitle(), "起始文号设定");
  EXPECT_EQ(form.numberField()->text(), "20260005");
  EXPECT_FALSE(form.errorLabel()->isVisible());
  // The first two lie below the proposed 20260005, and the third has only seven digits. Each
  // refusal keeps the form open and rings once, which makes three bells.
  for (const char* wrong : {"20260004", "19990005", "2026005"}) {
    retype(form.numberField(), wrong);
    form.okButton()->click();
    EXPECT_TRUE(form.errorLabel()->isVisible()) << wrong;
    EXPECT_TRUE(form.isVisible()) << wrong;
  }
  EXPECT_EQ(ui_.bells(), 3);
  // The default button restores the proposed number and also takes the refusal label away.
  QTest::mouseClick(form.defaultButton(), Qt::LeftButton);
  EXPECT_EQ(form.numberField()->text(), "20260005");
  EXPECT_FALSE(form.errorLabel()->isVisible());
  retype(form.numberField(), "20260004");
  form.okButton()->click();
  QTest::mouseClick(form.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(form.filenumber()) << "取消 after a refusal issues nothing";

  Dgfileno again(ctx_, "20260005");
  again.show();
  // Equality is the lower limit: 20260005 itself is accepted although 20260004 was refused.
  again.okButton()->click();
  EXPECT_EQ(again.filenumber(), "20260005") << "the stored next free number itself";
}

}  // namespace
}  // namespace lanshan::documents

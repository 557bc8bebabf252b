// The receipt of recognised persons as a clerk works it: RCVDIR's place and
// its refusals in the window, DGRECEIVE1's two-step decisions, the buttons'
// captions in each state, and PERB.DBF read back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/recognition_tables.h"
#include "data/table_catalogue.h"
#include "recognition/receipt_bar.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::recognition {
namespace {

using data::TableCatalogue;

// Works the receipt dialogs without a user. The onOpen hook looks up a script by the form's object
// name and runs it on the form, so a test must fill onForm before it calls receiveRecognisedBar().
class ReceiptFormsTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  ReceiptFormsTest() {
    state.mycompcode = "810";
    auto sub = TableCatalogue::open(inst.places(), state.folders, TableCatalogue::kSubcomp,
                                    table::Access::Exclusive);
    // With the table emptied and one department added, 810001 is the only code that leads to a
    // department name; other departments' codes count as unknown.
    sub.zap();
    auto r = sub.blank();
    r.setText("CODE", "810001");
    r.setText("NAME", "西郊区教育局");
    sub.append(r);
    ctx.forms().onOpen = [this](QWidget* form) {
      // Noted even when no script is registered for the form, so a test can show from the list
      // which dialogs appeared, in which order, and which did not.
      opened << form->objectName();
      if (auto it = onForm.find(form->objectName()); it != onForm.end()) it->second(form);
    };
  }
  template <class W>
  static W* child(QWidget* form, const char* name) {
    auto* w = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  static void click(QWidget* form, const char* name) {
    auto* b = child<QPushButton>(form, name);
    // A disabled button swallows a simulated click without an error, so its state is asserted
    // first. The ASSERT leaves only this helper; the calling script goes on after a failure.
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static QString caption(QWidget* form, const char* name) {
    return child<QPushButton>(form, name)->text();
  }
  static QString shown(QWidget* form, const char* box) {
    return child<ui::TextEditor>(form, box)->text();
  }
  static QString message(QWidget* form) { return child<QLabel>(form, "lblMessage")->text(); }
  // RCVDIR chooses drive A and confirms.
  void placeAtA() {
    onForm["RCVDIR"] = [](QWidget* f) {
      QTest::mouseClick(f->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
      click(f, "cmdOk");
    };
  }
  // Each person names only the fields that matter to the test; the others keep the values of a
  // blank record. An empty list gives a file with no persons in it.
  void report(const std::vector<std::vector<std::pair<const char*, std::string>>>& persons) {
    auto t = table::Table::create(inst.path("A:\\PERBRT.DBF"), data::RecognitionTables::perb());
    for (const auto& fields : persons) {
      auto r = t.blank();
      for (const auto& [f, v] : fields) r.setText(f, v);
      t.append(r);
    }
  }
  // Opens PERB anew and copies its records out, so a test compares what reached the table and not
  // what the dialog showed.
  std::vector<table::Record> stored() {
    std::vector<table::Record> out;
    TableCatalogue::open(inst.places(), state.folders, TableCatalogue::kPerb)
        .forEach([&](const table::Record& r) { out.push_back(r); });
    return out;
  }

  std::map<QString, std::function<void(QWidget*)>> onForm;
  QStringList opened;
};

TEST_F(ReceiptFormsTest, RcvdirComplainsInItsWindowAndStaysOpen) {
  QStringList texts;
  onForm["RCVDIR"] = [&](QWidget* f) {
    EXPECT_FALSE(child<QPushButton>(f, "cmdOk")->isEnabled()) << "no place chosen yet";
    QTest::mouseClick(f->findChildren<QRadioButton*>().at(1), Qt::LeftButton);  // EMAIL
    click(f, "cmdOk");
    // Has to be read at once, because the next refusal is written to the same label.
    texts << child<QLabel>(f, "lblText")->text();
    // The first confirmation found no report at EMAIL. This puts one without persons in A, so the
    // second confirmation meets the other refusal.
    report({});
    QTest::mouseClick(f->findChildren<QRadioButton*>().at(0), Qt::LeftButton);  // A
    click(f, "cmdOk");
    texts << child<QLabel>(f, "lblText")->text();
    click(f, "cmdCancel");
  };
  receiveRecognisedBar(ctx);
  EXPECT_EQ(texts, (QStringList{"指定的文件夹中不存在上报数据，请更正上报数据所在位置",
                                "上报文件中不存在认定人员的数据，请更正上报数据所在位置"}));
  // One bell for each refusal. That RCVDIR is listed once in opened shows it was not closed and
  // opened again between them.
  EXPECT_EQ(interaction.bells(), 2);
  EXPECT_EQ(opened, QStringList{"RCVDIR"});
  EXPECT_EQ(state.syshelpcode, "001");
}

TEST_F(ReceiptFormsTest, TopLevelPersonsAskFirstAndCancelKeepsThePlaceChoiceOpen) {
  // Characters 4 to 6 of the CODE are blank, so the person belongs to no department below 810.
  report({{{"CODE", "810   13"}, {"ID", "110101199001010012"}, {"NAME", "甲"}}});
  int asked = 0;
  onForm["RCVDIR"] = [&](QWidget* f) {
    QTest::mouseClick(f->findChildren<QRadioButton*>().at(0), Qt::LeftButton);
    // The answer must be queued before the click, since the question is put while the click on
    // cmdOk is being handled.
    interaction.answerNext(ui::Answer::Cancel);
    click(f, "cmdOk");
    // Counted before cmdCancel, so the one question is known to come from the confirmation.
    asked = static_cast<int>(interaction.messages().size());
    EXPECT_TRUE(f->isVisible());
    click(f, "cmdCancel");
  };
  receiveRecognisedBar(ctx);
  ASSERT_EQ(asked, 1);
  EXPECT_EQ(interaction.messages()[0].text,
            "待接收的认定人员数据不是来自下级主管部门，\n\n接收后系统无法下文。请考虑是否接收？");
  EXPECT_EQ(interaction.messages()[0].title, "系统提示");
  EXPECT_EQ(opened, QStringList{"RCVDIR"});
}

TEST_F(ReceiptFormsTest, PersonByPersonInTwoStepsUntilTheEnd) {
  // Three persons with three outcomes: the first can be taken, the second repeats its ID and
  // becomes a duplicate once the first is stored, and the third comes from 810009, which is not in
  // the department table.
  report({{{"CODE", "81000113"}, {"ID", "110101199001010012"}, {"NAME", "王小明"},
           {"CLASS", "1"}, {"EDATE", "2020/05/06"}, {"BIRTHDATE", "1990/01/01"}},
          {{"CODE", "81000113"}, {"ID", "110101199001010012"}, {"NAME", "王小明"}},
          {{"CODE", "81000923"}, {"ID", "110101199203040028"}, {"NAME", "李娜"}, {"CLASS", "2"}}});
  placeAtA();
  onForm["DGRECEIVE1"] = [&](QWidget* f) {
    // The first person: acceptable, with a first recognition's boxes hidden.
    EXPECT_EQ(shown(f, "NAME"), "王小明");
    EXPECT_EQ(shown(f, "BIRTHYEAR"), "1990");
    EXPECT_EQ(shown(f, "DEPARTMENT"), "西郊区教育局");
    EXPECT_EQ(shown(f, "TOTAL"), "  3");
    // Hidden for class 1 although the report fills EDATE; the third person, of class 2, brings the
    // box back.
    EXPECT_FALSE(child<ui::TextEditor>(f, "EDATE")->isVisible());
    EXPECT_EQ(message(f), "该记录可以正常接收。");
    EXPECT_FALSE(child<QPushButton>(f, "cmdEnd")->isEnabled());
    // Accept, take it back, accept again and confirm.
    click(f, "cmdAccept");
    // While a decision is pending the buttons change roles: cmdAccept takes it back, cmdEnd
    // confirms it and cmdRefuse is out of sight.
    EXPECT_EQ(caption(f, "cmdAccept"), "取  消");
    EXPECT_EQ(caption(f, "cmdEnd"), "确  认");
    EXPECT_FALSE(child<QPushButton>(f, "cmdRefuse")->isVisible());
    EXPECT_EQ(message(f), "请按“确认”按钮接收该数据。");
    click(f, "cmdAccept");
    EXPECT_EQ(caption(f, "cmdAccept"), "接  收");
    EXPECT_EQ(caption(f, "cmdEnd"), "结  束");
    EXPECT_FALSE(child<QPushButton>(f, "cmdEnd")->isEnabled());
    // Taking a decision back leaves the message empty; the text of the check is not shown again.
    EXPECT_TRUE(message(f).isEmpty());
    click(f, "cmdAccept");
    // The confirming click stores the person and moves on, so the checks that follow already see
    // the second one.
    click(f, "cmdEnd");
    // The same person again: only refusal is possible.
    EXPECT_EQ(shown(f, "ACCEPTED"), "  1");
    EXPECT_EQ(message(f), "系统中已经存在身份证号完全相同的人员记录");
    EXPECT_FALSE(child<QPushButton>(f, "cmdAccept")->isEnabled());
    click(f, "cmdRefuse");
    EXPECT_EQ(message(f), "请按“确认”按钮拒绝接收该数据。");
    click(f, "cmdEnd");
    // A department not below this installation.
    EXPECT_EQ(message(f), "该记录的部门代码不正确，系统将拒绝接收。");
    EXPECT_TRUE(shown(f, "DEPARTMENT").isEmpty());
    EXPECT_TRUE(child<ui::TextEditor>(f, "EDATE")->isVisible());
    click(f, "cmdRefuse");
    click(f, "cmdEnd");
    // With nobody left, cmdEnd is the only button still usable. One accepted and two refused make
    // up the total of 3.
    EXPECT_EQ(message(f), "接收完毕，请按“结束”键");
    EXPECT_EQ(shown(f, "REFUSED"), "  2");
    EXPECT_FALSE(child<QPushButton>(f, "cmdAccept")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(f, "cmdRefuse")->isEnabled());
    click(f, "cmdEnd");
  };
  receiveRecognisedBar(ctx);
  EXPECT_EQ(opened, (QStringList{"RCVDIR", "DGRECEIVE1"}));
  const auto all = stored();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].text("NAME"), "王小明");
  EXPECT_EQ(all[0].text("CODE"), "81000113");
  EXPECT_EQ(state.syshelpcode, "001");
}

TEST_F(ReceiptFormsTest, PerbHeldElsewhereIsToldAndNothingOpens) {
  report({{{"CODE", "81000113"}, {"ID", "110101199001010012"}}});
  placeAtA();
  // Held until the end of the test. The place is accepted before PERB is found to be in use, so
  // RCVDIR has opened but DGRECEIVE1 has not.
  const auto other = TableCatalogue::open(inst.places(), state.folders, TableCatalogue::kPerb);
  receiveRecognisedBar(ctx);
  EXPECT_EQ(opened, QStringList{"RCVDIR"});
  ASSERT_TRUE(interaction.lastMessage());
  EXPECT_EQ(interaction.lastMessage()->text,
            "认定人员数据库正由其他操作员使用，不能接收，请待其退出后再试！");
}

}  // namespace
}  // namespace lanshan::recognition

// STLIST and STINPUT driven as a clerk would: figures typed, Tab, Enter on
// "存  盘", and the record read back from ST_DATA.DBF.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "post_structure_fixture.h"
#include "poststructure/stinput.h"
#include "poststructure/stlist.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::poststructure::testing {
namespace {

// Finds a widget by its object name. ASSERT needs a function that returns void, so a missing
// widget is recorded with EXPECT.
template <typename T>
T* child(QWidget* w, const QString& name) {
  T* c = w->findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name.toStdString();
  return c;
}

// A department's office with two units of its own and one of another department. The members are
// declared in the order they depend on each other: ctx is built from office and interaction, so it
// comes last.
class EntryForms : public ::testing::Test {
 protected:
  EntryForms() : office("810001", "西郊区教育局") {
    // The application object must exist before the first widget is made.
    lanshan::testing::qtApp();
    addUnit(office.inst, data::TableCatalogue::kSsubcomp, "810001001", "西郊区第一中学");
    addUnit(office.inst, data::TableCatalogue::kSsubcomp, "810001002", "西郊区第二中学");
    addUnit(office.inst, data::TableCatalogue::kSsubcomp, "810002001", "别处的学校");
  }
  // Selects the box and types over it, then leaves it with Tab.
  static void typeInto(QWidget* form, const QString& name, const QString& text) {
    auto* box = child<QLineEdit>(form, name);
    box->setFocus();
    // With the old text selected, the keys replace it instead of adding to it. The Tab then takes
    // the focus away, so the form sees the box as left.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
  }
  static void pressByKeyboard(QPushButton* b) {
    // The key goes to the button only after the focus has moved there, so the box before it is
    // left first, as with a real keyboard.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
  }
  std::unique_ptr<Stinput> open(const UnitChoice& unit) {
    auto f = std::make_unique<Stinput>(ctx, unit);
    f->show();
    f->activateWindow();
    // Focus follows the active window; without this wait the checks on focusWidget() could fail by
    // timing.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // Counts that raise no doubt: the 20 specialists do not exceed the 30 staff.
  void fillHeadCounts(QWidget* f) {
    typeInto(f, "PCOUNT1", "40");
    typeInto(f, "PCOUNT2", "30");
    typeInto(f, "PCOUNT3", "20");
  }

  Office office;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{office.state, office.inst.places(), interaction};
};

// A box is named by figure and series, so C11_2 is figure 11 of series 2 and comes back as
// figure(2, 11).
TEST_F(EntryForms, AFigureTypedThenSavedByKeyboardIsStored) {
  auto f = open({' ', "810001001", "西郊区第一中学"});
  EXPECT_EQ(child<QLabel>(f.get(), "TITLE")->text(), "事业单位专业技术人员岗位结构年报表(数据录入)");
  EXPECT_EQ(office.state.syshelpcode, "152");
  fillHeadCounts(f.get());
  typeInto(f.get(), "C02_1", "5");
  typeInto(f.get(), "C03_1", "3");
  typeInto(f.get(), "TEL1", "37");
  typeInto(f.get(), "C11_2", "2");
  // The labels already follow the typing here, before anything is saved.
  EXPECT_EQ(child<QLabel>(f.get(), "TOTAL2")->text(), "5");
  EXPECT_EQ(child<QLabel>(f.get(), "APPOINTED1")->text(), "3");
  // The last figure is typed and "存  盘" clicked straight from its box.
  auto* box = child<QLineEdit>(f.get(), "C12_2");
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "1");
  // No Tab was sent, so the click itself has to bring the pending 1 into the record; figure(2, 12)
  // below proves that it did.
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  EXPECT_TRUE(f->stored());
  const auto back = office.store().find("810001001");
  ASSERT_TRUE(back.record);
  EXPECT_EQ(back.record->figure(1, 2), 5);
  EXPECT_EQ(back.record->figure(1, 3), 3);
  // Figure 14 is the sum the form works out itself: 5 + 3 = 8 here, and 2 + 1 = 3 for series 2.
  EXPECT_EQ(back.record->figure(1, 14), 8);
  EXPECT_EQ(back.record->figure(2, 11), 2);
  EXPECT_EQ(back.record->figure(2, 12), 1);
  EXPECT_EQ(back.record->figure(2, 14), 3);
  EXPECT_EQ(back.record->tel[0], 37);
  EXPECT_EQ(back.record->pcount[2], 20);
  EXPECT_EQ(back.record->fund, "1");
  EXPECT_EQ(back.record->compclass, "1");
  EXPECT_TRUE(back.record->correct);
}

TEST_F(EntryForms, ARuleFailureOnAnotherPageLeavesThePageAndFocusesTheTopLeftBox) {
  auto f = open({' ', "810001001", "西郊区第一中学"});
  fillHeadCounts(f.get());
  // One appointed against no one qualified breaks the rule that the message quotes.
  typeInto(f.get(), "C03_1", "1");  // appointed without qualification, in series 1
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdRight"), Qt::LeftButton);
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdRight"), Qt::LeftButton);
  // Two clicks to the right bring series 11 to the front, so the faulty series 1 is out of sight
  // when the record is saved.
  EXPECT_EQ(f->firstShown(), 11);
  EXPECT_EQ(child<QLabel>(f.get(), "TOTAL3")->text(), "1");  // the total over every page
  pressByKeyboard(child<QPushButton>(f.get(), "cmdSave"));
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            "数据错误：<工程技术,正高级>，已聘数不能超过具备资格人数，请修改！");
  EXPECT_EQ(interaction.messages()[0].title, "系统提示");
  EXPECT_EQ(f->firstShown(), 11);
  // The focus goes to the first box of the page shown, not to the faulty figure; the message alone
  // names the series and the grade.
  EXPECT_EQ(QApplication::focusWidget(), f->gridBox(1, 1));
  EXPECT_FALSE(f->stored());
  EXPECT_TRUE(office.codes().empty());
}

TEST_F(EntryForms, DoubtfulHeadCountsAreStoredAsNotCorrectOnlyAfterYes) {
  auto f = open({' ', "810001001", "西郊区第一中学"});
  typeInto(f.get(), "PCOUNT1", "40");
  typeInto(f.get(), "PCOUNT2", "10");
  typeInto(f.get(), "PCOUNT3", "20");  // more specialists than staff
  // The answer is queued before the press, because the question is asked while the click is still
  // being handled.
  interaction.answerNext(ui::Answer::No);
  pressByKeyboard(child<QPushButton>(f.get(), "cmdSave"));
  EXPECT_TRUE(office.codes().empty());
  EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(f.get(), "PCOUNT3"));
  interaction.answerNext(ui::Answer::Yes);
  pressByKeyboard(child<QPushButton>(f.get(), "cmdSave"));
  // One question at the first attempt, then a question and a notice at the second. After No
  // nothing was stored and the focus went to the doubtful box.
  ASSERT_EQ(interaction.messages().size(), 3u);
  EXPECT_EQ(interaction.messages()[2].text, "由于数据有错误, 存盘后数据将不能上报！");
  const auto back = office.store().find("810001001");
  ASSERT_TRUE(back.record);
  EXPECT_FALSE(back.record->correct);
}

// The head counts are empty throughout, yet the first message is about the date, so the date is
// tested before them.
TEST_F(EntryForms, HeadCountsAndDateAreTestedFirst) {
  auto f = open({' ', "810001001", "西郊区第一中学"});
  typeInto(f.get(), "MONTH", "13");
  pressByKeyboard(child<QPushButton>(f.get(), "cmdSave"));
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().text, "填报日期填写不正确，不能存盘！");
  // The month is wrong, but the focus goes to YEAR, the first box of the date.
  EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(f.get(), "YEAR"));
  // A month with a leading blank is accepted, so the next save gets as far as the head counts.
  typeInto(f.get(), "MONTH", " 2");
  pressByKeyboard(child<QPushButton>(f.get(), "cmdSave"));
  EXPECT_EQ(interaction.messages().back().text, "数据错误：填报单位的编制数没有填写，请修改！");
  EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(f.get(), "PCOUNT1"));
}

TEST_F(EntryForms, ListMarksFollowTheStoreAndRefuseReceivedUnits) {
  Office district("810", "西郊区人事局");
  addUnit(district.inst, data::TableCatalogue::kSubcomp, "810001", "西郊区教育局");
  addUnit(district.inst, data::TableCatalogue::kSubcomp, "810002", "西郊区卫生局");
  addUnit(district.inst, data::TableCatalogue::kSubcomp, "811001", "别区的局");
  // The record belongs to a unit below 810002, which is why that department shows as received
  // while 810001 has no mark.
  ASSERT_FALSE(district.store().save(unitRecord("810002001", "1"), "810", false));
  ui::Context here{district.state, district.inst.places(), interaction};
  Stlist list(here);
  list.show();
  EXPECT_EQ(district.state.syshelpcode, "151");
  auto* rows = list.list();
  ASSERT_EQ(rows->topLevelItemCount(), 2);  // the other district's unit is not listed
  EXPECT_EQ(rows->topLevelItem(0)->text(0), " ");
  EXPECT_EQ(rows->topLevelItem(1)->text(0), "R");
  auto* ok = child<QPushButton>(&list, "cmdOk");
  // The button starts disabled and follows the selection: off for the row marked R, on for the row
  // without a mark.
  EXPECT_FALSE(ok->isEnabled());
  rows->setCurrentItem(rows->topLevelItem(1));
  EXPECT_FALSE(ok->isEnabled());
  rows->setCurrentItem(rows->topLevelItem(0));
  EXPECT_TRUE(ok->isEnabled());
  // Takes the place of the entry form: it stores a doubtful record and returns, so the list has to
  // read the store again to show 'x'. ASSERT here leaves only the lambda, not the test.
  list.openEntry = [&](const UnitChoice& unit) {
    EXPECT_EQ(unit.code, "810001");
    StructureRecord r = unitRecord(unit.code, "1");
    r.correct = false;
    ASSERT_FALSE(district.store().save(r, "810", false));
  };
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(rows->topLevelItem(0)->text(0), "x");
  ASSERT_TRUE(list.chosen());
  // The chosen unit is refreshed along with the row, and a unit marked 'x' can still be opened.
  EXPECT_EQ(list.chosen()->mark, 'x');
  EXPECT_TRUE(ok->isEnabled());
}

// The type 99 is not in the list, so the box falls back to its first entry, and saving without a
// change writes "1" in its place. The save replaces the stored record, which leaves one code in
// the store.
TEST_F(EntryForms, AStoredRecordOpensForModificationWithItsFigures) {
  StructureRecord r = unitRecord("810001001", "3");
  r.compclass = "99";  // a type no longer in STCODE.DBF
  ASSERT_FALSE(office.store().save(r, "810001", false));
  // The mark '*' comes with a stored record and leads to the title for modification; the tests
  // above pass a blank and get the one for entry.
  auto f = open({'*', "810001001", "西郊区第一中学"});
  EXPECT_EQ(child<QLabel>(f.get(), "TITLE")->text(), "事业单位专业技术人员岗位结构年报表(数据修改)");
  EXPECT_EQ(child<QLineEdit>(f.get(), "C02_1")->text(), "5");
  EXPECT_EQ(child<QComboBox>(f.get(), "FUND")->currentText(), "差额拨款");
  EXPECT_EQ(child<QComboBox>(f.get(), "COMPCLASS")->currentIndex(), 0);
  EXPECT_EQ(child<QLineEdit>(f.get(), "TEL3")->text(), "3");
  pressByKeyboard(child<QPushButton>(f.get(), "cmdSave"));
  const auto back = office.store().find("810001001");
  ASSERT_TRUE(back.record);
  EXPECT_EQ(back.record->compclass, "1");
  EXPECT_EQ(office.codes().size(), 1u);
}

}  // namespace
}  // namespace lanshan::poststructure::testing

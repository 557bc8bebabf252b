/*
 * Drives MultiSelectList and PlaceChoice through their real child widgets and checks what the user
 * would see. For the list, a selection has to reach the chosen rows, the text box, the counter and
 * the confirm button together, with variations set by a Member. For the place choice, the clicked
 * radio button has to map to the right ExchangePlace whatever the order of the options.
 */
#include "ui/multi_select_list.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/qt_app.h"
#include "ui/place_choice.h"

namespace lanshan::ui {
namespace {

// Captions count from 1 while chosen() counts from 0, so index 3 is 第4人.
std::vector<QString> rows(int n) {
  std::vector<QString> out;
  for (int i = 1; i <= n; ++i) out.push_back(QStringLiteral("第%1人").arg(i));
  return out;
}

// The window comes first because the other two take it as their parent. Members are destroyed in
// reverse order, so both children detach before the window goes; with the window last it would try
// to delete children that are already gone.
struct Form {
  explicit Form(MultiSelectList::Member member) : list(member, &window), confirm(&window) {
    list.setConfirmButton(&confirm);
  }
  QWidget window;
  MultiSelectList list;
  QPushButton confirm;
};

TEST(MultiSelectList, ChosenRowsAndCounterFollowTheSelection) {
  lanshan::testing::qtApp();
  Form f({});
  f.list.setRows(rows(5));
  EXPECT_EQ(f.list.counter()->text(), "0/5");
  EXPECT_FALSE(f.confirm.isEnabled());
  // Row 3 is selected before row 1, so the checks below fail if the order of selection leaks into
  // the result.
  f.list.list()->item(3)->setSelected(true);
  f.list.list()->item(1)->setSelected(true);
  EXPECT_EQ(f.list.chosen(), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(f.list.chosenBox()->toPlainText(), QStringLiteral("第2人\n第4人\n")) << "in list order";
  EXPECT_EQ(f.list.counter()->text(), "2/5");
  EXPECT_TRUE(f.confirm.isEnabled());
}

TEST(MultiSelectList, ChooseAllOfSeven) {
  lanshan::testing::qtApp();
  Form f({});
  f.list.setRows(rows(7));
  QTest::mouseClick(f.list.allButton(), Qt::LeftButton);
  EXPECT_EQ(f.list.counter()->text(), "7/7");
  // Each chosen row ends with a line break, the last one too, so seven rows give seven.
  EXPECT_EQ(f.list.chosenBox()->toPlainText().count('\n'), 7);
  EXPECT_TRUE(f.confirm.isEnabled());
}

TEST(MultiSelectList, ConfirmAfterEveryRowIsUnchosenByMember) {
  lanshan::testing::qtApp();
  // A row is chosen and then dropped again; only the Member decides whether the confirm button
  // survives that.
  for (bool stays : {false, true}) {
    MultiSelectList::Member m;
    m.confirmStaysEnabled = stays;
    Form f(m);
    f.list.setRows(rows(3));
    f.list.list()->item(0)->setSelected(true);
    f.list.list()->item(0)->setSelected(false);
    EXPECT_TRUE(f.list.chosen().empty());
    EXPECT_EQ(f.confirm.isEnabled(), stays);
  }
}

TEST(MultiSelectList, EmptyListOffersOnlyLeaving) {
  lanshan::testing::qtApp();
  MultiSelectList::Member m;
  // Set on purpose: even a confirm button that would stay enabled must be off when there is
  // nothing to choose.
  m.confirmStaysEnabled = true;
  Form f(m);
  f.list.setRows({});
  f.list.chooseAll();
  EXPECT_FALSE(f.list.allButton()->isEnabled());
  EXPECT_FALSE(f.confirm.isEnabled());
  EXPECT_EQ(f.list.counter()->text(), "0/0");
}

TEST(MultiSelectList, KeyboardChoosesWithControlSpace) {
  lanshan::testing::qtApp();
  Form f({});
  f.list.setRows(rows(4));
  f.window.show();
  f.list.list()->setFocus();
  QTest::keyClick(f.list.list(), Qt::Key_Down);
  // With Control held, the arrow moves the current row without selecting it, and Control+Space
  // then toggles that row.
  QTest::keyClick(f.list.list(), Qt::Key_Down, Qt::ControlModifier);
  QTest::keyClick(f.list.list(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(f.list.chosen().empty());
}

TEST(MultiSelectList, ChosenCountOnlyAndFrozen) {
  lanshan::testing::qtApp();
  MultiSelectList::Member m;
  m.counter = MultiSelectList::Counter::ChosenOnly;
  Form f(m);
  f.list.setRows(rows(3));
  f.list.chooseAll();
  EXPECT_EQ(f.list.counter()->text(), "3");
  f.list.freeze();
  EXPECT_FALSE(f.list.list()->isEnabled());
  EXPECT_FALSE(f.list.allButton()->isEnabled());
}

TEST(PlaceChoice, MembersCaptionsAndTheOptionChosenAtOpening) {
  lanshan::testing::qtApp();
  QWidget w;
  PlaceChoice upload(PlaceChoice::upload(), &w);
  EXPECT_EQ(upload.option(1)->text(), QStringLiteral("A盘"));
  EXPECT_EQ(upload.option(2)->text(), QStringLiteral("Email文件夹"));
  EXPECT_EQ(upload.place(), data::ExchangePlace::DriveA);
  PlaceChoice browse(PlaceChoice::browse(), &w);
  EXPECT_EQ(browse.option(1)->text(), "A");
  EXPECT_EQ(browse.place(), data::ExchangePlace::Email);
  PlaceChoice::Member none = PlaceChoice::receive();
  // With no option chosen at opening, place() is empty until the first click.
  none.chosenAtOpening.reset();
  PlaceChoice open(none, &w);
  EXPECT_FALSE(open.place().has_value());
  open.option(2)->click();
  EXPECT_EQ(open.place(), data::ExchangePlace::Email);
  // A member whose first option is the EMAIL folder.
  PlaceChoice::Member reversed{QStringLiteral("x"), QStringLiteral("系统的Email文件夹"),
                               QStringLiteral("A盘"), data::ExchangePlace::Email, 1};
  // Option 1 now stands for Email and option 2 for DriveA, so place() cannot be tied to a fixed
  // position.
  PlaceChoice report(reversed, &w);
  EXPECT_EQ(report.place(), data::ExchangePlace::Email);
  report.option(2)->click();
  EXPECT_EQ(report.place(), data::ExchangePlace::DriveA);
}

}  // namespace
}  // namespace lanshan::ui

/*
 * Exercises a course picker that opens with its list focused and, when there are rows, both
 * buttons disabled. Clicking a row, or pressing Return on the current one, enables the buttons; a
 * later click replaces the choice, and confirm closes the dialog with that row in chosen(). The
 * static choose() runs the same dialog as a modal call and sets two caller strings when the user
 * confirms. Tests of choose() must therefore queue their clicks before they call it.
 */
#include "applicants/dspec432list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "applicants/picker_test_fixture.h"

using namespace lanshan;
using applicants::Dspec432List;

namespace {

// CODE1 and NAME as a table stores them, padded to their widths.
std::vector<Dspec432List::Course> courses() {
  // Codes are padded to 6 characters and names to 22 columns, a Chinese character counting as two:
  // 会计事务 takes 8, so 14 blanks follow.
  return {
      {"0101  ", "农业机械使用与维护    "},
      {"0102  ", "设施农业生产技术      "},
      {"0201  ", "建筑工程施工          "},
      {"0301  ", "机械加工技术          "},
      {"0302  ", "数控技术应用          "},
      {"0401  ", "会计事务              "},
  };
}

class Dspec432ListTest : public applicants::PickerTest<> {
 protected:
  // A list item is not a widget, so the click goes to the viewport, at the centre of the item's
  // rectangle, which Qt gives in viewport coordinates. The return type is void because ASSERT_NE
  // requires it.
  static void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
};

TEST_F(Dspec432ListTest, ShowsCodeAndNameRowsWithBothButtonsDisabled) {
  Dspec432List dialog(ctx, courses());
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "DSPEC432LIST");
  EXPECT_EQ(dialog.windowTitle(), "中职教师专业课选择");
  auto* list = dialog.findChild<QListWidget*>("list");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 6);
  // The two blanks between code and name are the padding of "0201  "; the name keeps its own
  // padding too.
  EXPECT_EQ(list->item(2)->text(), "0201  建筑工程施工          ");
  EXPECT_EQ(dialog.focusWidget(), list);
  auto* confirm = dialog.findChild<QPushButton*>("confirm");
  auto* quit = dialog.findChild<QPushButton*>("quit");
  EXPECT_EQ(confirm->text(), "确认");
  EXPECT_EQ(quit->text(), "退出");
  EXPECT_FALSE(confirm->isEnabled());
  EXPECT_FALSE(quit->isEnabled());
}

TEST_F(Dspec432ListTest, ConfirmReturnsTheLastClickedRow) {
  Dspec432List dialog(ctx, courses());
  dialog.show();
  auto* list = dialog.findChild<QListWidget*>("list");
  auto* confirm = dialog.findChild<QPushButton*>("confirm");
  clickRow(list, 2);
  EXPECT_TRUE(confirm->isEnabled());
  EXPECT_TRUE(dialog.findChild<QPushButton*>("quit")->isEnabled());
  // The first click also moves the focus from the list to confirm.
  EXPECT_EQ(dialog.focusWidget(), confirm);
  clickRow(list, 4);
  QTest::mouseClick(confirm, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_TRUE(dialog.chosen().has_value());
  EXPECT_EQ(dialog.chosen()->token, "数控技术应用          ");
  EXPECT_EQ(dialog.chosen()->token1, "0302  数控技术应用          ");
}

TEST_F(Dspec432ListTest, QuitLeavesTheCallersResults) {
  // Filled beforehand, and returned set to true, so that any write by choose() after quit would
  // show.
  std::string token = "会计事务";
  std::string token1 = "0401  会计事务";
  bool returned = true;
  // choose() does not return until the dialog closes, so the clicks are queued first and run
  // inside the dialog's event loop, where it is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<Dspec432List*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog->findChild<QListWidget*>("list"), 1);
    QTest::mouseClick(dialog->findChild<QPushButton*>("quit"), Qt::LeftButton);
  });
  returned = Dspec432List::choose(ctx, courses(), token, token1);
  EXPECT_FALSE(returned);
  EXPECT_EQ(token, "会计事务");
  EXPECT_EQ(token1, "0401  会计事务");
}

TEST_F(Dspec432ListTest, ChooseSetsBothResultsOnConfirm) {
  std::string token, token1;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<Dspec432List*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QListWidget*>("list");
    clickRow(list, 2);
    clickRow(list, 4);
    QTest::mouseClick(dialog->findChild<QPushButton*>("confirm"), Qt::LeftButton);
  });
  EXPECT_TRUE(Dspec432List::choose(ctx, courses(), token, token1));
  EXPECT_EQ(token, "数控技术应用          ");
  EXPECT_EQ(token1, "0302  数控技术应用          ");
}

TEST_F(Dspec432ListTest, CannotBeLeftBeforeARowIsClicked) {
  Dspec432List dialog(ctx, courses());
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  // A disabled button ignores the click, so the dialog stays open.
  QTest::mouseClick(dialog.findChild<QPushButton*>("confirm"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.chosen().has_value());
}

TEST_F(Dspec432ListTest, EnterOnTheCurrentRowCountsAsAClick) {
  Dspec432List dialog(ctx, courses());
  dialog.show();
  auto* list = dialog.findChild<QListWidget*>("list");
  // Makes row 5 current without a mouse click, leaving the Return key to do the choosing.
  list->setCurrentRow(5);
  QTest::keyClick(list, Qt::Key_Return);
  auto* confirm = dialog.findChild<QPushButton*>("confirm");
  EXPECT_TRUE(confirm->isEnabled());
  QTest::mouseClick(confirm, Qt::LeftButton);
  ASSERT_TRUE(dialog.chosen().has_value());
  EXPECT_EQ(dialog.chosen()->token1, "0401  会计事务              ");
}

TEST_F(Dspec432ListTest, AnEmptyListCanBeLeft) {
  Dspec432List dialog(ctx, {});
  dialog.show();
  auto* quit = dialog.findChild<QPushButton*>("quit");
  // With no row to click nothing could enable quit later, so it has to be enabled from the start.
  EXPECT_TRUE(quit->isEnabled());
  QTest::mouseClick(quit, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.chosen().has_value());
}

}  // namespace

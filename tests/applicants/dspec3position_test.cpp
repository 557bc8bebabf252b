/*
 * Opens the position dialog on the fixture's shared state and works it with simulated clicks and
 * keys. The tests pick a radio button, press confirm and read the chosen number, 1 to 5, back from
 * state.position_1. They also fix the option texts and show that Escape neither closes the dialog
 * nor changes the state.
 */
#include "applicants/dspec3position.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "applicants/picker_test_fixture.h"

using namespace lanshan;
using applicants::Dspec3Position;

namespace {

class Dspec3PositionTest : public applicants::PickerTest<> {};

TEST_F(Dspec3PositionTest, OpensOnTheFirstOptionWhateverPosition1Holds) {
  // Starts at 4 so that the 1 stored by an untouched confirm must come from the preselected first
  // option.
  state.position_1 = 4;
  Dspec3Position dialog(ctx);
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "DSPEC3-POSITION");
  EXPECT_EQ(dialog.windowTitle(), "中小学行政（党政）职务选择");
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("option1")->isChecked());
  QTest::mouseClick(dialog.findChild<QPushButton*>("confirm"), Qt::LeftButton);
  EXPECT_EQ(state.position_1, 1);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Dspec3PositionTest, StoresTheNumberOfTheChosenOption) {
  for (int option = 1; option <= 5; ++option) {
    // Back to 1 before each round, so a number left by the round before cannot satisfy the check.
    state.position_1 = 1;
    Dspec3Position dialog(ctx);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QString("option%1").arg(option)),
                      Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton*>("confirm"), Qt::LeftButton);
    EXPECT_EQ(state.position_1, option);
  }
}

TEST_F(Dspec3PositionTest, ShowsTheFivePositions) {
  const char* texts[] = {
      "学校党政领导正职（校长、园长、党组织书记）",
      "学校党政领导副职（副校长、副园长、党组织副书记）",
      "教研机构领导正职（教科院院长、教研室主任、党组织书记）",
      "教研机构领导副职（教科院副院长、教研室副主任、党组织副书记）",
      "未担任校级领导职务（未担任学校和教研机构党政领导职务）",
  };
  Dspec3Position dialog(ctx);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QString("option%1").arg(i))->text(),
              QString(texts[i - 1]));
    EXPECT_EQ(Dspec3Position::positionText(i), QString(texts[i - 1]));
  }
  // 0 and 6 lie just outside the range 1 to 5 and give an empty text.
  EXPECT_TRUE(Dspec3Position::positionText(0).isEmpty());
  EXPECT_TRUE(Dspec3Position::positionText(6).isEmpty());
}

TEST_F(Dspec3PositionTest, EscapeDoesNotLeaveIt) {
  // 3 differs from the preselected 1, so a store on Escape would show.
  state.position_1 = 3;
  Dspec3Position dialog(ctx);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(state.position_1, 3);
}

}  // namespace

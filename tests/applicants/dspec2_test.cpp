/*
 * Checks the dialog that asks for a teacher's stage, one of four, and stores its number in the
 * session state's dspec_1. Unlike Dspec1 at a laboratory committee, it keeps nothing of the old
 * qualifier.
 */
#include "applicants/dspec2.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "applicants/picker_test_fixture.h"

using namespace lanshan;
using applicants::Dspec2;

namespace {

class Dspec2Test : public applicants::PickerTest<::testing::TestWithParam<int>> {};

TEST_P(Dspec2Test, ReplacesTheWholeQualifierWithTheStageNumber) {
  const int option = GetParam();
  // An old value with a detail shows that the whole text is replaced: option 3 leaves "3", not
  // "3化学分析".
  state.dspec_1 = "2化学分析";
  Dspec2 dialog(ctx);
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "DSPEC2");
  EXPECT_EQ(dialog.windowTitle(), "任教学段选择");
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("option1")->isChecked());
  if (option != 1)
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QString("option%1").arg(option)),
                      Qt::LeftButton);
  auto* ok = dialog.findChild<QPushButton*>("confirm");
  EXPECT_EQ(ok->text(), "确定");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(state.dspec_1, std::to_string(option));
  EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Stages, Dspec2Test, ::testing::Values(1, 2, 3, 4));

// The fixture takes a parameter, but TEST_F supplies none, so GetParam must not be called in this
// test.
TEST_F(Dspec2Test, OffersTheFourStages) {
  Dspec2 dialog(ctx);
  const char* stages[] = {"高中", "初中", "小学", "幼儿园"};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QString("option%1").arg(i))->text(),
              QString(stages[i - 1]));
  // A missing fifth button fixes the number of stages at four.
  EXPECT_EQ(dialog.findChild<QRadioButton*>("option5"), nullptr);
}

}  // namespace

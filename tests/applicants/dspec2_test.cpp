#include "applicants/dspec2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/login_state.h"
#include "platform/places.h"
#include "ui/scripted_interaction.h"

using namespace lanshan;
using applicants::Dspec2;

namespace {

// The application lives until the process ends: destroyed among the exit
// handlers it would outlive the Qt globals it still needs.
void ensureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "test_applicants";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

class Dspec2Test : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ensureApplication(); }
  data::LoginState state;
  platform::Places places{"."};
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, places, interaction};
};

TEST_P(Dspec2Test, ReplacesTheWholeQualifierWithTheStageNumber) {
  const int option = GetParam();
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

TEST_F(Dspec2Test, OffersTheFourStages) {
  Dspec2 dialog(ctx);
  const char* stages[] = {"高中", "初中", "小学", "幼儿园"};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(dialog.findChild<QRadioButton*>(QString("option%1").arg(i))->text(),
              QString(stages[i - 1]));
  EXPECT_EQ(dialog.findChild<QRadioButton*>("option5"), nullptr);
}

}  // namespace

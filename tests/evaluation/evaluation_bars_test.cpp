// The bars of the results: the year question before the test maintenance,
// and the dialog each bar opens.
#include "evaluation/evaluation_bars.h"

#include <QDate>

#include "evaluation/evaluation_fixture.h"
#include "ui/action_registry.h"
#include "ui/system_form.h"

namespace lanshan::evaluation {
namespace {

// Runs the menu bars of the evaluation results without showing a dialog. The fixture replaces the
// hook that runs modal dialogs with one that notes object name and title, then registers the bars,
// so running an action by its id leaves a trace in opened. Scripted answers stand in for the
// operator where a bar asks first.
class EvaluationBarsTest : public testing::EvaluationTest {
 protected:
  EvaluationBarsTest() {
    ctx.forms().runModal = [this](QDialog& d) {
      opened << d.objectName() + "|" + d.windowTitle();
      // 0 is QDialog::Rejected, so the code that opened the dialog sees it as cancelled.
      return 0;
    };
    registerBars(actions, ui::BarHost{ctx, nullptr, {}, {}});
  }
  ui::ActionRegistry actions;
  QStringList opened;
};

TEST_F(EvaluationBarsTest, TheYearQuestion) {
  EXPECT_EQ(
      yearQuestion("2026"),
      QStringLiteral("你要输入（维护）的是2026年度的测试成绩？\n\n"
                     "如果不是，请将计算机系统时间设置为要输入的测试成绩年份，再行维护操作。"));
}

TEST_F(EvaluationBarsTest, CancelOpensNothing) {
  interaction.answerNext(ui::Answer::Cancel);
  // The action still counts as run. Cancelling shows only in opened, which stays empty.
  ASSERT_TRUE(actions.run(ui::actionId("DB_COMBO", "INPUT")));
  ASSERT_EQ(interaction.messages().size(), 1u);
  const auto& m = interaction.messages()[0];
  EXPECT_EQ(m.text, yearQuestion(QDate::currentDate().toString("yyyy")));
  EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(m.icon, ui::Icon::None);
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(EvaluationBarsTest, EachBarOpensItsDialog) {
  // One answer is queued, and it serves the first case, the test maintenance, whose bar asks about
  // the year.
  interaction.answerNext(ui::Answer::Ok);
  const std::vector<std::pair<std::string, QString>> cases = {
      {ui::actionId("DB_COMBO", "INPUT"), "DB_COMBO|水平能力测试对象选择条件(测试结果维护)"},
      {ui::actionId("DB_COMBO", "CHECK"), "DB_COMBO|水平能力测试对象选择条件(测试结果审核)"},
      {ui::actionId("DB_COMBO", "PRINT"), "DB_COMBO|水平能力测试对象选择条件(测试对象打印)"},
      {ui::actionId("PGPY_COMBO", "INPUT"), "PGPY_COMBO|破格评议人员选择条件(投票结果维护)"},
      {ui::actionId("PGPY_COMBO", "CHECK"), "PGPY_COMBO|破格评议人员选择条件(投票结果审核)"},
      {ui::actionId("PGPY_COMBO", "PRINTT"), "PGPY_COMBO|破格评议人员选择条件(投票表打印)"},
      {ui::actionId("PS_COMBO", "INPUT"), "PS_COMBO|评审人员选择条件(投票结果维护)"},
      {ui::actionId("PS_COMBO", "CHECK"), "PS_COMBO|评审人员选择条件(投票结果审核)"},
      {ui::actionId("PS_COMBO", "PRINT"), "PS_COMBO|评审人员选择条件(投票表打印)"},
      {ui::actionId("ZHB_COMBO", "PGPY"), "ZHB_COMBO|申报人员选择条件(破格评议用)"},
      {ui::actionId("ZHB_COMBO", "PSB"), "ZHB_COMBO|申报人员选择条件(评审用,按袋号)"},
      {ui::actionId("ZHB_COMBO", "PS"), "ZHB_COMBO|申报人员选择条件(评审用,按从事专业)"},
      {ui::actionId("ZHB_COMBO", "ZC_PRINT"), "ZHB_COMBO|评审通过人员选择条件"},
      {ui::actionId("YLB_COMBO"), "YLB_COMBO|评审结果一览表人员选择条件"},
  };
  for (const auto& [id, form] : cases) {
    // Each case is compared with a list of exactly one dialog, so the previous one has to be
    // cleared.
    opened.clear();
    ASSERT_TRUE(actions.run(id)) << id;
    EXPECT_EQ(opened, QStringList{form}) << id;
  }
}

TEST_F(EvaluationBarsTest, ZcFileIsNoBarAndOpensWithItsReceiver) {
  // This word has no registered action. It is reached by calling openZhbCombo with a function that
  // receives the result.
  EXPECT_FALSE(actions.has(ui::actionId("ZHB_COMBO", "ZC_FILE")));
  openZhbCombo(ctx, "ZC_FILE", nullptr, [](const ZcFileHandOver&, QWidget*) {});
  EXPECT_EQ(opened, QStringList{QStringLiteral("ZHB_COMBO|评审通过人员选择条件")});
  opened.clear();
  // ZC_FILE2 begins with a known word, so matching by prefix would open the dialog here.
  openZhbCombo(ctx, "ZC_FILE2", nullptr);
  EXPECT_TRUE(opened.isEmpty()) << "ZHB_COMBO knows its words whole";
}

}  // namespace
}  // namespace lanshan::evaluation

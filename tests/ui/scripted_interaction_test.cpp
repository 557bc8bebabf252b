/*
 * Checks that ScriptedInteraction records boxes, bells and pauses in place of showing them.
 */
#include "ui/scripted_interaction.h"

#include <gtest/gtest.h>

using namespace lanshan::ui;

TEST(ScriptedInteraction, RecordsBoxesAndAnswersFromTheScript) {
  ScriptedInteraction ui;
  ui.answerNext(Answer::Cancel);
  EXPECT_FALSE(ui.confirm(nullptr, "确定删除吗？", "系统提示"));
  // The scripted Cancel served one question only, so the same question now gets the default, a
  // yes.
  EXPECT_TRUE(ui.confirm(nullptr, "确定删除吗？", "系统提示"));
  ui.stop(nullptr, "没有数据", "系统信息");
  ASSERT_EQ(ui.messages().size(), 3u);
  EXPECT_EQ(ui.messages()[0].answer, Answer::Cancel);
  EXPECT_EQ(ui.messages()[0].icon, Icon::Question);
  EXPECT_EQ(ui.lastMessage()->title, "系统信息");
  EXPECT_EQ(ui.lastMessage()->icon, Icon::Stop);
  ui.pause(1, true);
  EXPECT_EQ(ui.bells(), 1);
  ASSERT_EQ(ui.pauses().size(), 1u);
}

// The menu's bars of the post-structure report name the actions that the
// post-structure area registers.
#include <gtest/gtest.h>

#include "app/menu_table.h"
#include "app/program.h"
#include "poststructure/poststructure_bars.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/scripted_interaction.h"

namespace lanshan::app {
namespace {

TEST(PoststructureMenu, BarsNameTheRegisteredActions) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  ui::ScriptedInteraction interaction;
  // Constructing the Program is enough to register the actions, so they can be looked up without a
  // login.
  Program program(inst.places(), interaction);
  // Each tuple holds pad, position and caption; "9.1" and "9.2" lie in the popup of bar 9 on pad
  // 8.
  const std::tuple<int, const char*, const char*> bars[] = {
      {3, "4", "专技人员聘任年报数据接收"}, {8, "9.1", "年报表"}, {8, "9.2", "原始数据采集表"}};
  for (const auto& [pad, position, caption] : bars) {
    const MenuEntry* bar = findEntry(pad, position);
    ASSERT_NE(bar, nullptr) << position;
    EXPECT_EQ(bar->caption, caption);
    EXPECT_TRUE(program.actions().has(bar->action)) << bar->action;
  }
  EXPECT_EQ(findEntry(8, "9.2")->action, poststructure::kPrintDataTableAction);
  // With std::string on one side the characters are compared; two plain char pointers would be
  // compared by address.
  EXPECT_EQ(kActionPrintDataTable, std::string(poststructure::kPrintDataTableAction));
}

}  // namespace
}  // namespace lanshan::app

// The menu's receiving bars and the export bar name the actions that the
// exchange area registers.
#include <gtest/gtest.h>

#include "app/menu_table.h"
#include "app/program.h"
#include "exchange/receive_bars.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/scripted_interaction.h"

namespace lanshan::app {
namespace {

TEST(ReceiveMenu, BarsNameTheRegisteredActions) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  ui::ScriptedInteraction interaction;
  Program program(inst.places(), interaction);
  // Each pair is a position under pad 3 and the mode its action must carry. The two do not run in
  // parallel: 1.1 carries mode 2 and 1.2 carries mode 1.
  const std::pair<const char*, const char*> bars[] = {
      {"1.1", "2"}, {"1.2", "1"}, {"5", "3"}, {"6", "4"}, {"7", "5"}};
  for (const auto& [position, mode] : bars) {
    const MenuEntry* bar = findEntry(3, position);
    // Stops the test here, because the next lines dereference the entry.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->action, actionId("DRIVER", mode));
    EXPECT_TRUE(program.actions().has(bar->action)) << bar->action;
  }
  const MenuEntry* exportBar = findEntry(2, "3");
  ASSERT_NE(exportBar, nullptr);
  EXPECT_EQ(exportBar->caption, "授权评委会评审结果上报");
  // Comparing with the exchange area's own constant makes a change of the id on one side alone
  // fail.
  EXPECT_EQ(exportBar->action, exchange::kExportAuthorisedAction);
  EXPECT_TRUE(program.actions().has(exportBar->action));
}

}  // namespace
}  // namespace lanshan::app

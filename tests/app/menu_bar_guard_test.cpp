// Every bar of the main menu against every kind of operator: who can choose
// it, and under which help topic it runs. The guards are written out here
// bar by bar, independently of the menu table, so a wrong condition on one
// bar (or on the popup or pad above it) shows as a failing cell.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_table.h"
#include "app/program.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/scripted_interaction.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

// Who may choose a bar, everything above it included.
enum class Guard {
  Anyone,
  Admin,     // usercode "000" only
  Right1,
  Right2,    // receiving pad or the reprint bar: right 2
  Right3,    // evaluation pad
  Right3And4,
  Right3And5,
  Right6,
};

struct Bar {
  int pad;
  std::string position;
  Guard guard;
  std::string topic;  // help topic set while it runs, "" for none
};

const std::vector<Bar> kBars = {
    {1, "1.1", Guard::Right1, ""},
    {1, "1.2", Guard::Right1, ""},
    {1, "2", Guard::Right1, ""},
    {1, "3.1", Guard::Right1, ""},
    {1, "3.2", Guard::Right1, ""},
    {1, "4.1", Guard::Admin, "104"},
    {1, "4.2", Guard::Admin, "104"},
    {1, "4.3", Guard::Admin, "103"},
    {1, "4.4", Guard::Admin, ""},
    {2, "1.1", Guard::Admin, "105"},
    {2, "1.2", Guard::Admin, "105"},
    {2, "1.4", Guard::Admin, "105"},
    {2, "2", Guard::Admin, ""},
    {2, "3", Guard::Admin, ""},
    {2, "4", Guard::Admin, ""},
    {3, "1.1", Guard::Right2, ""},
    {3, "1.2", Guard::Right2, ""},
    {3, "2", Guard::Right2, ""},
    {3, "3", Guard::Right2, ""},
    {3, "4", Guard::Right2, ""},
    {3, "5", Guard::Right2, ""},
    {3, "6", Guard::Right2, ""},
    {3, "7", Guard::Right2, ""},
    {4, "1.1", Guard::Anyone, "106"},
    {4, "1.2", Guard::Anyone, "106"},
    {4, "1.3", Guard::Anyone, "106"},
    {4, "2", Guard::Anyone, ""},
    {4, "3", Guard::Admin, ""},
    {4, "4", Guard::Right2, ""},
    {5, "1", Guard::Anyone, ""},
    {5, "2", Guard::Anyone, ""},
    {5, "3", Guard::Anyone, ""},
    {5, "4", Guard::Anyone, "105"},
    {6, "1", Guard::Right3, ""},
    {6, "2", Guard::Right3And5, ""},
    {6, "3", Guard::Right3, ""},
    {6, "4", Guard::Right3, ""},
    {6, "5", Guard::Right3And4, ""},
    {6, "6", Guard::Right3And5, ""},
    {7, "1", Guard::Right6, "601"},
    {7, "2", Guard::Anyone, ""},
    {7, "3", Guard::Admin, "604"},
    {7, "4", Guard::Admin, "605"},
    {7, "5", Guard::Right6, ""},
    {7, "6", Guard::Right6, "602"},
    {7, "7", Guard::Admin, "603"},
    {8, "1.1", Guard::Anyone, "701"},
    {8, "1.2", Guard::Anyone, "701"},
    {8, "2", Guard::Anyone, "701"},
    {8, "3", Guard::Anyone, "701"},
    {8, "4", Guard::Anyone, ""},
    {8, "5", Guard::Anyone, "701"},
    {8, "6", Guard::Anyone, "701"},
    {8, "7", Guard::Anyone, "701"},
    {8, "8", Guard::Anyone, "701"},
    {8, "9.1", Guard::Anyone, ""},
    {8, "9.2", Guard::Anyone, ""},
    {8, "10", Guard::Anyone, ""},
    {9, "1.1", Guard::Admin, "901"},
    {9, "1.2", Guard::Admin, "901"},
    {9, "1.3", Guard::Admin, "901"},
    {9, "1.4", Guard::Admin, "901"},
    {9, "2", Guard::Admin, "901"},
    {9, "3", Guard::Admin, "901"},
    {9, "4.1", Guard::Admin, ""},
    {9, "4.2", Guard::Admin, ""},
    {9, "4.3", Guard::Admin, ""},
    {9, "4.4", Guard::Admin, ""},
    {9, "5.1", Guard::Admin, ""},
    {9, "5.2", Guard::Admin, ""},
    {9, "5.3", Guard::Admin, ""},
    {9, "5.4", Guard::Admin, ""},
    {9, "6", Guard::Anyone, ""},
    {9, "7", Guard::Admin, ""},
    {9, "9", Guard::Anyone, ""},
    {9, "11", Guard::Anyone, ""},
    {10, "1", Guard::Anyone, "001"},
    {10, "2", Guard::Anyone, ""},
};

struct Operator {
  const char* name;
  std::string usercode;
  std::set<int> rights;
};

// The administrator, an operator without rights, one with each single right,
// and one with rights 3, 4 and 5 together (the evaluation bars that need two).
const std::vector<Operator> kOperators = {
    {"administrator", "000", {}}, {"no_rights", "001", {}}, {"right1", "001", {1}},
    {"right2", "001", {2}},       {"right3", "001", {3}},   {"right4", "001", {4}},
    {"right5", "001", {5}},       {"right6", "001", {6}},   {"rights345", "001", {3, 4, 5}},
};

data::LoginState loginOf(const Operator& op) {
  data::LoginState s;
  s.usercode = op.usercode;
  s.mycompcode = "110";  // a level-1 unit: every unit-level test of the menu holds
  std::array<int, 8> flags{};
  for (int r : op.rights) flags[r - 1] = 1;
  s.right_str = flags;
  s.rcvlock_token = data::kReceivingOpen;
  return s;
}

bool mayChoose(Guard g, const Operator& op) {
  const bool admin = op.usercode == "000";
  const auto has = [&](int r) { return op.rights.count(r) == 1; };
  switch (g) {
    case Guard::Anyone: return true;
    case Guard::Admin: return admin;
    case Guard::Right1: return has(1);
    case Guard::Right2: return has(2);
    case Guard::Right3: return has(3);
    case Guard::Right3And4: return has(3) && has(4);
    case Guard::Right3And5: return has(3) && has(5);
    case Guard::Right6: return has(6);
  }
  return false;
}

TEST(MenuBarGuards, EveryBarForEveryOperator) {
  for (const Bar& bar : kBars) {
    const MenuEntry* e = findEntry(bar.pad, bar.position);
    ASSERT_NE(e, nullptr) << bar.pad << " " << bar.position;
    SCOPED_TRACE(std::to_string(bar.pad) + " " + bar.position + " " + e->caption);
    EXPECT_EQ(e->helpTopic, bar.topic);
    for (const Operator& op : kOperators)
      EXPECT_EQ(entryEnabled(*e, loginOf(op)), mayChoose(bar.guard, op)) << op.name;
  }
}

TEST(MenuBarGuards, TheTableCoversEveryBarOfTheMenu) {
  std::set<std::pair<int, std::string>> menu, listed;
  for (const MenuEntry& e : mainMenuTable())
    if (e.kind == EntryKind::Bar) menu.insert({e.pad, e.position});
  for (const Bar& b : kBars) listed.insert({b.pad, b.position});
  EXPECT_EQ(listed, menu);
}

TEST(MenuBarGuards, ReceivingLockedClosesPadThreeEvenWithRightTwo) {
  data::LoginState s = loginOf({"right2", "001", {2}});
  s.rcvlock_token = data::kReceivingLocked;
  for (const Bar& bar : kBars) {
    if (bar.pad != 3) continue;
    EXPECT_FALSE(entryEnabled(*findEntry(3, bar.position), s)) << bar.position;
  }
  // The reprint bar needs right 2 but not the open lock.
  EXPECT_TRUE(entryEnabled(*findEntry(4, "4"), s));
}


// The menu's own bars, which the main menu runs itself.
const std::set<std::string> kShellActions = {kActionReceivingLock, kActionRelogin, kActionQuit,
                                             kActionHelp, kActionAbout};

TEST(MenuBarActions, EveryBarWithAnActionHasItRegistered) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  ui::ScriptedInteraction interaction;
  Program program{inst.places(), interaction};
  for (const MenuEntry& e : mainMenuTable()) {
    if (e.kind != EntryKind::Bar || e.action.empty() || kShellActions.count(e.action)) continue;
    EXPECT_TRUE(program.actions().has(e.action))
        << e.pad << " " << e.position << " " << e.caption << " (" << e.action << ")";
  }
}

}  // namespace

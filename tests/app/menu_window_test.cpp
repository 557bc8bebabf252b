/*
 * Builds a MainMenu on a real QMainWindow and checks its pads, popups, enabling conditions and the
 * running of actions. A test sets the login state and registers actions, calls install(), then
 * opens popups or triggers QActions as a user would. Enabled flags are a snapshot of that state,
 * so a test that changes it shows a popup, redraws the bar or calls refresh() before looking at
 * them again. The expected structure comes from mainMenuTable(), and messages are collected by a
 * scripted interaction instead of a dialog.
 */
#include "support/qt_app.h"
#include "app/mainmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "platform/places.h"
#include "support/temp_dir.h"
#include "ui/scripted_interaction.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

void ensureApplication() { lanshan::testing::qtApp(); }

// Takes right numbers counted from 1 and sets the flag at index r - 1: rights({2}) gives
// 0,1,0,0,0,0,0,0 and rights({}) all zeros. The numbers must lie in 1 to 8, the bounds of the
// array.
std::array<int, 8> rights(std::initializer_list<int> on) {
  std::array<int, 8> flags{};
  for (int r : on) flags[r - 1] = 1;
  return flags;
}

class MenuWindow : public ::testing::Test {
 protected:
  MenuWindow() {
    state.usercode = "001";
    state.mycompcode = "110";
    state.right_str = rights({1, 2, 3, 4, 5, 6});
    state.rcvlock_token = data::kReceivingOpen;
  }

  // The new MainMenu is constructed before the assignment destroys the old one, so a test that
  // installs twice resets menu first. Otherwise both would have pads on the same bar for a moment.
  void install(MainMenuHooks hooks = {}) {
    menu = std::make_unique<MainMenu>(ctx, window, registry, std::move(hooks));
  }
  // An empty position names the pad itself, and a dot leads into a submenu: "1.1" lies in the
  // popup of bar "1". EXPECT_NE records a missing action but does not stop the test, so the null
  // pointer still reaches the caller.
  QAction* bar(int pad, const char* position) {
    QAction* a = menu->action(pad, position);
    EXPECT_NE(a, nullptr) << pad << " " << position;
    return a;
  }
  // Opens a popup as a click would (which emits aboutToShow) and closes it.
  void showAndHide(QMenu* popup) {
    ASSERT_NE(popup, nullptr);
    // Unlike exec(), popup() returns without waiting for a choice, so hide() can follow at once.
    popup->popup(QPoint(10, 10));
    popup->hide();
  }

  // Before any widget member.
  struct ApplicationFirst {
    // Members are constructed in declaration order, and Qt aborts when a widget is created without
    // an application, so this has to stay ahead of window.
    ApplicationFirst() { ensureApplication(); }
  } applicationFirst;
  lanshan::testing::TempDir dir;
  data::LoginState state;
  platform::Places places{dir.path()};
  ui::ScriptedInteraction interaction;
  // Tests change state after install() and expect the menu to notice, so the context has to refer
  // to this object and not to a copy. It is built from the three members above and must follow
  // them.
  ui::Context ctx{state, places, interaction};
  QMainWindow window;
  ui::ActionRegistry registry;
  // Declared last so that it is destroyed first, while the window, registry and context it was
  // built with still exist.
  std::unique_ptr<MainMenu> menu;
};

TEST_F(MenuWindow, TenPadsInOrderEachWithItsAltKey) {
  install();
  const QList<QAction*> pads = window.menuBar()->actions();
  const std::vector<std::pair<QString, int>> expected = {
      {"[&P]数据录入", Qt::Key_P}, {"[&D]数据上报", Qt::Key_D}, {"[&T]数据接收", Qt::Key_T},
      {"[&H]辅助", Qt::Key_H},     {"[&E]评委管理", Qt::Key_E}, {"[&M]评审", Qt::Key_M},
      {"[&F]下文", Qt::Key_F},     {"[&R] 打印", Qt::Key_R},    {"[&S]系统", Qt::Key_S},
      {"[&A]帮助", Qt::Key_A}};
  ASSERT_EQ(pads.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pads[i]->text(), expected[i].first);
    // mnemonic() turns the letter after the ampersand into an Alt shortcut, so "[&P]数据录入" must
    // yield Alt+P.
    EXPECT_EQ(QKeySequence::mnemonic(pads[i]->text()),
              QKeySequence(Qt::ALT | Qt::Key(expected[i].second)))
        << expected[i].first.toStdString();
    EXPECT_EQ(pads[i]->menu(), menu->popup(static_cast<int>(i) + 1));
  }
}

TEST_F(MenuWindow, EveryPopupHoldsTheBarsOfTheTableInOrder) {
  install();
  for (const MenuEntry& parent : mainMenuTable()) {
    if (!parent.opensPopup()) continue;
    QMenu* popup = menu->popup(parent.pad, parent.position);
    ASSERT_NE(popup, nullptr) << parent.caption;
    // A pad has an empty position, so its prefix is empty and matches each bar of that pad. Bar
    // "3" gets "3.", where the dot keeps a position such as "30" from matching.
    const std::string prefix = parent.position.empty() ? "" : parent.position + ".";
    std::vector<const MenuEntry*> children;
    for (const MenuEntry& e : mainMenuTable()) {
      if (e.pad != parent.pad || e.isPad() || e.position.rfind(prefix, 0) != 0) continue;
      // A further dot after the prefix marks a grandchild: under "1." the position "1.2" is kept
      // and "1.2.1" is left to its own parent.
      if (e.position.find('.', prefix.size()) == std::string::npos) children.push_back(&e);
    }
    const QList<QAction*> actions = popup->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(children.size())) << parent.caption;
    for (qsizetype i = 0; i < actions.size(); ++i) {
      EXPECT_EQ(actions[i]->isSeparator(), children[i]->isSeparator());
      EXPECT_EQ(actions[i]->text().toStdString(), children[i]->caption);
      EXPECT_EQ(actions[i]->menu() != nullptr, children[i]->kind == EntryKind::Popup);
      EXPECT_TRUE(QKeySequence::mnemonic(actions[i]->text()).isEmpty()) << children[i]->caption;
    }
  }
}

TEST_F(MenuWindow, AltKeyOpensItsPad) {
  install();
  window.show();
  // Shortcuts work only in the active window, so Alt+S would be lost if it were sent earlier.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
  QWidget* const systemPad = menu->popup(9);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == systemPad; }));
  menu->popup(9)->hide();
}

TEST_F(MenuWindow, OpeningAPopupEvaluatesItsBarsAgain) {
  install();
  QMenu* pad1 = menu->popup(1);
  showAndHide(pad1);
  EXPECT_TRUE(bar(1, "1")->isEnabled());
  EXPECT_FALSE(bar(1, "4")->isEnabled());  // 数据删除 is the administrator's

  state.right_str = rights({2});
  EXPECT_TRUE(bar(1, "1")->isEnabled());  // not evaluated until shown
  showAndHide(pad1);
  EXPECT_FALSE(bar(1, "1")->isEnabled());
  EXPECT_FALSE(bar(1, "2")->isEnabled());
  EXPECT_FALSE(bar(1, "3")->isEnabled());

  QMenu* receipts = menu->popup(3, "1");
  // The unit code counts as well as the rights: bar 1.1 is off for 110001 and on for 110000. The
  // popup has to be shown again after each change.
  state.mycompcode = "110001";
  showAndHide(receipts);
  EXPECT_FALSE(bar(3, "1.1")->isEnabled());
  EXPECT_TRUE(bar(3, "1.2")->isEnabled());
  state.mycompcode = "110000";
  showAndHide(receipts);
  EXPECT_TRUE(bar(3, "1.1")->isEnabled());
}

TEST_F(MenuWindow, DrawingTheMenuBarEvaluatesThePadsAgain) {
  state.rcvlock_token = data::kReceivingLocked;
  install();
  EXPECT_FALSE(bar(3, "")->isEnabled());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  state.rcvlock_token = data::kReceivingOpen;
  // repaint() paints immediately, where update() would only queue a request, so the pad can be
  // checked on the next line. It has no effect on a hidden window, hence the wait for exposure.
  window.menuBar()->repaint();
  EXPECT_TRUE(bar(3, "")->isEnabled());
  // Receiving is still open here, so the pad closes for lack of right 2 alone.
  state.right_str = rights({1});
  window.menuBar()->repaint();
  EXPECT_FALSE(bar(3, "")->isEnabled());
}

TEST_F(MenuWindow, AChosenBarRunsItsActionUnderItsHelpTopic) {
  std::vector<std::string> topics;
  // Each action records the topic in force while it runs. Bar 8 1.1 runs under "701" and the code
  // is back at "001" afterwards, so bar 8 4, which sets none, sees "001".
  registry.add(actionId("F_COMBO", "PRINT1"), [&] { topics.push_back(state.syshelpcode); });
  registry.add(actionId("PS_COMBO", "PRINT"), [&] { topics.push_back(state.syshelpcode); });
  install();
  bar(8, "1.1")->trigger();
  EXPECT_EQ(state.syshelpcode, "001");
  bar(8, "4")->trigger();  // no topic of its own
  EXPECT_EQ(topics, (std::vector<std::string>{"701", "001"}));
}

TEST_F(MenuWindow, RecognitionBarsSwitchTheMenuBarOffMeanwhile) {
  std::vector<bool> barOn;
  registry.add(actionId("DGINPUT", "INPUT"), [&] { barOn.push_back(window.menuBar()->isEnabled()); });
  registry.add(actionId("TOFLPY2"), [&] { barOn.push_back(window.menuBar()->isEnabled()); });
  state.right_str = rights({1});
  install();
  bar(1, "3.1")->trigger();
  EXPECT_TRUE(window.menuBar()->isEnabled());
  state.usercode = "000";
  state.right_str = rights({});
  // A disabled QAction ignores trigger(), so the popup is shown once to evaluate its bars for the
  // administrator set just above.
  showAndHide(menu->popup(2, "1"));
  bar(2, "1.2")->trigger();
  EXPECT_EQ(barOn, (std::vector<bool>{false, true}));
}

TEST_F(MenuWindow, ProvincialBarsAndUnregisteredBarsDoNothing) {
  std::vector<std::string> ran;
  for (const MenuEntry& e : mainMenuTable())
    if (!e.action.empty()) registry.add(e.action, [&ran, id = e.action] { ran.push_back(id); });
  // An empty function counts as no registration: choose() for bar 5 2 below returns false and
  // shows no message.
  registry.add(actionId("CMT_COMBO", "MODIFY"), {});  // not registered
  install();

  for (const char* position : {"2"}) {
    EXPECT_TRUE(bar(1, position)->isEnabled());
    bar(1, position)->trigger();
    bar(3, position)->trigger();
    bar(4, position)->trigger();
  }
  EXPECT_FALSE(menu->choose(*findEntry(5, "2")));
  bar(5, "2")->trigger();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(interaction.messages().empty());
  EXPECT_EQ(state.syshelpcode, "001");

  bar(5, "3")->trigger();  // a registered neighbour still runs
  EXPECT_EQ(ran, std::vector<std::string>{actionId("CMT_COMBO", "DELETE")});
}

TEST_F(MenuWindow, ABarWhoseConditionsFailDoesNotRun) {
  int runs = 0;
  registry.add(actionId("DB_COMBO", "INPUT"), [&] { ++runs; });
  registry.add(actionId("COMPRECV"), [&] { ++runs; });
  state.usercode = "000";
  state.right_str = rights({});
  state.mycompcode = "110000";
  install();
  EXPECT_FALSE(menu->choose(*findEntry(6, "1")));  // the administrator holds no right 3
  EXPECT_FALSE(menu->choose(*findEntry(9, "2")));  // a level-1 code ending in 000
  bar(6, "1")->trigger();
  state.mycompcode = "110001";
  // The code changed without a popup being shown, so choose() must check the conditions against
  // the current state and not rely on the enabled flags.
  EXPECT_TRUE(menu->choose(*findEntry(9, "2")));
  EXPECT_EQ(runs, 1);
}

TEST_F(MenuWindow, ShellBarsCallTheShell) {
  std::vector<std::string> calls;
  MainMenuHooks hooks;
  hooks.quit = [&] { calls.push_back("quit"); };
  hooks.showHelp = [&] { calls.push_back("help " + state.syshelpcode); };
  hooks.showAbout = [&] { calls.push_back("about"); };
  hooks.relogin = [&] { calls.push_back("relogin"); };
  // Seeded with another topic, so that "help 001" can only come from the menu setting the code
  // itself.
  state.syshelpcode = "106";
  install(hooks);

  bar(10, "1")->trigger();
  bar(10, "2")->trigger();
  bar(9, "11")->trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"help 001", "about", "quit"}));

  bar(9, "9")->trigger();
  EXPECT_FALSE(window.menuBar()->isEnabled());  // off until the next login
  EXPECT_EQ(calls.size(), 3u);                  // start-up runs after the click
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 4u; }));
  EXPECT_EQ(calls.back(), "relogin");
  EXPECT_FALSE(window.menuBar()->isEnabled());
}

TEST_F(MenuWindow, ReloginThatEndsTheMenuLeavesNothingBehind) {
  MainMenuHooks hooks;
  // The hook destroys the MainMenu whose bar was clicked. It therefore has to run from the event
  // loop after trigger() has returned; called directly, it would delete the QAction in the middle
  // of its own signal.
  hooks.relogin = [&] { menu.reset(); };
  install(hooks);
  bar(9, "9")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return menu == nullptr; }));
  EXPECT_TRUE(window.menuBar()->actions().isEmpty());
}

TEST_F(MenuWindow, LockBarSwitchesReceivingForTheNextLogin) {
  bool stored = true;  // RCVLOCK.DBF holds the locked state
  MainMenuHooks hooks;
  hooks.writeReceivingLock = [&](bool locked) { stored = locked; };
  state.usercode = "000";
  state.right_str = rights({});
  state.rcvlock_token = data::kReceivingLocked;
  install(hooks);

  showAndHide(menu->popup(9));
  ASSERT_TRUE(bar(9, "7")->isEnabled());
  // The bar reverses the current token: locked becomes open, false is handed to the hook for
  // storage, and the token in memory changes with it.
  bar(9, "7")->trigger();
  EXPECT_FALSE(stored);
  EXPECT_EQ(state.rcvlock_token, data::kReceivingOpen);
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("已完成数据接收的解开锁定工作！"));
  EXPECT_FALSE(bar(3, "")->isEnabled());  // the administrator holds no right 2

  // An operator with right 2 who logs in next reads the stored state.
  menu.reset();
  state.usercode = "002";
  state.right_str = rights({2});
  state.rcvlock_token = stored ? data::kReceivingLocked : data::kReceivingOpen;
  install();
  EXPECT_TRUE(bar(3, "")->isEnabled());

  // Locked again, the pad closes at his next login.
  state.rcvlock_token = data::kReceivingLocked;
  // The window is not shown in this test, so no painting evaluates the pads and refresh() has to
  // do it.
  menu->refresh();
  EXPECT_FALSE(bar(3, "")->isEnabled());
}

TEST_F(MenuWindow, AFailingActionIsReportedAndTheMenuRecovers) {
  // The exception must not escape through Qt's signal handling. Its what() text becomes the
  // message, and the menu bar and help topic end up as after a normal run.
  registry.add(actionId("DGSELECT"), [] { throw std::runtime_error("PERB.DBF 正在被使用"); });
  install();
  bar(1, "3.2")->trigger();
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("PERB.DBF 正在被使用"));
  EXPECT_TRUE(window.menuBar()->isEnabled());
  EXPECT_EQ(state.syshelpcode, "001");
}

// The menu bar belongs to the window and outlives the menu, so destroying MainMenu has to take its
// ten pads away explicitly.
TEST_F(MenuWindow, RemovingTheMenuTakesItsPadsOffTheBar) {
  install();
  EXPECT_EQ(menu->objectName(), "MAINMENU");
  EXPECT_EQ(window.menuBar()->actions().size(), 10);
  menu.reset();
  EXPECT_TRUE(window.menuBar()->actions().isEmpty());
}

}  // namespace

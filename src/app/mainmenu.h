#pragma once
// MAINMENU: the main menu on the menu bar of the main window, built from
// the menu table. Conditions are evaluated again each time the menu bar is
// drawn and each time a popup opens; a chosen bar runs its action from the
// registry, under its help topic and with the bar switched off where the
// table says so.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string_view>

#include "app/menu_entry.h"
#include "app/menu_receiving_lock.h"
#include "ui/action_registry.h"
#include "ui/context.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace lanshan::app {

// What the shell lends the menu. A hook left empty makes its bar fall back
// to the action registry (and so do nothing unless registered there).
struct MainMenuHooks {
  std::function<void()> quit;       // "退出系统": end the event loop
  std::function<void()> relogin;    // "退出系统并以其他身份登录": start-up again
  std::function<void()> showHelp;   // "帮助": the help window SYSHELP, modeless
  std::function<void()> showAbout;  // "关于": ABOUT
  // "锁定/解开锁定数据接收": the writer of RCVLOCK.DBF, and whether it has no
  // record (optional).
  ReceivingLockWriter writeReceivingLock;
  ReceivingLockIsEmpty receivingLockEmpty;
};

class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Installs the ten pads on `window`'s menu bar. `actions` must outlive the
  // menu; the areas may go on registering into it.
  MainMenu(const ui::Context& ctx, QMainWindow& window, const ui::ActionRegistry& actions,
           MainMenuHooks hooks = {});
  // Takes the pads off the menu bar again.
  ~MainMenu() override;

  // The pad's menu action (position "") or a bar's action; nullptr when none.
  QAction* action(int pad, std::string_view position) const;
  // The popup of a pad (position "") or of a bar that opens one.
  QMenu* popup(int pad, std::string_view position = {}) const;

  // Evaluates the conditions of the pads again.
  void refresh();
  // Switches the whole menu bar on or off.
  void setBarOn(bool on);

  // Runs the action of `entry` as a click on it would, when its conditions
  // (and every one above it) hold. Returns whether an action ran.
  bool choose(const MenuEntry& entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void updatePopup(QMenu* menu);
  void registerBuiltIns();

  ui::Context ctx_;
  QMainWindow& window_;
  QPointer<QMenuBar> bar_;
  const ui::ActionRegistry& actions_;
  MainMenuHooks hooks_;
  ui::ActionRegistry builtIns_;
  std::map<const MenuEntry*, QPointer<QAction>> entryActions_;
  std::map<const MenuEntry*, QPointer<QMenu>> popups_;
  std::map<QMenu*, std::vector<const MenuEntry*>> popupEntries_;
  std::vector<QPointer<QMenu>> pads_;
};

}  // namespace lanshan::app

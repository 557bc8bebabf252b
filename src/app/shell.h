#pragma once
// MAIN: the start-up sequence of the program, run once at start and again
// at every re-login, and the three hot-key procedures DOQUIT, SCRLOCK and
// SYSHELP. The shell owns the login state and the main window; the login
// form is opened through the opener that the program installs.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/hot_keys.h"
#include "app/main_window.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "ui/context.h"
#include "ui/interaction.h"
#include "ui/scrlck.h"

namespace lanshan::app {

class Shell : public QObject {
  Q_OBJECT
 public:
  using ExitFunction = std::function<void()>;

  Shell(const platform::Places& places, ui::Interaction& interaction, QObject* parent = nullptr);
  ~Shell() override;

  // Start-up up to the login form; the caller then runs the event loop.
  void start();
  // "退出系统并以其他身份登录": the menu bar off, every window the previous
  // operator left open closed, and start-up again from the beginning.
  void relogin();
  // Ends the program at once: no question is answered, no code after the
  // call runs. Every table change is already with the operating system.
  void quit();

  // The hot-key procedures.
  void doquit() { quit(); }  // Ctrl+Q
  void scrlock();             // Ctrl+S: opens the screen lock, or closes it
  void syshelp();             // Ctrl+H: the help window, unless one is open

  // Opens the login form PASSWORD (modeless) at the end of start-up. Unset: the main
  // window alone shows.
  void setLoginOpener(std::function<void()> opener) { loginOpener_ = std::move(opener); }
  // How the program ends; tests put an observer here. Default: the process
  // ends with status 0 at once.
  void setExitFunction(ExitFunction exit) { exit_ = std::move(exit); }

  MainWindow& mainWindow() { return *window_; }
  ui::Context& context() { return ctx_; }
  data::LoginState& state() { return state_; }
  const platform::Places& places() const { return places_; }
  ui::Interaction& interaction() { return interaction_; }

  void menuBarOn() { window_->menuBarOn(); }
  void menuBarOff() { window_->menuBarOff(); }

  bool screenLocked() const { return !screenLock_.isNull(); }
  ui::Scrlck* screenLock() const { return screenLock_.data(); }

 private:
  void onHotKey(HotKey key);
  void closeLeftWindows();
  QWidget* topWindow() const;

  const platform::Places& places_;
  ui::Interaction& interaction_;
  data::LoginState state_;
  ui::Context ctx_;
  std::unique_ptr<MainWindow> window_;
  HotKeys* hotKeys_;
  QPointer<ui::Scrlck> screenLock_;
  std::function<void()> loginOpener_;
  ExitFunction exit_;
};

}  // namespace lanshan::app

#pragma once
// The running program: the shell with its start-up, the login form that it
// opens, the main menu that a successful login installs, and the actions
// of the menu's bars.
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/mainmenu.h"
#include "app/password.h"
#include "app/shell.h"
#include "ui/action_registry.h"

namespace lanshan::app {

class MainMenu;
class Password;

class Program : public QObject {
  Q_OBJECT
 public:
  Program(const platform::Places& places, ui::Interaction& interaction);
  ~Program() override;

  // Start-up; the caller then runs the event loop.
  void start() { shell_.start(); }

  Shell& shell() { return shell_; }
  ui::ActionRegistry& actions() { return actions_; }
  MainMenu* menu() const { return menu_.get(); }
  Password* login() const { return login_.data(); }

 private:
  void openLogin();
  void installMenu();
  void removeMenu();
  void registerActions();

  Shell shell_;
  ui::ActionRegistry actions_;
  std::unique_ptr<MainMenu> menu_;
  QPointer<Password> login_;
};

}  // namespace lanshan::app

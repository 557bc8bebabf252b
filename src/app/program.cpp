/*
 * Joins the shell, the login form and the main menu by giving them callbacks that lead from one to
 * the next. The constructor only installs these: the shell's start-up later calls the login
 * opener, the form's hook calls installMenu, and the menu's relogin hook leads back through the
 * shell's start-up to the opener. The action registry is filled once, in the constructor, and
 * serves each menu built afterwards.
 */
#include "app/program.h"

#include "admin/admin_bars.h"
#include "app/mainmenu.h"
#include "applicants/applicant_bars.h"
#include "documents/document_bars.h"
#include "evaluation/evaluation_bars.h"
#include "exchange/exchange_bars.h"
#include "poststructure/poststructure_bars.h"
#include "recognition/recognition_bars.h"
#include "app/menu_receiving_lock_store.h"
#include "app/menu_table.h"
#include "app/password.h"
#include "ui/about.h"
#include "ui/syshelp.h"

namespace lanshan::app {

Program::Program(const platform::Places& places, ui::Interaction& interaction)
    : shell_(places, interaction) {
  shell_.context().setMenuBar = [this](bool on) { on ? shell_.menuBarOn() : shell_.menuBarOff(); };
  shell_.setLoginOpener([this] { openLogin(); });
  registerActions();
}

Program::~Program() = default;

void Program::openLogin() {
  removeMenu();
  // login_ is a QPointer and turns null once a form is destroyed; one that still exists goes
  // through deleteLater, so its own running code can finish first.
  if (login_) login_->deleteLater();
  PasswordHooks hooks;
  hooks.setWindowTitle = [this](const QString& title) { shell_.mainWindow().setWindowTitle(title); };
  hooks.installMenu = [this] { installMenu(); };
  hooks.endProgram = [this] { shell_.quit(); };
  hooks.menuBar = shell_.context().setMenuBar;
  login_ = new Password(shell_.context(), std::move(hooks), &shell_.mainWindow());
  // Closing the form also deletes it, after which login() returns null.
  login_->setAttribute(Qt::WA_DeleteOnClose);
  login_->show();
}

void Program::installMenu() {
  shell_.mainWindow().removeMaximiseBox();
  MainMenuHooks hooks;
  hooks.quit = [this] { shell_.quit(); };
  hooks.relogin = [this] {
    removeMenu();
    shell_.relogin();
  };
  hooks.showHelp = [this] { ui::Syshelp::open(shell_.context(), &shell_.mainWindow()); };
  hooks.showAbout = [this] { ui::About::run(shell_.context(), &shell_.mainWindow()); };
  hooks.writeReceivingLock = receivingLockWriter(shell_.context());
  hooks.receivingLockEmpty = receivingLockIsEmpty(shell_.context());
  menu_ = std::make_unique<MainMenu>(shell_.context(), shell_.mainWindow(), actions_,
                                     std::move(hooks));
  // Start-up switched the bar off before it opened the login form, so it comes back only with the
  // new menu.
  shell_.menuBarOn();
}

void Program::removeMenu() {
  // The relogin hook runs after the click on the menu has been handled, so
  // the menu may go here.
  menu_.reset();
}

void Program::registerActions() {
  // host ends with this function, so stored actions must copy what they need out of it.
  const ui::BarHost host{
      shell_.context(), &shell_.mainWindow(),
      [this](const QString& title) { shell_.mainWindow().setWindowTitle(title); },
      [this] { ui::Syshelp::open(shell_.context(), &shell_.mainWindow()); }};
  applicants::registerBars(actions_, host);
  admin::registerBars(actions_, host);
  exchange::registerBars(actions_, host);
  documents::registerBars(actions_, host);
  evaluation::registerBars(actions_, host);
  poststructure::registerBars(actions_, host);
  recognition::registerBars(actions_, host);
}

}  // namespace lanshan::app

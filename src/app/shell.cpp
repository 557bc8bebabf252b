#include "app/shell.h"

#include <QApplication>
#include <QDialog>
#include <cstdlib>
#include <vector>

#include "app/shell_state.h"
#include "table/error.h"
#include "ui/syshelp.h"

namespace lanshan::app {

Shell::Shell(const platform::Places& places, ui::Interaction& interaction, QObject* parent)
    : QObject(parent),
      places_(places),
      interaction_(interaction),
      ctx_{state_, places_, interaction_},
      window_(std::make_unique<MainWindow>()),
      hotKeys_(new HotKeys([this](HotKey key) { onHotKey(key); }, this)),
      exit_([] { std::_Exit(0); }) {}

Shell::~Shell() = default;

void Shell::start() {
  window_->clearContents();                 // 1
  // 2: deleted records are invisible to every read of the table engine.
  resetForStartup(state_);                  // 3, 5: work areas closed, start-up values
  window_->menuBarOff();                    // 4
  state_.mycompcode.clear();                // 6
  try {
    state_.mycompcode = readCompanyCode(places_, state_.folders);
  } catch (const table::TableError& e) {
    interaction_.stop(window_.get(), QString::fromStdString(e.what()), QStringLiteral("系统信息"));
  }
  hotKeys_->install();                      // 7
  // 8, 9: title, empty menu bar, no status bar, the dressed window.
  window_->dress(places_.resolve(state_.folders.program_path + "WALL.BMP"));
  // 10: dates are written month/day/year by the text module throughout.
  if (loginOpener_) loginOpener_();         // 11
}

void Shell::relogin() {
  window_->menuBarOff();
  closeLeftWindows();
  start();
}

void Shell::quit() { exit_(); }

void Shell::scrlock() {
  if (screenLock_) {
    screenLock_->unlock();
    screenLock_.clear();
    return;
  }
  auto* lock = new ui::Scrlck(ctx_, topWindow());
  screenLock_ = lock;
  lock->show();
}

void Shell::syshelp() {
  if (state_.sysh != 0 || state_.syshelpcode.empty()) return;
  ui::Syshelp::open(ctx_, topWindow());
}

void Shell::onHotKey(HotKey key) {
  switch (key) {
    case HotKey::Quit: doquit(); break;
    case HotKey::ScreenLock: scrlock(); break;
    case HotKey::Help: syshelp(); break;
  }
}

// Windows opened above a modal form must belong to it, or the modal form
// would block them.
QWidget* Shell::topWindow() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return window_.get();
}

void Shell::closeLeftWindows() {
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == window_.get() || !w->isVisible()) continue;
    const auto type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    windows.emplace_back(w);
  }
  for (auto& w : windows) {
    if (!w || !w->isVisible()) continue;
    // A form without a close box refuses the ordinary close; a dialog is
    // then ended as if cancelled, any other window hidden.
    if (w->close()) continue;
    if (auto* dialog = qobject_cast<QDialog*>(w.data())) {
      dialog->done(QDialog::Rejected);
    } else {
      w->hide();
      if (w->testAttribute(Qt::WA_DeleteOnClose)) w->deleteLater();
    }
  }
}

}  // namespace lanshan::app

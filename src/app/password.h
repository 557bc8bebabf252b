#pragma once
// PASSWORD: the login form, the gate of the program. A successful check
// fixes the operator, the own unit, the main window's title, the rights and
// the receiving lock, and installs the main menu; "取消" ends the program.
// On the first run (COMPANY.DBF without a record) it opens CINPUT first.
#include <QString>
#include <QWidget>
#include <functional>

#include "admin/login_rules.h"
#include "text/dates.h"
#include "ui/context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::app {

// What the login does to the shell; the program wires these to the main
// window and the shell.
struct PasswordHooks {
  std::function<void(const QString&)> setWindowTitle;
  // Switches off the main window's maximise box and installs MAINMENU.
  std::function<void()> installMenu;
  std::function<void()> endProgram;
  // The main menu bar on or off (CINPUT switches it off while it is open).
  std::function<void(bool on)> menuBar;
  // Opens the own-unit entry modally; unset: CINPUT with the mode "1".
  std::function<void()> runOwnUnitEntry;
  // The day of the title; unset: the system clock.
  std::function<text::Date()> today;
  // The current drive and folder of the title; empty: the installation folder.
  QString currentFolder;
};

class Password : public QWidget {
  Q_OBJECT
 public:
  Password(ui::Context& ctx, PasswordHooks hooks, QWidget* parent = nullptr);

  QLineEdit* codeField() const { return code_; }
  QLineEdit* passwordField() const { return word_; }
  QPushButton* confirmButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLabel* note() const { return note_; }

 signals:
  // After the form has closed and its closing steps have run.
  void finished(bool loggedIn);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void onConfirm();
  void onCancel();
  void fail();
  bool setUpUnit();
  void closeForm();
  void afterClose();
  void tell(const admin::LoginNotice& notice);

  ui::Context& ctx_;
  PasswordHooks hooks_;
  QLineEdit* code_ = nullptr;
  QLineEdit* word_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* note_ = nullptr;
  bool closing_ = false;
};

}  // namespace lanshan::app

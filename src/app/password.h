#pragma once
// PASSWORD: the login form, the gate of the program. A successful check
// fixes the operator, the own unit, the main window's title, the rights and
// the receiving lock, and installs the main menu; "取消" ends the program.
// On the first run (COMPANY.DBF without a record) it opens CINPUT first.
#include <QString>
#include <functional>

#include "admin/login_rules.h"
#include "text/dates.h"
#include "ui/context.h"
#include "ui/system_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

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

class Password : public ui::SystemForm {
  Q_OBJECT
 public:
  Password(ui::Context& ctx, PasswordHooks hooks, QWidget* parent = nullptr);

  QLineEdit* codeField() const;
  QLineEdit* passwordField() const;
  QPushButton* confirmButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLabel* note() const { return note_; }

 signals:
  // After the form has closed and its closing steps have run.
  void loginEnded(bool loggedIn);

 protected:
  void showEvent(QShowEvent* event) override;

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
  ui::TextEditor* code_ = nullptr;
  ui::TextEditor* word_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* note_ = nullptr;
};

}  // namespace lanshan::app

#pragma once
// Every form of the program is opened through the form runner of the
// context: modal forms run until they are left, modeless ones are shown and
// kept in view until they close. The runner knows every form open, so that
// a new login closes what the previous operator left open; tests see each
// form as it opens (onOpen) and act on it as an operator would.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QDialog;

namespace lanshan::ui {

class FormRunner {
 public:
  // Shows a modal form and returns its result when it is left.
  int run(QDialog& form);
  // Shows a modeless form (which deletes itself when it closes).
  void show(QWidget* form);
  // Closes every form opened through the runner, innermost first.
  void closeAll();
  std::vector<QWidget*> openForms() const;
  // Asks every open modeless form that holds tables of its own to leave, the
  // latest first, each as its own way out asks; false (the rest left open)
  // as soon as the operator keeps one open.
  bool leaveTableHolders();
  // The open form of that name, or null.
  QWidget* find(const QString& name) const;

  // Called with each form as it opens, before a modal form's own loop runs
  // (tests answer it from here).
  std::function<void(QWidget*)> onOpen;
  // Tests: runs a modal form in place of its own loop (to see which form a
  // bar opens, or to drive it without a loop); its return is the result.
  std::function<int(QDialog&)> runModal;

 private:
  void prune();
  std::vector<QPointer<QWidget>> open_;
};

}  // namespace lanshan::ui

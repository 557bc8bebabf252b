#pragma once
// "确定" (cmdOk) and "退出" (cmdQuit) of the forms that choose persons from a
// list, and the frame they stand in: the list and what the form shows under
// it, top to bottom, then the row of the buttons at the right, led at the
// left by a widget of the form's where it has one (where the files go).
// Neither button is a default button, so that Enter in the list never
// confirms.
#include <QWidget>
#include <initializer_list>

class QPushButton;

namespace lanshan::ui {

struct ChoiceButtons {
  QPushButton* ok;
  QPushButton* quit;

  // Both buttons, children of the form.
  static ChoiceButtons make(QWidget* form);
  // The form's layout.
  void layOut(QWidget* form, std::initializer_list<QWidget*> above,
              QWidget* leading = nullptr) const;
};

}  // namespace lanshan::ui

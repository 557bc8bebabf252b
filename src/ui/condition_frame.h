#pragma once
// The frame of the dialogs that ask a condition (a level, a committee …):
// the condition's rows at the left, the message panel (MESSAGE) under
// "系统" and "提示" at the right, and "确认" (cmdOk) and "退出" (cmdQuit)
// centred beneath. The panel is where the form's fields complain; "退出"
// leaves without the field being left.
class QGridLayout;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {

class SystemForm;

struct ConditionFrame {
  QPlainTextEdit* panel;
  QPushButton* confirm;
  QPushButton* quit;

  // The panel and both buttons, children of the form.
  static ConditionFrame make(SystemForm& form);
  // The form's layout, the rows made by the form.
  void layOut(SystemForm& form, QGridLayout* rows) const;
};

}  // namespace lanshan::ui

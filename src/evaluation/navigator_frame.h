#pragma once
// What the result and the vote navigators show alike around the applicant:
// "序号" with the serial box and "/ " followed by the total as the first
// row, and beneath the rows, centred, "前一位", "后一位", in an audit
// "审核确认" / "消除审核", and "退出", none a default button; "退出" leaves
// without the field being left.
#include <cstdint>

class QGridLayout;
class QLabel;
class QPushButton;

namespace lanshan::ui {
class DisplayBoxes;
class GridRows;
class SystemForm;
class TextEditor;
}  // namespace lanshan::ui

namespace lanshan::evaluation {

struct NavigatorFrame {
  ui::TextEditor* serial = nullptr;  // SERIALNO, bound by the form
  QLabel* total = nullptr;           // TOTAL
  QPushButton* previous = nullptr;   // cmdPrev
  QPushButton* next = nullptr;       // cmdNext
  QPushButton* quit = nullptr;       // cmdQuit
  QPushButton* audit = nullptr;      // cmdCheck, null in maintenance

  void putSerialRow(ui::SystemForm& form, const ui::DisplayBoxes& box, ui::GridRows& rows);
  // The buttons; the form connects them.
  void makeButtons(ui::SystemForm& form, bool withAudit);
  // The form's layout: the grid over the row of buttons.
  void layOut(ui::SystemForm& form, QGridLayout* grid) const;
  // After each step: the total, "前一位" only past the first, and the audit
  // button's caption.
  void show(std::uint32_t count, bool canGoBack, bool audited) const;
};

}  // namespace lanshan::evaluation

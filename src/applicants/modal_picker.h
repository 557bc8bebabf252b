#pragma once
// The frame shared by the qualifier pickers and the text viewer: a modal
// system form centred over the window it belongs to, without close box or window menu.
// Escape does not leave it; only its own buttons do.
#include <QStringList>

#include "ui/system_form.h"

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace lanshan::applicants {

class ModalPicker : public ui::SystemForm {
  Q_OBJECT
 public:
  ModalPicker(ui::Context& ctx, const char* formName, QWidget* parent);

 protected:
  // Lays out the options of a qualifier picker in one column: radio buttons
  // "option1" to "optionN" in `group` (ids 1 to N, the first chosen, and
  // the focus on it when the picker opens; an arrow key chooses the option
  // it moves to) above the default button "确定", which is returned.
  QPushButton* addOptions(QButtonGroup* group, const QStringList& captions);

  void showEvent(QShowEvent* event) override;

 private:
  QAbstractButton* firstOption_ = nullptr;  // has the focus when the picker opens
};

}  // namespace lanshan::applicants

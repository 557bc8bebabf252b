#pragma once
// The buttons of the subordinate-unit forms: the confirming button "cmdOk"
// and "退出" ("cmdQuit"), centred side by side. "退出" leaves the form and
// can always take the focus.
#include <QString>

class QHBoxLayout;
class QPushButton;

namespace lanshan::ui {
class SystemForm;
}

namespace lanshan::admin {

struct UnitFormButtons {
  QPushButton* ok;
  QPushButton* quit;
  QHBoxLayout* row;
};

UnitFormButtons unitFormButtons(ui::SystemForm& form, const QString& okCaption);

}  // namespace lanshan::admin

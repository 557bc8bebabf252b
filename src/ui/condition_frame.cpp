/*
 * Creates the panel and buttons in one step and arranges them in a second, which leaves the form
 * free to fill its rows in between. layOut() installs the form's top-level layout, so it is called
 * once, after make().
 */
#include "ui/condition_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/form_parts.h"
#include "ui/system_form.h"

namespace lanshan::ui {

ConditionFrame ConditionFrame::make(SystemForm& form) {
  QPlainTextEdit* panel = messagePanel(form);
  QPushButton* confirm = formButton(QStringLiteral("cmdOk"), QStringLiteral("确认"), &form);
  QPushButton* quit = formButton(QStringLiteral("cmdQuit"), QStringLiteral("退出"), &form);
  // guardButtons() skips pass-through buttons, so a click here does not run leaveCurrent() first.
  form.fields().addPassThrough(quit);
  // The order must match the struct: both buttons have the same type, so a swap would still
  // compile.
  return {panel, confirm, quit};
}

void ConditionFrame::layOut(SystemForm& form, QGridLayout* rows) const {
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("系统"), &form));
  side->addWidget(new QLabel(QStringLiteral("提示"), &form));
  side->addWidget(panel, 1);
  auto* top = new QHBoxLayout;
  // The stretch factors share the width 3 to 2: of 1000 pixels, about 600 go to the rows, if size
  // limits allow.
  top->addLayout(rows, 3);
  top->addLayout(side, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(confirm);
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&form);
  layout->addLayout(top);
  layout->addLayout(buttons);
}

}  // namespace lanshan::ui

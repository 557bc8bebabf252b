#include "ui/condition_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/system_form.h"

namespace lanshan::ui {

ConditionFrame ConditionFrame::make(SystemForm& form) {
  auto* panel = new QPlainTextEdit(&form);
  panel->setObjectName(QStringLiteral("MESSAGE"));
  panel->setReadOnly(true);
  panel->setFocusPolicy(Qt::NoFocus);
  form.fields().setPanel(panel);

  auto* confirm = new QPushButton(QStringLiteral("确认"), &form);
  confirm->setObjectName(QStringLiteral("cmdOk"));
  confirm->setAutoDefault(false);
  auto* quit = new QPushButton(QStringLiteral("退出"), &form);
  quit->setObjectName(QStringLiteral("cmdQuit"));
  quit->setAutoDefault(false);
  form.fields().addPassThrough(quit);
  return {panel, confirm, quit};
}

void ConditionFrame::layOut(SystemForm& form, QGridLayout* rows) const {
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("系统"), &form));
  side->addWidget(new QLabel(QStringLiteral("提示"), &form));
  side->addWidget(panel, 1);
  auto* top = new QHBoxLayout;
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

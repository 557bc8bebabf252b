#include "ui/choice_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanshan::ui {
namespace {

QPushButton* button(const QString& text, const QString& name, QWidget* form) {
  auto* b = new QPushButton(text, form);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

ChoiceButtons ChoiceButtons::make(QWidget* form) {
  return {button(QStringLiteral("确定"), QStringLiteral("cmdOk"), form),
          button(QStringLiteral("退出"), QStringLiteral("cmdQuit"), form)};
}

void ChoiceButtons::layOut(QWidget* form, std::initializer_list<QWidget*> above,
                           QWidget* leading) const {
  auto* buttons = new QHBoxLayout;
  if (leading) buttons->addWidget(leading);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(quit);
  auto* layout = new QVBoxLayout(form);
  for (QWidget* w : above) layout->addWidget(w);
  layout->addLayout(buttons);
}

}  // namespace lanshan::ui

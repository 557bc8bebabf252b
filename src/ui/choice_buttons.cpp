/*
 * Creates the two buttons of a choosing form and arranges them beneath its other widgets. make
 * comes first, then layOut is called once on the same form.
 */
#include "ui/choice_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/form_parts.h"

namespace lanshan::ui {

ChoiceButtons ChoiceButtons::make(QWidget* form) {
  return {formButton(QStringLiteral("cmdOk"), QStringLiteral("确定"), form),
          formButton(QStringLiteral("cmdQuit"), QStringLiteral("退出"), form)};
}

void ChoiceButtons::layOut(QWidget* form, std::initializer_list<QWidget*> above,
                           QWidget* leading) const {
  auto* buttons = new QHBoxLayout;
  if (leading) buttons->addWidget(leading);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(quit);
  // Constructing the layout with the form installs it, so the form must not have one already.
  auto* layout = new QVBoxLayout(form);
  for (QWidget* w : above) layout->addWidget(w);
  layout->addLayout(buttons);
}

}  // namespace lanshan::ui

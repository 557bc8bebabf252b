/*
 * Builds the confirm and quit button row shared by the unit forms, with quit already wired to
 * leave the form.
 */
#include "admin/unit_form_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/system_form.h"

namespace lanshan::admin {

UnitFormButtons unitFormButtons(ui::SystemForm& form, const QString& okCaption) {
  UnitFormButtons b{new QPushButton(okCaption, &form), new QPushButton(QStringLiteral("退出"), &form),
                    new QHBoxLayout};
  b.ok->setObjectName("cmdOk");
  // In a dialog, an auto-default button can be pressed by Enter from another field, so this is off
  // for both.
  b.ok->setAutoDefault(false);
  b.quit->setObjectName("cmdQuit");
  b.quit->setAutoDefault(false);
  form.fields().addPassThrough(b.quit);
  b.row->addStretch();
  b.row->addWidget(b.ok);
  b.row->addWidget(b.quit);
  b.row->addStretch();
  QObject::connect(b.quit, &QPushButton::clicked, &form, [&form] { form.leave(); });
  return b;
}

}  // namespace lanshan::admin

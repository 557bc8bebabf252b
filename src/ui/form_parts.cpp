/*
 * Makes widgets as children of the form given, which then deletes them with itself, and names them
 * for lookup; placing them in a layout is left to the caller.
 */
#include "ui/form_parts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/system_form.h"

namespace lanshan::ui {

QPlainTextEdit* messagePanel(SystemForm& form) {
  auto* panel = new QPlainTextEdit(&form);
  panel->setObjectName(QStringLiteral("MESSAGE"));
  panel->setReadOnly(true);
  panel->setFocusPolicy(Qt::NoFocus);
  form.fields().setPanel(panel);
  return panel;
}

QPushButton* formButton(const QString& name, const QString& caption, QWidget* form) {
  auto* b = new QPushButton(caption, form);
  b->setObjectName(name);
  // In a dialog a push button is auto-default unless this is cleared.
  b->setAutoDefault(false);
  return b;
}

QLabel* photoBox(QWidget* form) {
  auto* photo = new QLabel(form);
  photo->setObjectName(QStringLiteral("PHOTO"));
  photo->setFixedSize(120, 148);
  photo->setScaledContents(true);
  return photo;
}

}  // namespace lanshan::ui

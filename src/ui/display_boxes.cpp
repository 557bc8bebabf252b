/*
 * Builds disabled editors and labels that show given values, each a child of the form passed to
 * the constructor. The caller places them in a grid, and layOut() then sets that grid above a
 * single leave button.
 */
#include "ui/display_boxes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/code_list_editor.h"
#include "ui/system_form.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"

namespace lanshan::ui {

TextEditor* DisplayBoxes::field(const table::Structure& structure, const char* field,
                                const std::string& value) const {
  auto* box = new TextEditor(structure, field, TextEditor::Kind::Text, form_);
  box->setValue(value);
  box->setEnabled(false);
  return box;
}

TextEditor* DisplayBoxes::sized(const char* name, int bytes, const std::string& value) const {
  auto* box = new TextEditor(QString::fromLatin1(name), bytes, TextEditor::Kind::Text, form_);
  box->setValue(value);
  box->setEnabled(false);
  return box;
}

CodeListEditor* DisplayBoxes::list(const char* name, int nameBytes, const std::string& value) const {
  auto* box = new CodeListEditor(QString::fromLatin1(name), form_);
  box->fitNames(nameBytes);
  // The value is the name to display, so it goes to showText() and not to setValue(), which takes
  // a code.
  box->showText(QString::fromStdString(value));
  box->setEnabled(false);
  return box;
}

TickEditor* DisplayBoxes::tick(const char* name, const char* caption, bool on) const {
  // Captions may hold Chinese text and are decoded as UTF-8, while the object name is read as
  // Latin-1.
  auto* t = new TickEditor(QString::fromLatin1(name), QString::fromUtf8(caption), form_);
  t->setChecked(on);
  t->setEnabled(false);
  return t;
}

QLabel* DisplayBoxes::label(const std::string& caption) const {
  return new QLabel(QString::fromStdString(caption), form_);
}

void DisplayBoxes::layOut(SystemForm* form, QGridLayout* grid, const QString& leaveCaption) {
  auto* quit = new QPushButton(leaveCaption, form);
  quit->setObjectName(QStringLiteral("cmdQuit"));
  // Push buttons in a QDialog are auto-default, so Enter pressed elsewhere could otherwise trigger
  // this one.
  quit->setAutoDefault(false);
  // With the form as context object, the connection ends when the form is destroyed.
  QObject::connect(quit, &QPushButton::clicked, form, [form] { form->leave(); });
  auto* layout = new QVBoxLayout(form);
  layout->addLayout(grid);
  layout->addLayout(buttonRow(quit));
  // The disabled boxes cannot take the focus, so the button gets it.
  quit->setFocus();
}

QHBoxLayout* DisplayBoxes::buttonRow(QPushButton* button) {
  auto* row = new QHBoxLayout;
  // Equal stretches on both sides keep the button centred at any width.
  row->addStretch();
  row->addWidget(button);
  row->addStretch();
  return row;
}

}  // namespace lanshan::ui

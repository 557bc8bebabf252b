/*
 * Adds widgets that two forms share to layouts supplied by the caller. The helpers keep no state,
 * so each form decides by its order of calls where the parts appear; takeArrows also sets the
 * focus, which a later setFocus in the caller would override.
 */
#include "poststructure/structure_form_parts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/arrow_choice.h"
#include "ui/place_choice.h"

namespace lanshan::poststructure {

QPlainTextEdit* StructureFormParts::addHintPanel(QWidget* form, QVBoxLayout* layout) {
  auto* group = new QGroupBox(QStringLiteral("系统提示"), form);
  auto* panel = new QPlainTextEdit(group);
  panel->setObjectName("MESSAGE");
  panel->setReadOnly(true);
  // A read-only panel can still take the focus, so this keeps Tab moving among the controls that
  // can be used.
  panel->setFocusPolicy(Qt::NoFocus);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(panel);
  layout->addWidget(group);
  return panel;
}

void StructureFormParts::addButtonRow(QVBoxLayout* layout, QPushButton* action,
                                      QPushButton* cancel) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(action);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
}

void StructureFormParts::takeArrows(QWidget* form, ui::PlaceChoice* place) {
  auto* arrows = new ui::ArrowChoice(form);
  arrows->add(place->option(1));
  arrows->add(place->option(2));
  place->option(1)->setFocus();
}

}  // namespace lanshan::poststructure

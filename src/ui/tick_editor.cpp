/*
 * Names a tick box after its field and can set it while its signals are blocked.
 */
#include "ui/tick_editor.h"

namespace lanshan::ui {

TickEditor::TickEditor(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), FieldEditor(this) {
  setObjectName(name);
}

void TickEditor::setQuietly(bool on) {
  const bool blocked = blockSignals(true);
  setChecked(on);
  // Puts back the earlier state, so blocking begun by a caller survives.
  blockSignals(blocked);
}

}  // namespace lanshan::ui

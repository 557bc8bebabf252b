/*
 * Reads the name from the widget on each call, keeping no copy.
 */
#include "ui/field_editor.h"

#include <QWidget>

namespace lanshan::ui {

std::string FieldEditor::fieldName() const { return widget_->objectName().toStdString(); }

}  // namespace lanshan::ui

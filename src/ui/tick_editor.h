#pragma once
// A tick box of a form, named after its field; its value is "T" or "F".
#include <QCheckBox>
#include <string>

#include "ui/field_editor.h"

namespace lanshan::ui {

class TickEditor : public QCheckBox, public FieldEditor {
  Q_OBJECT
 public:
  TickEditor(const QString& name, const QString& caption, QWidget* parent);

  std::string value() const override { return isChecked() ? "T" : "F"; }
  void setValue(const std::string& v) override { setChecked(v == "T"); }
  void clearValue() override { setQuietly(false); }
  // Ticks or unticks without setting off what a tick of the operator does.
  void setQuietly(bool on);
};

}  // namespace lanshan::ui

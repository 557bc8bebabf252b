#pragma once
// A multi-line box of a form for a memo field: named after its field, its
// value the whole text with its line breaks. Tab leaves it as it leaves a
// line box; Enter moves on as in every field, and Ctrl+Enter breaks the
// line. A character GBK cannot hold is refused as it is typed or pasted.
#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "ui/field_editor.h"

namespace lanshan::ui {

class MemoEditor : public QPlainTextEdit, public FieldEditor {
  Q_OBJECT
 public:
  MemoEditor(const QString& name, QWidget* parent);

  std::string value() const override { return toPlainText().toStdString(); }
  void setValue(const std::string& value) override;

  // Called when a character was refused because GBK cannot hold it.
  std::function<void()> onUnencodable;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refuseUnencodable();
  QString accepted_;
  bool settingText_ = false;
};

}  // namespace lanshan::ui

/*
 * Keeps accepted_ as the last text that was set or found encodable, and puts it back when an edit
 * brings in something GBK cannot hold. settingText_ marks the editor's own changes so that they
 * are not judged as typing.
 */
#include "ui/memo_editor.h"

#include <QKeyEvent>

#include "text/gbk.h"

namespace lanshan::ui {

MemoEditor::MemoEditor(const QString& name, QWidget* parent)
    : QPlainTextEdit(parent), FieldEditor(this) {
  setObjectName(name);
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, &MemoEditor::refuseUnencodable);
}

void MemoEditor::setValue(const std::string& value) {
  settingText_ = true;
  setPlainText(QString::fromStdString(value));
  // Read back from the box, so it matches what later edits start from.
  accepted_ = toPlainText();
  settingText_ = false;
}

void MemoEditor::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ControlModifier)) {
    insertPlainText(QStringLiteral("\n"));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MemoEditor::refuseUnencodable() {
  if (settingText_) return;
  const QString now = toPlainText();
  if (text::isGbkEncodable(now.toStdString())) {
    accepted_ = now;
    return;
  }
  const int cursor = textCursor().position();
  settingText_ = true;
  setPlainText(accepted_);
  QTextCursor c = textCursor();
  // With "ab" accepted, a character refused at the end leaves the cursor at 3, which becomes 2;
  // after a long paste the text's length is the limit.
  c.setPosition(std::min(cursor - 1 < 0 ? 0 : cursor - 1, static_cast<int>(accepted_.size())));
  setTextCursor(c);
  settingText_ = false;
  if (onUnencodable) onUnencodable();
}

}  // namespace lanshan::ui

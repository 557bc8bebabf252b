/*
 * Runs a one-line box whose text is measured in GBK bytes rather than characters. The constructors
 * all end in setUp, which has to make the validator first, because limit() and fitWidth() read it.
 * Keys pass through keyPressEvent, which sends the paste shortcut to pasteCut and, after typeOver,
 * turns typing into overwriting until the focus goes. The context menu's paste and the middle
 * button reach the same pasteText, so these pastes are cut to the room left in the field.
 */
#include "ui/text_editor.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaMethod>
#include <stdexcept>

#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::ui {

// Both names are compared in ASCII upper case, so a form may write the field in either case; the
// first match gives the length.
int fieldWidth(const table::Structure& structure, std::string_view field) {
  const std::string upper = text::toUpperAscii(field);
  for (const auto& f : structure)
    if (text::toUpperAscii(f.name) == upper) return f.length;
  throw std::logic_error("no field " + upper + " in the structure");
}

namespace {
GbkLimitValidator::Kind kindOf(data::FieldInput input) {
  switch (input) {
    case data::FieldInput::Digits: return GbkLimitValidator::Kind::Digits;
    case data::FieldInput::DigitsOrBlank: return GbkLimitValidator::Kind::DigitsOrBlank;
    case data::FieldInput::Id: return GbkLimitValidator::Kind::Id;
    case data::FieldInput::Text: break;
  }
  return GbkLimitValidator::Kind::Text;
}
}  // namespace

TextEditor::TextEditor(const table::Structure& structure, const data::FieldConstraint& constraint,
                       QWidget* parent)
    : TextEditor(structure, constraint.name, kindOf(constraint.input), parent) {}

TextEditor::TextEditor(const table::Structure& structure, std::string_view field, Kind kind,
                       QWidget* parent)
    : QLineEdit(parent), FieldEditor(this) {
  // A string_view need not end in a null, so its size is passed along.
  setUp(QString::fromUtf8(field.data(), static_cast<int>(field.size())),
        fieldWidth(structure, field), kind);
}

TextEditor::TextEditor(const QString& name, int bytes, Kind kind, QWidget* parent)
    : QLineEdit(parent), FieldEditor(this) {
  setUp(name, bytes, kind);
}

void TextEditor::setUp(const QString& name, int bytes, Kind kind) {
  setObjectName(name);
  validator_ = new GbkLimitValidator(bytes, kind, this);
  setValidator(validator_);
  // No text of the field has more characters than bytes.
  setMaxLength(bytes);
  // Qt sends inputRejected for other refusals too, such as a full box or a letter among digits;
  // only the validator's last reason tells a character GBK lacks.
  connect(this, &QLineEdit::inputRejected, this, [this] {
    if (validator_->lastRefusal() == GbkLimitValidator::Refusal::Unencodable && onUnencodable)
      onUnencodable();
  });
  fitWidth();
}

void TextEditor::makeDisplay() {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
}

bool TextEditor::answersEnter() const {
  return isSignalConnected(QMetaMethod::fromSignal(&QLineEdit::returnPressed));
}

void TextEditor::typeOver(const QString& start) {
  setText(start);
  setCursorPosition(0);
  typingOver_ = true;
}

void TextEditor::keyPressEvent(QKeyEvent* event) {
  // QLineEdit's own paste is bypassed here, also on a read-only box, where the key is simply
  // swallowed.
  if (event->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) pasteCut();
    return;
  }
  // Keys with Ctrl or Alt and keys without printable text (arrows, Backspace) keep their usual
  // effect.
  const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!typingOver_ || !typed || hasSelectedText() || cursorPosition() >= text().size()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Overwrites by selecting the next character and letting QLineEdit replace it: in "19" and two
  // blanks with the cursor at 0, a typed 2 replaces the 1 and the cursor moves to the 9. The
  // validator still judges the result.
  const int at = cursorPosition();
  setSelection(at, static_cast<int>(event->text().size()));
  QLineEdit::keyPressEvent(event);
  if (hasSelectedText()) setCursorPosition(at);  // refused: nothing typed over
}

void TextEditor::focusOutEvent(QFocusEvent* event) {
  // Opening the context menu takes the focus with the popup reason; the operator has not left the
  // box, so overwriting goes on.
  if (event->reason() != Qt::PopupFocusReason) typingOver_ = false;
  QLineEdit::focusOutEvent(event);
}

void TextEditor::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* a : menu->actions()) {
    if (a->objectName() != QLatin1String("edit-paste")) continue;
    // Drops QLineEdit's own paste from the action; left connected, it would paste a second time,
    // uncut.
    a->disconnect();
    connect(a, &QAction::triggered, this, &TextEditor::pasteCut);
  }
  // popup() returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextEditor::mouseReleaseEvent(QMouseEvent* event) {
  // The X selection pasted by the middle button is cut like any paste.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // Moving the cursor to the click also drops a selection, so the text is inserted there and
    // replaces nothing.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TextEditor::pasteCut() { pasteText(QGuiApplication::clipboard()->text()); }

void TextEditor::pasteText(QString pasted) {
  // One line: a line break pasted into a box ends the text there.
  if (const auto br = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))); br >= 0)
    pasted.truncate(br);
  if (pasted.isEmpty()) return;
  // The room is counted without the selected text, since insert() removes that first.
  QString rest = text();
  int at = cursorPosition();
  if (hasSelectedText()) {
    at = selectionStart();
    rest.remove(at, static_cast<int>(selectedText().size()));
  }
  const std::size_t used = text::gbkWidth(rest.toStdString());
  // The sizes are unsigned, so a text already at or over the limit gives 0 rather than a huge
  // wrapped number. With a limit of 16 and seven Chinese characters (14 bytes) the room is 2, one
  // more such character.
  const std::size_t room = used < static_cast<std::size_t>(limit())
                               ? static_cast<std::size_t>(limit()) - used : 0;
  const QString fits = QString::fromStdString(text::cutToWidth(pasted.toStdString(), room));
  // What the box does not take (a letter in a digits box, a character GBK
  // cannot hold) is refused by its validator as if typed.
  insert(fits);
  // Compared after the line break was handled, so text dropped behind a break does not count as a
  // cut.
  if (fits.size() < pasted.size() && onCut) onCut();
}

QString TextEditor::cutComplaint() const {
  return QStringLiteral("粘贴的内容超过本栏的宽度（%1个字节），只取了能容下的部分，请核对！")
      .arg(limit());
}

QString TextEditor::unencodableComplaint() {
  return QStringLiteral("输入的字符不在GBK字符集内，不能存入数据表，请改用其他字符！");
}

void TextEditor::fitWidth() {
  // Digits and IDs take the width of their digits; text the width of the
  // Chinese characters its bytes hold.
  const QFontMetrics fm(font());
  const int bytes = validator_->maxBytes();
  // A text field of 5 bytes is measured as two Chinese characters and a W for the odd byte, a
  // digits field of 5 as five 8s.
  const int content = validator_->kind() == Kind::Text
                          ? fm.horizontalAdvance(QString(bytes / 2, QChar(0x4E2D))) +
                                (bytes % 2 ? fm.horizontalAdvance(QLatin1Char('W')) : 0)
                          : fm.horizontalAdvance(QString(bytes, QLatin1Char('8')));
  const QMargins m = textMargins();
  // The frame and the inner margins of the style, and room for the cursor.
  setMinimumWidth(content + m.left() + m.right() + 2 * 4 + fm.horizontalAdvance(QLatin1Char(' ')));
}

}  // namespace lanshan::ui

#include "ui/text_editor.h"

#include <QFontMetrics>
#include <stdexcept>

#include "text/strings.h"

namespace lanshan::ui {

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

QString TextEditor::unencodableComplaint() {
  return QStringLiteral("输入的字符不在GBK字符集内，不能存入数据表，请改用其他字符！");
}

void TextEditor::fitWidth() {
  // Digits and IDs take the width of their digits; text the width of the
  // Chinese characters its bytes hold.
  const QFontMetrics fm(font());
  const int bytes = validator_->maxBytes();
  const int content = validator_->kind() == Kind::Text
                          ? fm.horizontalAdvance(QString(bytes / 2, QChar(0x4E2D))) +
                                (bytes % 2 ? fm.horizontalAdvance(QLatin1Char('W')) : 0)
                          : fm.horizontalAdvance(QString(bytes, QLatin1Char('8')));
  const QMargins m = textMargins();
  // The frame and the inner margins of the style, and room for the cursor.
  setMinimumWidth(content + m.left() + m.right() + 2 * 4 + fm.horizontalAdvance(QLatin1Char(' ')));
}

}  // namespace lanshan::ui

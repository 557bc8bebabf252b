#pragma once
// A text box of a form: named after its field, limited to the field's width
// in GBK bytes with its kind of input (text, digits, digits or blanks, ID),
// and wide enough to show the longest text the field holds. A character
// GBK cannot hold is refused, and the box says so through onUnencodable.
#include <QLineEdit>
#include <string>
#include <string_view>

#include "data/field_constraint.h"
#include "table/field.h"
#include "ui/field_editor.h"
#include "ui/gbk_limit_validator.h"

namespace lanshan::ui {

class TextEditor : public QLineEdit, public FieldEditor {
  Q_OBJECT
 public:
  using Kind = GbkLimitValidator::Kind;

  // A box for `field` of a table's structure: its limit is the field's width.
  TextEditor(const table::Structure& structure, std::string_view field, Kind kind,
             QWidget* parent);
  // A box for a field whose constraint gives its kind of input.
  TextEditor(const table::Structure& structure, const data::FieldConstraint& constraint,
             QWidget* parent);
  // A box of a width of its own (a part of a field, such as a date's year).
  TextEditor(const QString& name, int bytes, Kind kind, QWidget* parent);

  std::string value() const override { return text().toStdString(); }
  void setValue(const std::string& value) override { setText(QString::fromStdString(value)); }
  int limit() const { return validator_->maxBytes(); }
  Kind kind() const { return validator_->kind(); }

  // A display box: shows what it is given, takes no focus and no input.
  void makeDisplay();

  // Shows `start` with the cursor at the first position; what is typed then
  // replaces it character by character, as on a form of fixed positions
  // (a year's "19" and two blanks becomes "2013" as typed), until the box
  // is left.
  void typeOver(const QString& start);

  // The form gives Enter in this box a meaning of its own (the one answer
  // of a question: a password, an ID to find); elsewhere Enter moves on.
  bool answersEnter() const;

  // Pastes the clipboard's text at the cursor (over the selection), cut at
  // the last whole character that fits the field; onCut hears of a cut.
  void pasteCut();

  // Called when a typed character is refused because GBK cannot hold it.
  std::function<void()> onUnencodable;
  // Called when a paste was cut to the field's width.
  std::function<void()> onCut;

  // The text shown when a typed character is refused for GBK.
  static QString unencodableComplaint();
  // The text shown when a paste was cut to the field's width.
  QString cutComplaint() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void setUp(const QString& name, int bytes, Kind kind);
  void pasteText(QString pasted);
  void fitWidth();

  GbkLimitValidator* validator_ = nullptr;
  bool typingOver_ = false;
};

// The width in bytes of `field` in `structure`; throws std::logic_error for
// a field the structure lacks (a form built against the wrong table).
int fieldWidth(const table::Structure& structure, std::string_view field);

}  // namespace lanshan::ui

#pragma once
// One field of a form: the widget that edits it (its objectName is the
// field's name), the guidance it writes into the form's message panel when
// it gets the focus, the check it makes when it is left, and the hooks of
// the form's cascades. FieldFocus calls them as the focus moves; the
// editors of the family (TextEditor, CodeListEditor, TickEditor,
// OptionEditor and the boxes of YearMonthEditor) each carry one.
//
// value() and setValue() carry the field between the widget and the form's
// draft as text: a box's text, a list's chosen code, "T" or "F" for a tick.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace lanshan::ui {

class FieldEditor {
 public:
  explicit FieldEditor(QWidget* widget) : widget_(widget) {}
  virtual ~FieldEditor() = default;
  FieldEditor(const FieldEditor&) = delete;
  FieldEditor& operator=(const FieldEditor&) = delete;

  QWidget* widget() const { return widget_; }
  std::string fieldName() const;

  virtual std::string value() const = 0;
  virtual void setValue(const std::string& value) = 0;
  // False while the editor holds nothing to give (a list with nothing
  // chosen): a binding then keeps the draft's value.
  virtual bool holdsValue() const { return true; }
  // What a cascade that cleared the field does to the editor.
  virtual void clearValue() { setValue({}); }

  // Whether the field passed its check when it was last left.
  enum class Constraint { Unchecked, Holds, Complains };
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint c) { constraint_ = c; }
  void resetConstraint() { constraint_ = Constraint::Unchecked; }

  // Written into the panel when the field gets the focus; when empty the
  // panel keeps what it shows.
  std::function<QString()> guidance;
  // What getting the focus sets off, after the guidance is written.
  std::function<void()> onEnter;
  // A check when the field is left: a complaint is written into the panel
  // and the focus returns to the field (nothing else of the leaving runs).
  std::function<std::optional<QString>()> check;
  // What leaving the field sets off, once its check has passed. It may
  // complain through FieldFocus and send the focus where it must go.
  std::function<void()> onLeave;
  // A click into the field (for boxes whose guidance follows a click).
  std::function<void()> onClick;

  void setGuidance(const QString& fixed) {
    guidance = [fixed] { return fixed; };
  }

 private:
  QWidget* widget_;
  Constraint constraint_ = Constraint::Unchecked;
};

}  // namespace lanshan::ui

#pragma once
// INT_FILE: the administrator sets the next free document number. The box
// shows the counter; "确认" is enabled only once the box has been changed,
// and writes the number as typed, lower or shorter than before.
#include <QWidget>

#include "documents/number_entry.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::documents {

class IntFile : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit IntFile(ui::Context& ctx, QWidget* parent = nullptr);

  ui::TextEditor* numberField() const { return number_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void confirm();

  ui::Context& ctx_;
  ui::TextEditor* number_;
  QPushButton* ok_;
  ui::DraftBinding<NumberEntry> binding_{NumberEntry::fields()};
};

}  // namespace lanshan::documents

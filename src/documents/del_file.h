#pragma once
// DEL_FILE: the administrator takes a document number back from the persons
// who carry it. The dialog stays open for a further number until "取消".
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

class DelFile : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit DelFile(ui::Context& ctx, QWidget* parent = nullptr);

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

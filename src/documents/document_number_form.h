#pragma once
// The one-box form of the document-number dialogs (INT_FILE, DEL_FILE): a
// caption, the number box bound to the entry's FILENO, "确认" and "取消". Each
// dialog gives its own loading and what "确认" does.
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

class DocumentNumberForm : public ui::SystemForm {
  Q_OBJECT
 public:
  ui::TextEditor* numberField() const { return number_; }
  QPushButton* okButton() const { return ok_; }

 protected:
  DocumentNumberForm(ui::Context& ctx, const char* objectName, const QString& title,
                     const QString& caption, QWidget* parent);

  void loadEntry(const NumberEntry& entry) { binding_.load(entry); }
  NumberEntry typedEntry();

  ui::Context& ctx_;
  ui::TextEditor* number_;
  QPushButton* ok_;
  QPushButton* cancel_;

 private:
  ui::DraftBinding<NumberEntry> binding_{NumberEntry::fields()};
};

}  // namespace lanshan::documents

#pragma once
// ZSSTART: the first certificate serial of an issuing run. It shows what the
// counter holds and proposes the next serial; it has no way out but an
// accepted serial, except when no serial can be accepted any more: it then
// says so and closes with nothing chosen.
#include <optional>
#include <string>

#include <QWidget>

#include "documents/certificate_start.h"
#include "documents/number_entry.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QLabel;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::documents {

class Zsstart : public ui::SystemForm {
  Q_OBJECT
 public:
  // `midtmp`: the trimmed number the counter holds; `runSize`: how many
  // certificates the run issues.
  Zsstart(ui::Context& ctx, const std::string& midtmp, int runSize, QWidget* parent = nullptr);

  // Shows the dialog (or, when the serials are used up, only the message)
  // and returns the accepted prefix + "X" + serial; nullopt when used up.
  std::optional<std::string> choose();

  const std::optional<std::string>& result() const { return result_; }
  ui::TextEditor* serialField() const { return serial_; }
  QPushButton* okButton() const { return ok_; }
  QLabel* statusLabel() const { return status_; }
  QLabel* promptLabel() const { return prompt_; }

 private:
  void confirm();

  ui::Context& ctx_;
  CertificateStart rule_;
  std::optional<std::string> result_;
  ui::TextEditor* serial_;
  QPushButton* ok_;
  QLabel* status_;
  QLabel* prompt_;
  ui::DraftBinding<NumberEntry> binding_{NumberEntry::fields()};
};

}  // namespace lanshan::documents

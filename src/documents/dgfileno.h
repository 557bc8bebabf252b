#pragma once
// DGFILENO "起始文号设定": the first document number of a run of the
// recognition road. A number that is not 8 digits, does not begin with
// "20" or lies below the next free number is refused with the error label
// and the bell; "缺省文号" puts the next free number back.
#include <optional>
#include <string>

#include <QWidget>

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

class Dgfileno : public ui::SystemForm {
  Q_OBJECT
 public:
  Dgfileno(ui::Context& ctx, const std::string& nextFree, QWidget* parent = nullptr);

  // filenumber: the accepted number; nullopt after "取消".
  const std::optional<std::string>& filenumber() const { return filenumber_; }
  ui::TextEditor* numberField() const { return number_; }
  QLabel* errorLabel() const { return error_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* defaultButton() const { return default_; }

 private:
  void confirm();
  void putDefault();

  ui::Context& ctx_;
  std::string nextFree_;
  std::optional<std::string> filenumber_;
  ui::TextEditor* number_;
  QLabel* error_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* default_;
  ui::DraftBinding<NumberEntry> binding_{NumberEntry::fields()};
};

}  // namespace lanshan::documents

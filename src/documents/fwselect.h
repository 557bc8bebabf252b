#pragma once
// FWSELECT: the class of persons to issue junior documents for. Modeless;
// "确  定" closes the choice and acts on it: the passed applicants go on to
// the results dialog that selects them, the three recognition classes to
// FWCMPY once their codes are put right and a department has a person
// awaiting a document; the provincial evaluation is not in use.
#include <functional>
#include <string>

#include <QWidget>

#include "ui/context.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class OptionEditor;
}

namespace lanshan::documents {

class Fwselect : public ui::SystemForm {
  Q_OBJECT
 public:
  // `passedApplicants` opens the results dialog that selects the passed
  // applicants for their documents.
  Fwselect(ui::Context& ctx, std::function<void()> passedApplicants, QWidget* parent = nullptr);

  ui::OptionEditor* options() const { return options_; }
  QPushButton* okButton() const { return ok_; }

  // What the choice of a recognition class ("1", "2", "3") does once the
  // choice has closed.
  static void recognised(ui::Context& ctx, const std::string& cls, QWidget* over);

 private:
  void confirm();

  std::function<void()> passedApplicants_;
  ui::OptionEditor* options_;
  QPushButton* ok_;
};

}  // namespace lanshan::documents

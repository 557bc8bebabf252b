#pragma once
// A text box of the applicant form: its field name, its limit in GBK bytes
// and its kind of input, with the hooks of the form.
#include <QLineEdit>
#include <string>

#include "applicants/applicant_form_field.h"
#include "ui/gbk_limit_validator.h"

namespace lanshan::applicants {

class ApplicantFormTextField : public QLineEdit {
  Q_OBJECT
 public:
  using Kind = ui::GbkLimitValidator::Kind;
  ApplicantFormTextField(const char* fieldName, int maxBytes, Kind kind, QWidget* parent);

  ApplicantFormField* hooks() const { return hooks_; }
  std::string value() const { return text().toStdString(); }
  void setValue(const std::string& v) { setText(QString::fromStdString(v)); }

 private:
  ApplicantFormField* hooks_;
};

}  // namespace lanshan::applicants

#pragma once
// A date of the applicant form in separate boxes: year (4 digits), month
// (2) and, when asked for, day (2), each a digit box with its own hooks.
#include <QWidget>
#include <string>

#include "applicants/applicant_form_text_field.h"

namespace lanshan::applicants {

class ApplicantFormDateField : public QWidget {
  Q_OBJECT
 public:
  // Boxes are named fieldName + "_YEAR", "_MONTH", "_DAY".
  ApplicantFormDateField(const char* fieldName, bool withDay, QWidget* parent);

  ApplicantFormTextField* year() const { return year_; }
  ApplicantFormTextField* month() const { return month_; }
  ApplicantFormTextField* day() const { return day_; }
  void clear();
  void setBoxesEnabled(bool on);

 private:
  ApplicantFormTextField* year_;
  ApplicantFormTextField* month_;
  ApplicantFormTextField* day_ = nullptr;
};

}  // namespace lanshan::applicants

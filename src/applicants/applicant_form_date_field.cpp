/*
 * Puts digit boxes in one row, each followed by its unit label, and passes clearing and enabling
 * on to them. The day box is made only on request; otherwise day_ stays null, so callers of day()
 * must test it as the methods here do.
 */
#include "applicants/applicant_form_date_field.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lanshan::applicants {

ApplicantFormDateField::ApplicantFormDateField(const char* fieldName, bool withDay,
                                               QWidget* parent)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(fieldName));
  const std::string base(fieldName);
  using Kind = ApplicantFormTextField::Kind;
  year_ = new ApplicantFormTextField((base + "_YEAR").c_str(), 4, Kind::DigitsOrBlank, this);
  month_ = new ApplicantFormTextField((base + "_MONTH").c_str(), 2, Kind::DigitsOrBlank, this);
  auto* row = new QHBoxLayout(this);
  // Without its own margins the row lines up with plain boxes beside it in a grid.
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(year_);
  row->addWidget(new QLabel(QStringLiteral("年"), this));
  row->addWidget(month_);
  row->addWidget(new QLabel(QStringLiteral("月"), this));
  if (withDay) {
    day_ = new ApplicantFormTextField((base + "_DAY").c_str(), 2, Kind::DigitsOrBlank, this);
    row->addWidget(day_);
    row->addWidget(new QLabel(QStringLiteral("日"), this));
  }
}

void ApplicantFormDateField::clear() {
  year_->clear();
  month_->clear();
  if (day_) day_->clear();
}

// Switches the boxes and not the whole widget, so the unit labels are not greyed.
void ApplicantFormDateField::setBoxesEnabled(bool on) {
  year_->setEnabled(on);
  month_->setEnabled(on);
  if (day_) day_->setEnabled(on);
}

}  // namespace lanshan::applicants

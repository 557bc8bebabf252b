/*
 * Builds a line edit named after its field, with a validator that it owns as parent; Qt applies
 * this to typing, not to setText or setValue.
 */
#include "applicants/applicant_form_text_field.h"

namespace lanshan::applicants {

ApplicantFormTextField::ApplicantFormTextField(const char* fieldName, int maxBytes, Kind kind,
                                               QWidget* parent)
    : QLineEdit(parent), hooks_(new ApplicantFormField(this)) {
  setObjectName(QString::fromLatin1(fieldName));
  setValidator(new ui::GbkLimitValidator(maxBytes, kind, this));
}

}  // namespace lanshan::applicants

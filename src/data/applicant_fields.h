#pragma once
// The constraints of the applicant's fields (PERBASE.DBF), declared once:
// the entry's boxes take their kind of input and width from them, and the
// entry's and the modification's save and the receipt audit ask them
// whether a field that must be given is there and whether an ID has its
// form. Conditions that depend on other fields (the years required unless
// a transferred civil servant, the results unless type "05") stay with the
// rule that states them.
#include "data/field_constraints.h"

namespace lanshan::data {

struct ApplicantFields : ConstrainedFields<ApplicantFields> {
  // The set, widths from PERBASE.DBF.
  static const FieldConstraints& constraints();
};

}  // namespace lanshan::data

#pragma once
// The constraints of the recognised person's fields (PERB.DBF), declared
// once: the entry's boxes take their kind of input and width from them,
// and the entry, the modification and the receipt of recognised persons
// ask them whether a field that must be given is there and whether an ID
// has its form. Conditions that depend on other fields (the date and the
// committee of the classes above "1", the second education when ticked)
// stay with the save checks that state them.
#include "data/field_constraints.h"

namespace lanshan::data {

struct RecognitionFields : ConstrainedFields<RecognitionFields> {
  // The set, widths from PERB.DBF.
  static const FieldConstraints& constraints();
};

}  // namespace lanshan::data

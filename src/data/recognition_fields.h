#pragma once
// The constraints of the recognised person's fields (PERB.DBF), declared
// once: the entry's boxes take their kind of input and width from them,
// and the entry, the modification and the receipt of recognised persons
// ask them whether a field that must be given is there and whether an ID
// has its form. Conditions that depend on other fields (the date and the
// committee of the classes above "1", the second education when ticked)
// stay with the save checks that state them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "data/field_constraint.h"

namespace lanshan::data {

struct RecognitionFields {
  static const std::vector<FieldConstraint>& all();
  // Throws std::logic_error for a field without a constraint.
  static const FieldConstraint& of(std::string_view name);
  // The field's width in PERB.DBF, in GBK bytes.
  static std::size_t width(std::string_view name);
  static FieldFault fault(std::string_view name, std::string_view value,
                          const CodeExists& codeExists = {});
};

}  // namespace lanshan::data

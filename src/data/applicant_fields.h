#pragma once
// The constraints of the applicant's fields (PERBASE.DBF), declared once:
// the entry's boxes take their kind of input and width from them, and the
// entry's and the modification's save and the receipt audit ask them
// whether a field that must be given is there and whether an ID has its
// form. Conditions that depend on other fields (the years required unless
// a transferred civil servant, the results unless type "05") stay with the
// rule that states them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "data/field_constraint.h"

namespace lanshan::data {

struct ApplicantFields {
  static const std::vector<FieldConstraint>& all();
  // Throws std::logic_error for a field without a constraint.
  static const FieldConstraint& of(std::string_view name);
  // The field's width in PERBASE.DBF, in GBK bytes.
  static std::size_t width(std::string_view name);
  static FieldFault fault(std::string_view name, std::string_view value,
                          const CodeExists& codeExists = {});
  // A required field left blank.
  static bool missing(std::string_view name, std::string_view value) {
    return fault(name, value) == FieldFault::Missing;
  }
};

}  // namespace lanshan::data

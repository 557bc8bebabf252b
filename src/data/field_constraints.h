#pragma once
// The constraints of the fields of one table, asked by field name; the
// widths come from the table's structure, so that a constraint never holds
// another width than the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/field_constraint.h"
#include "data/table_catalogue.h"

namespace lanshan::data {

class FieldConstraints {
 public:
  // `whose` names the record in the programming error of an unknown field
  // ("applicant": "no constraint for the applicant's field …").
  FieldConstraints(std::string whose, const CatalogueTable& table,
                   std::vector<FieldConstraint> fields);

  // A text field, and a code of a code table, both of any characters.
  static FieldConstraint text(std::string_view name, bool required = false);
  static FieldConstraint code(std::string_view name, const CatalogueTable& table,
                              bool required = false);
  // Digits, or blanks in their places.
  static FieldConstraint number(std::string_view name, bool required = false);

  const std::vector<FieldConstraint>& all() const { return fields_; }
  // Throws std::logic_error for a field without a constraint.
  const FieldConstraint& of(std::string_view name) const;
  // The field's width in the table, in GBK bytes; std::logic_error for a
  // field the table does not have.
  std::size_t width(std::string_view name) const;
  FieldFault fault(std::string_view name, std::string_view value,
                   const CodeExists& codeExists) const;

 private:
  std::string whose_;
  const CatalogueTable& table_;
  std::vector<FieldConstraint> fields_;
};

// The static face of one table's constraints, for a struct that gives its
// set as Owner::constraints():
//   struct ApplicantFields : ConstrainedFields<ApplicantFields> { … };
template <class Owner>
struct ConstrainedFields {
  static const std::vector<FieldConstraint>& all() { return Owner::constraints().all(); }
  // Throws std::logic_error for a field without a constraint.
  static const FieldConstraint& of(std::string_view name) {
    return Owner::constraints().of(name);
  }
  // The field's width in the table, in GBK bytes.
  static std::size_t width(std::string_view name) { return Owner::constraints().width(name); }
  static FieldFault fault(std::string_view name, std::string_view value,
                          const CodeExists& codeExists = {}) {
    return Owner::constraints().fault(name, value, codeExists);
  }
  // A required field left blank.
  static bool missing(std::string_view name, std::string_view value) {
    return fault(name, value) == FieldFault::Missing;
  }
};

}  // namespace lanshan::data

/*
 * Binds a list of field constraints to one table and judges values by field name. fault() joins
 * the constraint found by of() with the width found by width() and passes both to faultOf. An
 * unknown name throws from either lookup, so a misspelt field never passes as a faultless value.
 */
#include "data/field_constraints.h"

#include <stdexcept>

namespace lanshan::data {

// Only a reference to the table is kept, so the table must outlive this object.
FieldConstraints::FieldConstraints(std::string whose, const CatalogueTable& table,
                                   std::vector<FieldConstraint> fields)
    : whose_(std::move(whose)), table_(table), fields_(std::move(fields)) {}

FieldConstraint FieldConstraints::text(std::string_view name, bool required) {
  return {name, FieldInput::Text, required};
}

FieldConstraint FieldConstraints::code(std::string_view name, const CatalogueTable& table,
                                       bool required) {
  return {name, FieldInput::Text, required, table.file};
}

FieldConstraint FieldConstraints::number(std::string_view name, bool required) {
  return {name, FieldInput::DigitsOrBlank, required};
}

// The reference returned points into fields_ and lives no longer than this object.
const FieldConstraint& FieldConstraints::of(std::string_view name) const {
  for (const FieldConstraint& c : fields_)
    if (c.name == name) return c;
  throw std::logic_error("no constraint for the " + whose_ + "'s field " + std::string(name));
}

std::size_t FieldConstraints::width(std::string_view name) const {
  for (const table::FieldSpec& f : table_.structure())
    if (f.name == name) return static_cast<std::size_t>(f.length);
  throw std::logic_error(std::string(table_.file) + " has no field " + std::string(name));
}

FieldFault FieldConstraints::fault(std::string_view name, std::string_view value,
                                   const CodeExists& codeExists) const {
  return faultOf(of(name), value, width(name), codeExists);
}

}  // namespace lanshan::data

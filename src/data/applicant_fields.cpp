#include "data/applicant_fields.h"

#include <stdexcept>
#include <string>

#include "data/perbase.h"
#include "data/table_catalogue.h"

namespace lanshan::data {
namespace {

using In = FieldInput;
using T = TableCatalogue;

FieldConstraint text(std::string_view name, bool required = false) {
  return {name, In::Text, required};
}
FieldConstraint number(std::string_view name) { return {name, In::DigitsOrBlank}; }
FieldConstraint code(std::string_view name, const CatalogueTable& table, bool required = false) {
  return {name, In::Text, required, table.file};
}

}  // namespace

const std::vector<FieldConstraint>& ApplicantFields::all() {
  static const std::vector<FieldConstraint> fields{
      text("NAME", true),
      {"ID", In::Id, true},
      text("COMPANY", true),
      code("OWNER", T::kOwner, true),
      code("LEVEL", T::kLevel, true),
      // An initial committee's code is in POINTER.DBF, the others' in
      // SPECGRP.DBF: the rule that reads it knows which.
      text("SPECGRP", true),
      code("CLASS", T::kClass, true),
      text("COLLEGE1"),
      text("SSPEC1"),
      code("EDUC1", T::kEduc),
      text("COLLEGE2"),
      text("SSPEC2"),
      code("EDUC2", T::kEduc),
      code("DSPEC", T::kSpefield, true),
      text("DSPEC1"),
      number("DAGE"),
      text("OPROFF1"),
      number("TOTAL1"),
      text("OPROFF2"),
      number("TOTAL2"),
      code("NPROFF", T::kProff, true),
      code("NPROFF1", T::kProff1),
      text("POSITION"),
      number("EXCELLENT"),
      number("GOOD"),
      number("PASS"),
      code("ENGLISH", T::kEnglish),
      code("COMPUTER", T::kComputer),
      code("NOEDUC", T::kNoans),
      text("BIRTHDATE"),
  };
  return fields;
}

const FieldConstraint& ApplicantFields::of(std::string_view name) {
  for (const FieldConstraint& c : all())
    if (c.name == name) return c;
  throw std::logic_error("no constraint for the applicant's field " + std::string(name));
}

std::size_t ApplicantFields::width(std::string_view name) {
  for (const table::FieldSpec& f : Perbase::structure())
    if (f.name == name) return static_cast<std::size_t>(f.length);
  throw std::logic_error("PERBASE.DBF has no field " + std::string(name));
}

FieldFault ApplicantFields::fault(std::string_view name, std::string_view value,
                                  const CodeExists& codeExists) {
  return faultOf(of(name), value, width(name), codeExists);
}

}  // namespace lanshan::data

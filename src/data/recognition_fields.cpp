#include "data/recognition_fields.h"

#include <stdexcept>
#include <string>

#include "data/recognition_tables.h"
#include "data/table_catalogue.h"

namespace lanshan::data {
namespace {

using In = FieldInput;
using T = TableCatalogue;

FieldConstraint text(std::string_view name, bool required = false) {
  return {name, In::Text, required};
}
FieldConstraint code(std::string_view name, const CatalogueTable& table, bool required = false) {
  return {name, In::Text, required, table.file};
}

}  // namespace

const std::vector<FieldConstraint>& RecognitionFields::all() {
  static const std::vector<FieldConstraint> fields{
      text("NAME", true),
      {"ID", In::Id, true},
      text("COMPANY", true),
      code("OWNER", T::kOwner, true),
      code("CLASS", T::kDgclass, true),
      code("LEVEL", T::kDglevel, true),
      code("SPECGRP", T::kDggrp, true),
      code("NPROFF", T::kProff, true),
      text("OSPECGRP"),
      code("DSPEC", T::kSpefield, true),
      text("DSPEC1"),
      {"DAGE", In::DigitsOrBlank, true},
      text("COLLEGE1", true),
      text("SSPEC1", true),
      code("EDUC1", T::kEduc, true),
      text("COLLEGE2"),
      text("SSPEC2"),
      code("EDUC2", T::kEduc),
  };
  return fields;
}

const FieldConstraint& RecognitionFields::of(std::string_view name) {
  for (const FieldConstraint& c : all())
    if (c.name == name) return c;
  throw std::logic_error("no constraint for the recognised person's field " + std::string(name));
}

std::size_t RecognitionFields::width(std::string_view name) {
  for (const table::FieldSpec& f : RecognitionTables::perb())
    if (f.name == name) return static_cast<std::size_t>(f.length);
  throw std::logic_error("PERB.DBF has no field " + std::string(name));
}

FieldFault RecognitionFields::fault(std::string_view name, std::string_view value,
                                    const CodeExists& codeExists) {
  return faultOf(of(name), value, width(name), codeExists);
}

}  // namespace lanshan::data

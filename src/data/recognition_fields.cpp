#include "data/recognition_fields.h"

#include "data/field_constraints.h"
#include "data/table_catalogue.h"

namespace lanshan::data {
namespace {

using In = FieldInput;
using T = TableCatalogue;
using F = FieldConstraints;

const FieldConstraints& constraints() {
  static const FieldConstraints c("recognised person", T::kPerb, {
      F::text("NAME", true),
      {"ID", In::Id, true},
      F::text("COMPANY", true),
      F::code("OWNER", T::kOwner, true),
      F::code("CLASS", T::kDgclass, true),
      F::code("LEVEL", T::kDglevel, true),
      F::code("SPECGRP", T::kDggrp, true),
      F::code("NPROFF", T::kProff, true),
      F::text("OSPECGRP"),
      F::code("DSPEC", T::kSpefield, true),
      F::text("DSPEC1"),
      F::number("DAGE", true),
      F::text("COLLEGE1", true),
      F::text("SSPEC1", true),
      F::code("EDUC1", T::kEduc, true),
      F::text("COLLEGE2"),
      F::text("SSPEC2"),
      F::code("EDUC2", T::kEduc),
  });
  return c;
}

}  // namespace

const std::vector<FieldConstraint>& RecognitionFields::all() { return constraints().all(); }

const FieldConstraint& RecognitionFields::of(std::string_view name) {
  return constraints().of(name);
}

std::size_t RecognitionFields::width(std::string_view name) {
  return constraints().width(name);
}

FieldFault RecognitionFields::fault(std::string_view name, std::string_view value,
                                    const CodeExists& codeExists) {
  return constraints().fault(name, value, codeExists);
}

}  // namespace lanshan::data

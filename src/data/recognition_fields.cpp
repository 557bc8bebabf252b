/*
 * Declares, as one shared object, which input kind, code table and need each entered field of a
 * recognised person has, bound to PERB.DBF.
 */
#include "data/recognition_fields.h"

#include "data/table_catalogue.h"

namespace lanshan::data {
namespace {

using In = FieldInput;
using T = TableCatalogue;
using F = FieldConstraints;

}  // namespace

const FieldConstraints& RecognitionFields::constraints() {
  // Built on the first call and shared by later ones. COLLEGE2, SSPEC2 and EDUC2 carry no true
  // flag, since their need depends on another field and is tested at saving.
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

}  // namespace lanshan::data

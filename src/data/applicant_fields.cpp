/*
 * Declares in one shared set how each applicant field is typed in, which code table it draws on
 * and whether it must be given.
 */
#include "data/applicant_fields.h"

#include "data/table_catalogue.h"

namespace lanshan::data {
namespace {

using In = FieldInput;
using T = TableCatalogue;
using F = FieldConstraints;

}  // namespace

// The set is built on the first call and then shared. A trailing true marks a field as required;
// DAGE, the totals and the appraisal results go without it because their need depends on other
// fields. Both educations draw on one table, while the first and second titles have separate ones.
const FieldConstraints& ApplicantFields::constraints() {
  static const FieldConstraints c("applicant", T::kPerbase, {
      F::text("NAME", true),
      {"ID", In::Id, true},
      F::text("COMPANY", true),
      F::code("OWNER", T::kOwner, true),
      F::code("LEVEL", T::kLevel, true),
      // An initial committee's code is in POINTER.DBF, the others' in
      // SPECGRP.DBF: the rule that reads it knows which.
      F::text("SPECGRP", true),
      F::code("CLASS", T::kClass, true),
      F::text("COLLEGE1"),
      F::text("SSPEC1"),
      F::code("EDUC1", T::kEduc),
      F::text("COLLEGE2"),
      F::text("SSPEC2"),
      F::code("EDUC2", T::kEduc),
      F::code("DSPEC", T::kSpefield, true),
      F::text("DSPEC1"),
      F::number("DAGE"),
      F::text("OPROFF1"),
      F::number("TOTAL1"),
      F::text("OPROFF2"),
      F::number("TOTAL2"),
      F::code("NPROFF", T::kProff, true),
      F::code("NPROFF1", T::kProff1),
      F::text("POSITION"),
      F::number("EXCELLENT"),
      F::number("GOOD"),
      F::number("PASS"),
      F::code("ENGLISH", T::kEnglish),
      F::code("COMPUTER", T::kComputer),
      F::code("NOEDUC", T::kNoans),
      F::text("BIRTHDATE"),
  });
  return c;
}

}  // namespace lanshan::data

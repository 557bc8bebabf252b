/*
 * Turns the dialog's six values into one applicant condition, trimming each and adding a prefix
 * test for those that are not blank.
 */
#include "applicants/f_combo_choices.h"

#include "text/strings.h"

namespace lanshan::applicants {

data::ApplicantCondition FcomboChoices::condition(const ApplicantMode& mode) const {
  data::ApplicantCondition condi;
  auto test = [&condi](const char* field, const std::string& value) {
    const std::string trimmed = text::trim(value);
    if (!trimmed.empty()) condi.requirePrefix(field, trimmed);
  };
  test("NAME", name);
  test("COMPANY", company);
  test("LEVEL", levelcode);
  test("SPECGRP", specgrpcode);
  test("DSPEC", dspeccode);
  test("CLASS", classcode);
  // Set whatever the operator chose, so even a dialog left wholly blank yields a condition that
  // tells numbered applicants from unnumbered ones.
  condi.setNumbering(mode.numbered() ? data::ApplicantCondition::Numbering::Numbered
                                     : data::ApplicantCondition::Numbering::Unnumbered);
  return condi;
}

}  // namespace lanshan::applicants

#pragma once
// One applicant the tests of several areas share: a junior engineer of a
// design institute, level 03, whom every save check and the eligibility
// rule pass. A test changes the one field its case is about.
#include <string>

#include "data/applicant_draft.h"
#include "table/record.h"

namespace lanshan::testing {

inline constexpr const char* kJuniorId = "110101198507150031";

// An 18-character ID of a man born on 15 July 1985, told apart by n. (Its
// last character is a digit: the PDF writer's text layer loses the digits
// of an ID that ends in "X", which the tests read back with pdftotext.)
std::string idOf(int n);

// As the entry form holds him before saving.
data::ApplicantDraft juniorApplicant();

// As he stands in an applicant table (PERBASE.DBF or a received file),
// under the given ID.
void writeJuniorApplicant(table::Record& r, const std::string& id = kJuniorId);

}  // namespace lanshan::testing

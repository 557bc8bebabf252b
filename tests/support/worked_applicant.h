#pragma once
// The applicant of the first worked example of the eligibility rule: check
// type 7, ordinary application at level "02", bachelor's of 2010, no second
// education, eight years in the specialty, five in post, appraisals 3, 2, 0,
// born 1985, of unit 101, judged in 2026.
#include "applicants/eligibility_input.h"

namespace lanshan::testing {

inline applicants::EligibilityInput workedApplicant() {
  applicants::EligibilityInput in;
  in.checkType = 7;
  in.applicationType = "01";
  in.level = "02";
  in.specialty = "100";
  in.currentPost = "工程师";
  in.yearsInSpecialty = 8;
  in.yearsInPost = 5;
  in.education1 = 6;
  in.graduationYear1 = 2010;
  in.excellent = 3;
  in.good = 2;
  in.pass = 0;
  in.birthYear = 1985;
  in.unitCode = "101";
  in.currentYear = 2026;
  return in;
}

}  // namespace lanshan::testing

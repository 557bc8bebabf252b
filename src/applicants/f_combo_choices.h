#pragma once
// What the operator set in the applicant condition dialog F_COMBO, and the
// applicant condition it makes of it: a prefix test for every condition
// set, in the order name, work unit, level, committee, specialty,
// application type, then the numbered or unnumbered test of the mode. A
// blank choice is not set; the typed name and work unit count trimmed.
#include <string>

#include "applicants/applicant_mode.h"
#include "data/applicant_condition.h"

namespace lanshan::applicants {

struct FcomboChoices {
  std::string name;     // as typed
  std::string company;  // as typed
  std::string levelcode;
  std::string specgrpcode;
  std::string dspeccode;
  std::string classcode;

  data::ApplicantCondition condition(const ApplicantMode& mode) const;
};

}  // namespace lanshan::applicants

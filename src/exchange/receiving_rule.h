#pragma once
// The receiving variant of the eligibility rule: the entry's rule over the
// record the audit shows, with the receipt's differences as the variant's
// parameters: thresholds for check types 1 to 23 (row 24 stays 0), no row
// beyond 24, and for the first record of a file, test status "02" without
// a second education is not eligible.
#include <string>

#include "applicants/eligibility.h"
#include "data/applicant_draft.h"

namespace lanshan::exchange {

struct ReceivingRule {
  static constexpr int kRows = 24;

  static applicants::EligibilityVariant variant(bool firstRecordOfFile);

  // `checkType`: CHECKID of the title's PROFF.DBF row (0 when none).
  static bool eligible(const data::ApplicantDraft& shown, int checkType,
                       const std::string& mycompcode, int currentYear,
                       const applicants::Thresholds& thresholds, bool firstRecordOfFile);
};

}  // namespace lanshan::exchange

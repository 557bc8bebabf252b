#pragma once
// The checks the receipt audit makes of the record it shows: every failing
// check gives its line, in the order of the checks, and all of them run.
// They read what the display shows (a code without a name in its table
// counts as missing) and call the entry's rules where the two agree.
#include <string>
#include <vector>

#include "applicants/applicant_texts.h"
#include "data/applicant_draft.h"

namespace lanshan::exchange {

struct ReceiptCheckSetting {
  std::string mycompcode;  // the receiving unit
  int currentYear = 0;
};

class ReceiptChecks {
 public:
  static std::vector<std::string> lines(const data::ApplicantDraft& record,
                                        const applicants::ApplicantShown& shown,
                                        const ReceiptCheckSetting& setting);
};

}  // namespace lanshan::exchange

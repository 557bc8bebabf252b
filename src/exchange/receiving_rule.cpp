#include "exchange/receiving_rule.h"

#include "applicants/entry_save.h"

namespace lanshan::exchange {

applicants::EligibilityVariant ReceivingRule::variant(bool firstRecordOfFile) {
  applicants::EligibilityVariant v;
  v.rows = kRows;
  v.untestedNeedsSecondEducation = firstRecordOfFile;
  return v;
}

bool ReceivingRule::eligible(const data::ApplicantDraft& shown, int checkType,
                             const std::string& mycompcode, int currentYear,
                             const applicants::Thresholds& thresholds, bool firstRecordOfFile) {
  // The record's values are read as the entry reads its form: years in post
  // with the second post when it is there, an absent second education as
  // year 0 and code 0, the birth year from the ID.
  const auto input = applicants::EntrySave::eligibility(shown, checkType, mycompcode, currentYear);
  return applicants::isEligible(input, thresholds, variant(firstRecordOfFile));
}

}  // namespace lanshan::exchange

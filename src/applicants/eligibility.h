#pragma once
// The eligibility rule: whether an applicant may apply for the title chosen.
// A plain function of the applicant's values and the threshold table; it
// reads no table, shows nothing and keeps no state.
//
// The receipt audit judges received records by the same rule with its own
// variant: it loads the thresholds with kReceiptThresholdRecords (row 24
// stays 0), has rows for check types 1 to 24 only, and refuses the first
// record of a file that needs a test and has no second education.
#include "applicants/eligibility_input.h"
#include "applicants/eligibility_thresholds.h"

namespace lanshan::applicants {

// The refusal that the entry and the modification show in a stop box.
inline constexpr const char* kNotEligibleMessage = "申报人员不满足申报条件，不能上报！";
inline constexpr const char* kNotEligibleTitle = "系统信息";

// Ordinary applications ("01") and transfers ("03") are measured against
// the row of the title's check type. A check type of 0 (no CHECKID, title not
// found) or above 25, or a row that the qualifier shifts move below 1, makes
// them not eligible; so does, for one education, a code that after the
// mappings is outside 1 to 12 (code 12 reads columns 12 and 23). The junior
// level and the other application types do not read the thresholds.
bool isEligible(const EligibilityInput& input, const Thresholds& thresholds);

// Where a caller's rule differs from the entry's.
struct EligibilityVariant {
  // Check types that have a row of the threshold table, from 1: the entry's
  // 25, the receipt's 24. Types "01" and "03" of a check type beyond them are
  // not eligible.
  int rows = Thresholds::kRows;
  // Test status "02" without a second education is not eligible.
  bool untestedNeedsSecondEducation = false;
};

bool isEligible(const EligibilityInput& input, const Thresholds& thresholds,
                const EligibilityVariant& variant);

}  // namespace lanshan::applicants

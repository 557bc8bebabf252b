/*
 * Looks the trimmed FUND code up in kFundingKinds: " 3 " gives 1, "2" gives 2.
 */
#include "poststructure/funding_kind.h"

#include "text/strings.h"

namespace lanshan::poststructure {

std::optional<int> fundingIndex(const std::string& fund) {
  const std::string code = text::trim(fund);
  for (int i = 0; i < 3; ++i)
    if (code == kFundingKinds[i].code) return i;
  return std::nullopt;
}

}  // namespace lanshan::poststructure

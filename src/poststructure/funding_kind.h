#pragma once
// The three funding kinds of the post-structure report, in the order the
// system lists and sums them: "1" 全额拨款, "3" 差额拨款, "2" 自收自支.
#include <array>
#include <optional>
#include <string>

namespace lanshan::poststructure {

struct FundingKind {
  const char* code;
  const char* name;
};

inline constexpr std::array<FundingKind, 3> kFundingKinds = {
    FundingKind{"1", "全额拨款"}, FundingKind{"3", "差额拨款"}, FundingKind{"2", "自收自支"}};

// The position (0 to 2) of a FUND code in that order; nullopt for any other.
std::optional<int> fundingIndex(const std::string& fund);

}  // namespace lanshan::poststructure

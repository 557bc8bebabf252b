#pragma once
// The two lists of the initial-committee forms: the sub-committees that may
// be chosen and those chosen, each row a name with its code beside it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::admin {

struct SubCommitteeRow {
  std::string code;
  std::string name;
  friend bool operator==(const SubCommitteeRow&, const SubCommitteeRow&) = default;
};

struct InitialCommitteeMover {
  // Where a row with `code` goes into `receiving`: at the end when the list
  // is empty or its last code is smaller; otherwise before the first row
  // whose code is greater (codes compare as text), or at the end when there
  // is none. The list need not be in code order.
  static std::size_t insertionPoint(const std::vector<SubCommitteeRow>& receiving,
                                    std::string_view code);
  // Moves giving[index] into receiving by that rule; returns its new position.
  static std::size_t move(std::vector<SubCommitteeRow>& giving, std::size_t index,
                          std::vector<SubCommitteeRow>& receiving);
};

}  // namespace lanshan::admin

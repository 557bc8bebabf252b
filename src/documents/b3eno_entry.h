#pragma once
// What the operator types into B3ENO: the first and the last document
// number of the range.
#include <optional>
#include <string>

#include "data/draft_fields.h"

namespace lanshan::documents {

struct B3enoEntry {
  std::string first;
  std::string last;

  static const data::DraftFields<B3enoEntry>& fields();
  // A box's whole-number value: its digits, 0 for an empty box.
  static long long valueOf(const std::string& box);
  // The box's opening value: the next free document number less one, as
  // digits; empty when the counter holds no number.
  static std::string lastIssued(const std::optional<std::string>& nextFree);
};

}  // namespace lanshan::documents

#pragma once
// What the operator types into ZSNO: the first and the last certificate
// serial of the range, five digits each.
#include <string>

#include "data/draft_fields.h"

namespace lanshan::documents {

struct ZsnoEntry {
  std::string first;
  std::string last;

  static const data::DraftFields<ZsnoEntry>& fields();
  // A box's whole-number value: its leading digits, 0 for none.
  static int valueOf(const std::string& box);
};

}  // namespace lanshan::documents

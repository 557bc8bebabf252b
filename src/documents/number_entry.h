#pragma once
// What the operator types into the number dialogs: a document number
// (FILENO: INT_FILE, DEL_FILE) or the first certificate serial of a run
// (SERIAL: ZSSTART).
#include <string>

#include "data/draft_fields.h"

namespace lanshan::documents {

struct NumberEntry {
  std::string fileno;
  std::string serial;

  static const data::DraftFields<NumberEntry>& fields();
};

}  // namespace lanshan::documents

#pragma once
// What SETFILE's boxes hold: the prefix word (TITLE_TEXT), the authority
// (FOOT_TEXT), the tick of the second line (FOOT_CHK2) and its box
// (FOOT2_TEXT).
#include <string>

#include "data/draft_fields.h"

namespace lanshan::documents {

struct ParameterEntry {
  std::string prefixWord;
  std::string authority;
  bool secondTicked = false;
  std::string secondLine;

  static const data::DraftFields<ParameterEntry>& fields();
};

}  // namespace lanshan::documents

/*
 * Finds the first equality test on SPECGRP and returns its trimmed value, or empty text when there
 * is none.
 */
#include "documents/toprn_hand_over.h"

#include "text/strings.h"

namespace lanshan::documents {

std::string ToprnHandOver::committeeOf(const evaluation::ResultCondition& condi) {
  for (const auto& t : condi.tests())
    if (t.field == "SPECGRP" && t.kind == evaluation::ResultCondition::Kind::Equals)
      return text::trim(t.value);
  return {};
}

}  // namespace lanshan::documents

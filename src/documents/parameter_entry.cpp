/*
 * Ties the box names to the entry's members, three as text and one as a tick, in a static table
 * built on first use.
 */
#include "documents/parameter_entry.h"

namespace lanshan::documents {

const data::DraftFields<ParameterEntry>& ParameterEntry::fields() {
  using F = data::DraftFields<ParameterEntry>;
  static const F f{F::text("TITLE_TEXT", &ParameterEntry::prefixWord),
                   F::text("FOOT_TEXT", &ParameterEntry::authority),
                   F::tick("FOOT_CHK2", &ParameterEntry::secondTicked),
                   F::text("FOOT2_TEXT", &ParameterEntry::secondLine)};
  return f;
}

}  // namespace lanshan::documents

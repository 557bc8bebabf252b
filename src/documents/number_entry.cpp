/*
 * Ties the entry's members to their field names in one static table, built on the first call.
 */
#include "documents/number_entry.h"

namespace lanshan::documents {

const data::DraftFields<NumberEntry>& NumberEntry::fields() {
  using F = data::DraftFields<NumberEntry>;
  static const F f{F::text("FILENO", &NumberEntry::fileno),
                   F::text("SERIAL", &NumberEntry::serial)};
  return f;
}

}  // namespace lanshan::documents

/*
 * Ties the two range boxes to the entry by name and turns box text into numbers.
 */
#include "documents/zsno_entry.h"

namespace lanshan::documents {

const data::DraftFields<ZsnoEntry>& ZsnoEntry::fields() {
  using F = data::DraftFields<ZsnoEntry>;
  static const F f{F::text("BZSNO_TEXT", &ZsnoEntry::first), F::text("EZSNO_TEXT", &ZsnoEntry::last)};
  return f;
}

int ZsnoEntry::valueOf(const std::string& box) {
  std::size_t i = 0;
  while (i < box.size() && box[i] == ' ') ++i;
  int v = 0;
  // Stopping after nine digits keeps v within int. "  012a" gives 12.
  for (int n = 0; i < box.size() && box[i] >= '0' && box[i] <= '9' && n < 9; ++i, ++n)
    v = v * 10 + (box[i] - '0');
  return v;
}

}  // namespace lanshan::documents

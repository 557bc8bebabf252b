/*
 * Names the two boxes for the binding and converts between their text and whole numbers.
 */
#include "documents/b3eno_entry.h"

#include "documents/b3eno_range.h"

namespace lanshan::documents {

const data::DraftFields<B3enoEntry>& B3enoEntry::fields() {
  using F = data::DraftFields<B3enoEntry>;
  // These are the names B3eno gives its two editors; keep both places in step.
  static const F f{F::text("BFILENO_TEXT", &B3enoEntry::first),
                   F::text("EFILENO_TEXT", &B3enoEntry::last)};
  return f;
}

long long B3enoEntry::valueOf(const std::string& box) {
  return B3enoRange::wholeNumber(box).value_or(0);
}

std::string B3enoEntry::lastIssued(const std::optional<std::string>& nextFree) {
  if (!nextFree) return {};
  const auto n = B3enoRange::wholeNumber(*nextFree);
  if (!n) return {};
  // A next free number of "20020016" opens the boxes on "20020015".
  return std::to_string(*n - 1);
}

}  // namespace lanshan::documents

/*
 * Marks a unit by the first record whose code begins with its trimmed code; later records are not
 * looked at.
 */
#include "poststructure/unit_marks.h"

#include "text/strings.h"

namespace lanshan::poststructure {

char UnitMarks::mark(const std::vector<CodeAndFlag>& records, const std::string& unitCode) {
  const std::string unit = text::trim(unitCode);
  for (const auto& r : records) {
    // An empty unit code would be a prefix of every record, so it is skipped and ends as blank.
    if (r.code.compare(0, unit.size(), unit) != 0 || unit.empty()) continue;
    if (r.code == unit) return r.correct ? '*' : 'x';
    return 'R';
  }
  return ' ';
}

}  // namespace lanshan::poststructure

/*
 * Copies the leading records of the check table into the threshold rows, one record per row, and
 * leaves rows without a record at 0.
 */
#include "applicants/eligibility_loader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "table/table.h"

namespace lanshan::applicants {

namespace {

// A stored 4.5 becomes 5. The clamp also keeps the conversion to int within range.
int wholeThreshold(double stored) {
  const double up = std::ceil(stored);
  // A threshold beyond any count of years stays beyond it.
  return static_cast<int>(std::clamp(up, -1.0e6, 1.0e6));
}

}  // namespace

Thresholds loadThresholds(const table::Table& check, int records) {
  Thresholds loaded;
  const int rows = std::clamp(records, 0, Thresholds::kRows);
  int row = 0;
  check.forEachWhile([&](const table::Record& record) {
    // Matters when no rows are wanted; otherwise the return below already stops after the last
    // one.
    if (row >= rows) return false;
    ++row;
    for (int k = 1; k <= Thresholds::kEducationColumns; ++k) {
      loaded.setA(row, k, wholeThreshold(record.number("A" + std::to_string(k))));
      loaded.setB(row, k, wholeThreshold(record.number("B" + std::to_string(k))));
    }
    return row < rows;
  });
  return loaded;
}

}  // namespace lanshan::applicants

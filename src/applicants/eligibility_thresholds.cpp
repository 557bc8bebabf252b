/*
 * Keeps each access inside the table: callers count from 1, the array from 0.
 */
#include "applicants/eligibility_thresholds.h"

namespace lanshan::applicants {

int Thresholds::cell(int row, int column) const {
  if (!inside(row, column)) return 0;
  return cells_[row - 1][column - 1];
}

void Thresholds::setCell(int row, int column, int value) {
  if (!inside(row, column)) return;
  cells_[row - 1][column - 1] = value;
}

}  // namespace lanshan::applicants

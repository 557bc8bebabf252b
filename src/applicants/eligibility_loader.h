#pragma once
// Reads CHECK.DBF into the threshold table of the eligibility rule.
#include "applicants/eligibility_thresholds.h"

namespace lanshan::table {
class Table;
}

namespace lanshan::applicants {

// The entry and the modification read 24 records; the receipt audit reads 23
// and so leaves row 24 at 0.
inline constexpr int kEntryThresholdRecords = 24;
inline constexpr int kReceiptThresholdRecords = 23;

// Record n of the live records in physical order fills row n: A1..A11 into
// columns 1 to 11, B1..B11 into columns 12 to 22. A table with fewer records
// leaves the remaining rows at 0. A missing field raises table::TableError
// (NoSuchField), which the form shows.
//
// A stored fraction is rounded up: every comparison of the rule is
// "whole years >= threshold", which a fraction and its ceiling decide alike.
Thresholds loadThresholds(const table::Table& check, int records = kEntryThresholdRecords);

}  // namespace lanshan::applicants

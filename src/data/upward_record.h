#pragma once
// A record of a file that goes to another office, before its fields are
// copied in: every field empty as the receiving side reads it, blank text
// and dates, false logicals and zero numbers.
#include "table/table.h"

namespace lanshan::data {

struct UpwardRecord {
  static table::Record empty(const table::Table& file);
};

}  // namespace lanshan::data

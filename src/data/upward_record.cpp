/*
 * Starts from the table's blank record and stores explicit false and 0, since a blank logical or
 * number in a DBF field differs from a stored one.
 */
#include "data/upward_record.h"

namespace lanshan::data {

table::Record UpwardRecord::empty(const table::Table& file) {
  table::Record r = file.blank();
  for (const table::Field& f : r.fields()) {
    if (f.type == table::FieldType::Logical) r.setLogical(f.name, false);
    else if (f.type == table::FieldType::Numeric || f.type == table::FieldType::Float)
      r.setNumber(f.name, 0);
  }
  return r;
}

}  // namespace lanshan::data

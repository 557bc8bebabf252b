#pragma once
// The rows a template of the annual forms prints, read from the one record
// of its work table: form 1 as its 14 lines (LEVEL, LABEL and N01-N26, the
// total and the 25 series), form 2 as its 14 lines (LABEL, the unit type,
// and N01-N22: the 17 figures of the line and its five TEL counts from
// stel). Each six-character number of a line is one field.
#include <QStringList>
#include <array>
#include <vector>

#include "report/memory_row_source.h"
#include "table/record.h"

namespace lanshan::poststructure {

struct AnnualFormRows {
  static report::MemoryRowSource form1(const table::Record& work);
  // `typeNames`: the names of unit types 1 to 13; `tel`: stel lines 1-14.
  static report::MemoryRowSource form2(const table::Record& work,
                                       const std::vector<std::string>& typeNames,
                                       const std::array<std::array<long long, 5>, 14>& tel);
};

}  // namespace lanshan::poststructure

#pragma once
// One row of the grids of recognised persons (the picker and the upward
// report): name, identity number, sex as "男"/"女", work unit, and the class
// and level turned into names through the menu's lists; a code the list
// does not hold shows as empty text.
#include <cstdint>
#include <string>
#include <vector>

#include "data/class_level_lists.h"
#include "data/perb.h"
#include "table/table.h"

namespace lanshan::recognition {

struct RecognisedGridRow {
  std::uint32_t recno = 0;
  std::string name, id, sex, company, className, levelName;  // trailing blanks dropped

  // The live records of PERB.DBF in the order given.
  static std::vector<RecognisedGridRow> load(const table::Table& perb, const data::PerbOrder& order,
                                             const data::ClassLevelLists& lists);
};

}  // namespace lanshan::recognition

#pragma once
// The print work tables of the PRINT folder that the printed lists of
// persons fill before a report template runs over them: PERBASE0.DBF (the
// applicant lists) and DEGREE.DBF with its sorted copy DEGREE1.DBF (the
// recognised persons). Their structures are installed with the program.
#include <filesystem>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"
#include "table/field.h"

namespace lanshan::data {

struct PrintTables {
  // DEGREE.DBF (and DEGREE1.DBF, a sorted copy of it): one row per
  // recognised person, every field text, codes already turned into names.
  // The code columns are as wide as the names of their tables, the
  // specialty as the free-text specialty it may hold.
  static const table::Structure& degreeStructure();
};

}  // namespace lanshan::data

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

  // DBMD.DBF, the object list of the ability test: the applicant's number,
  // unit, name, specialty code and title, and the printed specialty, which
  // is the 36-byte qualifier or a 24-byte specialty name followed by the
  // school stage ("(高中)").
  static const table::Structure& dbmdStructure();
  // PGPY.DBF, the ballot of the exceptional review: the 4-character bag
  // number and the name.
  static const table::Structure& pgpyStructure();
  // PS.DBF, the ballot of the committee vote: the bag number, the name and
  // the exceptional review and ability test as worded on the ballot
  // ("未通过", "2021合格").
  static const table::Structure& psStructure();
};

}  // namespace lanshan::data

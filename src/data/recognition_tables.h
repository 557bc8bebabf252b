#pragma once
// The register of recognised persons, PERB.DBF of the DEGREE folder, and
// the code tables of its classes and levels (DGCLASS.DBF, DGLEVEL.DBF of
// the CODE folder).
#include "table/field.h"

namespace lanshan::data {

struct RecognitionTables {
  static constexpr const char* kPerb = "PERB.DBF";
  static constexpr const char* kDgclass = "DGCLASS.DBF";
  static constexpr const char* kDglevel = "DGLEVEL.DBF";

  // One record per recognised person. CODE: 1-6 the unit part, 7 the
  // class, 8 the level; dates of persons are text "YYYY/MM/DD".
  static const table::Structure& perb();
  static const table::Structure& dgclass();  // CODE (1) and NAME
  static const table::Structure& dglevel();  // CODE (1) and NAME
};

}  // namespace lanshan::data

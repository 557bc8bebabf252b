#pragma once
// The register of recognised persons, PERB.DBF of the DEGREE folder, and
// the code tables of its classes, levels and series (DGCLASS.DBF,
// DGLEVEL.DBF, DGGRP.DBF of the CODE folder).
#include "table/field.h"

namespace lanshan::data {

struct RecognitionTables {
  static constexpr const char* kPerb = "PERB.DBF";
  static constexpr const char* kDgclass = "DGCLASS.DBF";
  static constexpr const char* kDglevel = "DGLEVEL.DBF";
  static constexpr const char* kDggrp = "DGGRP.DBF";

  // One record per recognised person. CODE: 1-6 the unit part, 7 the
  // class, 8 the level; dates of persons are text "YYYY/MM/DD". The last
  // field, PBMEMO, is a memo that nothing fills: it makes the table carry
  // its .FPT, which the upward report copies along.
  static const table::Structure& perb();
  static const table::Structure& dgclass();  // CODE (1) and NAME
  static const table::Structure& dglevel();  // CODE (1) and NAME
  // CODE (3), NAME, and the ranges STARTPROFF..ENDPROFF of PROFF.DBF and
  // STARTSPEC..ENDSPEC of SPEFIELD.DBF that a series offers.
  static const table::Structure& dggrp();
};

}  // namespace lanshan::data

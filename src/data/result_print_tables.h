#pragma once
// The print work tables of the comprehensive tables, the passed list and
// the results overview: ZHB-PS.DBF, ZC_PS.DBF and PSJGYLB.DBF of the PRINT
// folder. Every field is text: codes are already turned into names and
// numbers into their printed form. Each column is as wide as the longest
// text it can be given (a code table's name with its suffix, the 36-byte
// qualifier with a school stage, a test result of four characters of any
// kind followed by "年合格").
#include "table/field.h"

namespace lanshan::data {

struct ResultPrintTables {
  static constexpr const char* kZhbPs = "ZHB-PS.DBF";
  static constexpr const char* kZcPs = "ZC_PS.DBF";
  static constexpr const char* kPsjgylb = "PSJGYLB.DBF";

  // One row per applicant of the comprehensive tables.
  static const table::Structure& zhbPs();
  // The passed list: the same columns without DBRESULT, with the vote
  // counts PWNO and PASSNO before FENLIU.
  static const table::Structure& zcPs();
  // The results overview: the whole applicant number and the three results.
  static const table::Structure& psjgylb();
};

}  // namespace lanshan::data

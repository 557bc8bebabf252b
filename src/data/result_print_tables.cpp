/*
 * Defines the layouts of three print work tables, all in character columns. The two wide tables
 * start from one common column list and append their own closing columns, so a change to the
 * common list reaches both. The overview table is separate and has its own widths.
 */
#include "data/result_print_tables.h"

#include <string>

namespace lanshan::data {
namespace {

using table::FieldType;

// Keeps each layout to names and widths, and fixes the character type in one place.
table::FieldSpec text(const char* name, int width) { return {name, FieldType::Character, width}; }

// The columns both tables share up to the test status and the exceptional
// review, in the order of the comprehensive table.
table::Structure applicantColumns() {
  return {text("BAGNO", 4),     text("NAME", 8),      text("SEX", 2),
          text("BIRTHDATE", 7), text("COMPANY", 40),  text("CLASS", 20),
          text("GRADDATE1", 7), text("COLLEGE1", 24), text("SSPEC1", 24),
          text("EDUC1", 22),    text("GRADDATE2", 7), text("COLLEGE2", 24),
          text("SSPEC2", 24),   text("EDUC2", 22),    text("DSPEC", 42),
          text("DAGE", 2),      text("DAGE1", 2),     text("OPROFF1", 18),
          text("TOTAL1", 2),    text("OPROFF2", 18),  text("TOTAL2", 2),
          text("NPROFF", 24),   text("NPROFF1", 24),  text("EXCELLENT", 1),
          text("GOOD", 1),      text("PASS", 1),      text("ENGLISH", 20),
          text("COMPUTER", 20), text("NOEDUC", 20),   text("REEDUC", 7),
          text("PGRESULT", 6)};
}

}  // namespace

// The common list comes back by value, so appending here leaves the other table's layout alone.
// The lambda runs once, giving 31 common columns and 2 more, 33 in all.
const table::Structure& ResultPrintTables::zhbPs() {
  static const table::Structure fields = [] {
    auto f = applicantColumns();
    f.push_back(text("DBRESULT", 14));
    f.push_back(text("FENLIU", 2));
    return f;
  }();
  return fields;
}

// 34 columns: the 31 common ones and three of its own, with FENLIU last as in the comprehensive
// table.
const table::Structure& ResultPrintTables::zcPs() {
  static const table::Structure fields = [] {
    auto f = applicantColumns();
    f.push_back(text("PWNO", 2));
    f.push_back(text("PASSNO", 2));
    f.push_back(text("FENLIU", 2));
    return f;
  }();
  return fields;
}

// BAGNO is 10 wide here against 4 in the wide tables, and DBRESULT 12 against 14, so values cannot
// be copied across unchecked.
const table::Structure& ResultPrintTables::psjgylb() {
  static const table::Structure fields = {text("BAGNO", 10),   text("NAME", 8),
                                          text("COMPANY", 40), text("PGRESULT", 6),
                                          text("DBRESULT", 12), text("TPRESULT", 6)};
  return fields;
}

}  // namespace lanshan::data

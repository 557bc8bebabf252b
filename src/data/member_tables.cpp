/*
 * Supplies the field layout of the member register, built once at the first call and shared by
 * reference from then on.
 */
#include "data/member_tables.h"

namespace lanshan::data {

using table::FieldType;

const table::Structure& MemberTables::expert1() {
  // CODE is 6 wide for the committee's 3 characters plus the 3-digit serial. Each detail text,
  // DSPEC1 to DSPEC3, is 17 wide: the 16 of kDetailTyped plus one byte for the stage mark.
  // BIRTHDATE, GRADDATE, SPECDATE and JOBDATE are 10-character texts, while DEALDATE alone is a
  // true date field. The 10 of ACADEMIC and SCORE is the size of the memo reference in the record,
  // not a limit on the text.
  static const table::Structure s = {
      {"CODE", FieldType::Character, 6},      {"LEVEL", FieldType::Character, 2},
      {"NAME", FieldType::Character, 8},      {"ID", FieldType::Character, 18},
      {"SEX", FieldType::Logical, 1},         {"LEADER", FieldType::Character, 1},
      {"BIRTHDATE", FieldType::Character, 10}, {"POLITIC", FieldType::Character, kPoliticWidth},
      {"NATION", FieldType::Character, 8},    {"COMPANY", FieldType::Character, 30},
      {"CTEL", FieldType::Character, 11},     {"TEL", FieldType::Character, 11},
      {"EMAIL", FieldType::Character, 20},    {"PTEL", FieldType::Character, 11},
      {"COLLEGE", FieldType::Character, 30},  {"GRADDATE", FieldType::Character, 10},
      {"EDUC", FieldType::Character, 2},      {"SSPEC1", FieldType::Character, 20},
      {"EDUC1", FieldType::Character, 10},    {"SPECDATE", FieldType::Character, 10},
      {"JOBDATE", FieldType::Character, 10},  {"POSITION", FieldType::Character, 10},
      {"DSPEC", FieldType::Character, 3},     {"DSPEC1", FieldType::Character, 17},
      {"DSPECA", FieldType::Character, 3},    {"DSPEC2", FieldType::Character, 17},
      {"DSPECB", FieldType::Character, 3},    {"DSPEC3", FieldType::Character, 17},
      {"WORKAGE", FieldType::Numeric, 2},     {"PROFF", FieldType::Character, 3},
      {"GW", FieldType::Character, 10},       {"ACADEMIC", FieldType::Memo, 10},
      {"SCORE", FieldType::Memo, 10},         {"USERID", FieldType::Character, 3},
      {"DEALDATE", FieldType::Date, 8},
  };
  return s;
}

}  // namespace lanshan::data

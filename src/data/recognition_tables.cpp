/*
 * Holds the column layouts of the recognised persons' table and its three code tables. Each method
 * builds its structure on the first call and hands out the same object afterwards, so callers may
 * keep the reference. The catalogue points at these methods, and its create() makes a table from
 * what they return.
 */
#include "data/recognition_tables.h"

namespace lanshan::data {

using table::FieldType;

// The order here is the column order of a table made from it. CLASS and LEVEL are 1 wide and
// SPECGRP 3, the widths of CODE in the class, level and series tables below; widening a code means
// changing both sides. DAGE has two digits, so 99 is its largest value.
const table::Structure& RecognitionTables::perb() {
  static const table::Structure s = {
      {"CODE", FieldType::Character, 10},     {"NAME", FieldType::Character, 8},
      {"ID", FieldType::Character, 18},       {"SEX", FieldType::Logical, 1},
      {"BIRTHDATE", FieldType::Character, 10}, {"COMPANY", FieldType::Character, 40},
      {"OWNER", FieldType::Character, 2},     {"CLASS", FieldType::Character, 1},
      {"LEVEL", FieldType::Character, 1},     {"SPECGRP", FieldType::Character, 3},
      {"NPROFF", FieldType::Character, 3},    {"EDATE", FieldType::Character, 10},
      {"OSPECGRP", FieldType::Character, 80}, {"DSPEC", FieldType::Character, 3},
      {"DSPEC1", FieldType::Character, 36},   {"DAGE", FieldType::Numeric, 2},
      {"GRADDATE1", FieldType::Character, 7}, {"COLLEGE1", FieldType::Character, 24},
      {"SSPEC1", FieldType::Character, 24},   {"EDUC1", FieldType::Character, 2},
      {"GRADDATE2", FieldType::Character, 7}, {"COLLEGE2", FieldType::Character, 24},
      {"SSPEC2", FieldType::Character, 24},   {"EDUC2", FieldType::Character, 2},
      {"POSITION", FieldType::Character, 20}, {"ZC_FILENO", FieldType::Character, 8},
      {"ZC_FDATE", FieldType::Date, 8},       {"ZC_MID", FieldType::Character, 14},
      {"PBMEMO", FieldType::Memo, 10},
  };
  return s;
}

const table::Structure& RecognitionTables::dgclass() {
  static const table::Structure s = {{"CODE", FieldType::Character, 1},
                                     {"NAME", FieldType::Character, 30}};
  return s;
}

const table::Structure& RecognitionTables::dglevel() {
  static const table::Structure s = {{"CODE", FieldType::Character, 1},
                                     {"NAME", FieldType::Character, 10}};
  return s;
}

// The bounds of both ranges are 3 wide, like NPROFF and DSPEC in the persons' table, whose codes
// they are compared with.
const table::Structure& RecognitionTables::dggrp() {
  static const table::Structure s = {
      {"CODE", FieldType::Character, 3},       {"NAME", FieldType::Character, 24},
      {"STARTPROFF", FieldType::Character, 3}, {"ENDPROFF", FieldType::Character, 3},
      {"STARTSPEC", FieldType::Character, 3},  {"ENDSPEC", FieldType::Character, 3},
  };
  return s;
}

}  // namespace lanshan::data

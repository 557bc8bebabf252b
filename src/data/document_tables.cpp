/*
 * Describes the record layouts of five tables as name, type and width. Each function builds its
 * layout on the first call and returns a reference to that same object from then on, so callers
 * may keep the reference while the program runs.
 */
#include "data/document_tables.h"

namespace lanshan::data {

using table::FieldType;

const table::Structure& DocumentTables::fileno() {
  static const table::Structure s = {{"FILENO", FieldType::Character, 8}};
  return s;
}

const table::Structure& DocumentTables::przc1() {
  static const table::Structure s = {{"NAME", FieldType::Character, 40},
                                     {"CODE", FieldType::Character, 9},
                                     {"CODE1", FieldType::Character, 5},
                                     {"CODE2", FieldType::Character, 5}};
  return s;
}

const table::Structure& DocumentTables::enddate() {
  // Date fields are 8 wide because a DBF file stores a date as eight digits, year first.
  static const table::Structure s = {{"SPECGRP", FieldType::Character, 3},
                                     {"ENDDATE", FieldType::Date, 8}};
  return s;
}

const table::Structure& DocumentTables::zcFdate() {
  // As wide as FILENO in the counter table, so a number taken from there fits unchanged.
  static const table::Structure s = {{"FILENO", FieldType::Character, 8},
                                     {"FDATE", FieldType::Date, 8},
                                     {"KDATE", FieldType::Date, 8}};
  return s;
}

const table::Structure& DocumentTables::setfile() {
  // Widths count bytes: at two bytes a character, 60 hold 30 Chinese characters.
  static const table::Structure s = {{"TITLE", FieldType::Character, 20},
                                     {"FOOT", FieldType::Character, 60},
                                     {"ZGB", FieldType::Character, 60}};
  return s;
}

}  // namespace lanshan::data

/*
 * Defines the columns of the print work tables as constant lists, built on first use and shared by
 * later callers through a reference. The columns are all text, dates included. Widths count bytes,
 * and a Chinese character takes two of them in GBK.
 */
#include "data/print_tables.h"

#include <string>

namespace lanshan::data {

using table::FieldType;

// The last eight columns are two educations of four columns each with matching widths, so a width
// changed in one belongs in the other too.
const table::Structure& PrintTables::degreeStructure() {
  static const table::Structure fields = {
      {"ID", FieldType::Character, 18},       {"COMPANY", FieldType::Character, 40},
      {"NAME", FieldType::Character, 8},      {"SEX", FieldType::Character, 2},
      {"DSPEC", FieldType::Character, 36},    {"DSPEC1", FieldType::Character, 36},
      {"NPROFF", FieldType::Character, 24},   {"BIRTHDATE", FieldType::Character, 10},
      {"OWNER", FieldType::Character, 30},    {"CLASS", FieldType::Character, 30},
      {"LEVEL", FieldType::Character, 30},    {"SPECGRP", FieldType::Character, 30},
      {"EDATE", FieldType::Character, 10},    {"OSPECGRP", FieldType::Character, 80},
      {"DAGE", FieldType::Character, 2},      {"POSITION", FieldType::Character, 20},
      {"GRADDATE1", FieldType::Character, 7}, {"COLLEGE1", FieldType::Character, 24},
      {"SSPEC1", FieldType::Character, 24},   {"EDUC1", FieldType::Character, 30},
      {"GRADDATE2", FieldType::Character, 7}, {"COLLEGE2", FieldType::Character, 24},
      {"SSPEC2", FieldType::Character, 24},   {"EDUC2", FieldType::Character, 30},
  };
  return fields;
}

// DSPEC1 has room to spare: a 24-byte name with "(高中)", six bytes in GBK, takes 30 of its 48.
const table::Structure& PrintTables::dbmdStructure() {
  static const table::Structure fields = {
      {"CODE", FieldType::Character, 10},    {"COMPANY", FieldType::Character, 40},
      {"NAME", FieldType::Character, 8},     {"DSPECTMP", FieldType::Character, 3},
      {"DSPEC1", FieldType::Character, 48},  {"NPROFF", FieldType::Character, 3},
  };
  return fields;
}

// psStructure() opens with the same two columns at the same widths.
const table::Structure& PrintTables::pgpyStructure() {
  static const table::Structure fields = {
      {"BAGNO", FieldType::Character, 4},
      {"NAME", FieldType::Character, 8},
  };
  return fields;
}

// "未通过" is six bytes in GBK and just fills PGRESULT; "2021合格" is eight and needs the wider
// DBRESULT.
const table::Structure& PrintTables::psStructure() {
  static const table::Structure fields = {
      {"BAGNO", FieldType::Character, 4},
      {"NAME", FieldType::Character, 8},
      {"PGRESULT", FieldType::Character, 6},
      {"DBRESULT", FieldType::Character, 10},
  };
  return fields;
}

}  // namespace lanshan::data

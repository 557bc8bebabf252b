/*
 * Defines the column layouts of three certificate tables, each built on first use and shared by
 * reference afterwards. Every column is of character type, dates and numbers included, and the
 * older layout is derived from the current one.
 */
#include "data/certificate_tables.h"

namespace lanshan::data {

using table::FieldType;

const table::Structure& CertificateTables::certificates() {
  static const table::Structure s = {
      {"NAME", FieldType::Character, 12},       {"ID", FieldType::Character, 18},
      {"ISSUEDATE", FieldType::Character, 16},  {"ZGB", FieldType::Character, 70},
      {"ADMINNO", FieldType::Character, 14},    {"ADMINNO13", FieldType::Character, 13},
      {"ZC_FILENO1", FieldType::Character, 40}, {"EDATE", FieldType::Character, 16},
      {"DSPEC1", FieldType::Character, 60},     {"NPROFF1", FieldType::Character, 40},
      {"EV_ORG", FieldType::Character, 80},
  };
  return s;
}

// Columns shared with certificates() do not all have the same width: NAME is 8 here against 12,
// and ZGB 60 against 70, so a longer value does not fit both.
const table::Structure& CertificateTables::roster() {
  static const table::Structure s = {
      {"NAME", FieldType::Character, 8},        {"COMPANY", FieldType::Character, 40},
      {"LEVEL", FieldType::Character, 4},       {"ID", FieldType::Character, 18},
      {"ISSUEDATE", FieldType::Character, 16},  {"ZGB", FieldType::Character, 60},
      {"ADMINNO", FieldType::Character, 14},    {"ADMINNO13", FieldType::Character, 13},
      {"ZC_FILENO1", FieldType::Character, 40}, {"EDATE", FieldType::Character, 16},
      {"DSPEC1", FieldType::Character, 60},     {"NPROFF1", FieldType::Character, 40},
      {"XH", FieldType::Character, 5},
  };
  return s;
}

const table::Structure& CertificateTables::olderCertificates() {
  static const table::Structure s = [] {
    // Works on a copy, so certificates() keeps its 11 columns. SEX and BIRTHDATE come last, after
    // EV_ORG, and a column added to certificates() appears here too.
    table::Structure fields = certificates();
    fields.push_back({"SEX", FieldType::Character, 2});
    fields.push_back({"BIRTHDATE", FieldType::Character, 10});
    return fields;
  }();
  return s;
}

}  // namespace lanshan::data

/*
 * Builds the record layouts of the installation's own tables, each as a list of field name, type
 * and width. A layout is a function-local static: it is built at the first call and handed to
 * every caller by const reference, so it stays valid until the program ends.
 */
#include "data/installation_tables.h"

namespace lanshan::data {
namespace {

using table::FieldType;

// Words and rights words hold a salted hash with its parameters.
constexpr int kWordWidth = 128;

}  // namespace

const table::Structure& InstallationTables::company() {
  static const table::Structure s = {{"DEPART", FieldType::Character, 9},
                                     {"ADDRESS", FieldType::Character, 40},
                                     {"POST", FieldType::Character, 6},
                                     {"TEL", FieldType::Character, 20},
                                     {"PERSON", FieldType::Character, 16}};
  return s;
}

const table::Structure& InstallationTables::compname() {
  static const table::Structure s = {{"CODE", FieldType::Character, 3},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

const table::Structure& InstallationTables::pass1() {
  // There is no code field beside the word, so a record cannot say whose word it is.
  static const table::Structure s = {{"WORD", FieldType::Character, kWordWidth}};
  return s;
}

const table::Structure& InstallationTables::pass2() {
  // CODE takes the 1 to 3 digits of a user code. WORD and RIGHT share kWordWidth, so changing that
  // constant changes the layouts of pass1(), pass2() and zcPass() together.
  static const table::Structure s = {{"CODE", FieldType::Character, 3},
                                     {"NAME", FieldType::Character, 8},
                                     {"WORD", FieldType::Character, kWordWidth},
                                     {"RIGHT", FieldType::Character, kWordWidth}};
  return s;
}

const table::Structure& InstallationTables::zcPass() {
  static const table::Structure s = {{"WORD", FieldType::Character, kWordWidth}};
  return s;
}

const table::Structure& InstallationTables::rcvlock() {
  // Eight characters hold either lock state exactly: kReceivingLocked and kReceivingOpen are both
  // 8 long.
  static const table::Structure s = {{"LOCKTOKEN", FieldType::Character, 8},
                                     {"LOCKDATE", FieldType::Date, 8}};
  return s;
}

const table::Structure& InstallationTables::subcomp() {
  static const table::Structure s = {{"CODE", FieldType::Character, 6},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

const table::Structure& InstallationTables::ssubcomp() {
  // Unit codes grow by three characters a level: 3 in compname(), 6 in subcomp(), 9 here.
  static const table::Structure s = {{"CODE", FieldType::Character, 9},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

}  // namespace lanshan::data

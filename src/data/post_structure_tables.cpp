/*
 * Builds the record layouts of the post-structure tables, each once, on the first call of its
 * method, and hands out a reference that stays good afterwards. Long runs of like-named fields
 * come from loops over numbered(); the other fields are written out. The order of the entries is
 * the order of the fields.
 */
#include "data/post_structure_tables.h"

#include <cstdio>

namespace lanshan::data {

using table::FieldType;

namespace {

// Pads to two digits, so 7 after "DATA" gives "DATA07"; the buffer holds 11 characters and the
// closing NUL, and snprintf cuts what is longer.
std::string numbered(const char* prefix, int n) {
  char name[12];
  std::snprintf(name, sizeof name, "%s%02d", prefix, n);
  return name;
}

}  // namespace

const table::Structure& PostStructureTables::stData() {
  static const table::Structure s = [] {
    table::Structure f = {
        {"COMPCODE", FieldType::Character, 9}, {"FDATE", FieldType::Date, 8},
        {"TEL", FieldType::Character, kTelWidth}, {"PCOUNT1", FieldType::Numeric, 6},
        {"PCOUNT2", FieldType::Numeric, 6},    {"PCOUNT3", FieldType::Numeric, 6},
        {"COMPCLASS", FieldType::Character, 2}, {"FUND", FieldType::Character, 1},
    };
    // 25 series of 84 bytes follow the 58 bytes of the fixed fields; with CORRECT the widths add
    // up to 2159.
    for (int n = 1; n <= kSeries; ++n)
      f.push_back({numbered("DATA", n), FieldType::Character, kSeriesWidth});
    f.push_back({"CORRECT", FieldType::Logical, 1});
    return f;
  }();
  return s;
}

const table::Structure& PostStructureTables::items() {
  static const table::Structure s = {{"NAME", FieldType::Character, 24}};
  return s;
}

const table::Structure& PostStructureTables::stcode() {
  static const table::Structure s = {{"CODE", FieldType::Character, 2},
                                     {"NAME", FieldType::Character, 30}};
  return s;
}

const table::Structure& PostStructureTables::datatable() {
  static const table::Structure s = {{"NO", FieldType::Character, 2},
                                     {"NAME", FieldType::Character, 24}};
  return s;
}

const table::Structure& PostStructureTables::stprint1() {
  static const table::Structure s = [] {
    table::Structure f = {{"ST01", FieldType::Character, 40},
                          {"STFUND", FieldType::Character, 40}};
    // 26 numbers of six characters make 156. The count starts at 2 because STFUND carries no
    // number.
    for (int n = 2; n <= 15; ++n) f.push_back({numbered("ST", n), FieldType::Character, 156});
    return f;
  }();
  return s;
}

const table::Structure& PostStructureTables::stprint2() {
  static const table::Structure s = [] {
    table::Structure f = {{"ST01", FieldType::Character, 40},
                          {"ST02", FieldType::Character, 40}};
    // The funding is ST02 here, so the 14 lines start at 3; 17 numbers of six characters make 102.
    for (int n = 3; n <= 16; ++n) f.push_back({numbered("ST", n), FieldType::Character, 102});
    return f;
  }();
  return s;
}

}  // namespace lanshan::data

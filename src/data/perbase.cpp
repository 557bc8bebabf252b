/*
 * Describes the applicant table: its layout, the field lists used for copying, the sort keys and
 * the duplicate test for IDs. The filing list is derived from the entry list, and width lookups
 * read the layout, so a change to one carries over to the other. The key functions join raw,
 * blank-padded field bytes, and their order of joining is the sort priority. They hold no state
 * and can be kept by the caller.
 */
#include "data/perbase.h"

#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {

using table::FieldType;

const table::Structure& Perbase::structure() {
  // The sequence is the physical order of the fields in a record, so inserting or moving one
  // changes where the later ones lie. GRADDATE1, GRADDATE2 and BIRTHDATE are texts, whereas
  // RCVDATE and ZC_FDATE are date fields. EXCELLENT, GOOD and PASS have room for a single digit.
  static const table::Structure fields = {
      {"CODE", FieldType::Character, 10},     {"SUBCOMP", FieldType::Character, 3},
      {"NAME", FieldType::Character, 8},      {"ID", FieldType::Character, 18},
      {"SEX", FieldType::Logical, 1},         {"BIRTHDATE", FieldType::Character, 10},
      {"COMPANY", FieldType::Character, 40},  {"OWNER", FieldType::Character, 2},
      {"LEVEL", FieldType::Character, 2},     {"SPECGRP", FieldType::Character, 3},
      {"CLASS", FieldType::Character, 2},     {"FENLIU", FieldType::Logical, 1},
      {"GRADDATE1", FieldType::Character, 7}, {"COLLEGE1", FieldType::Character, 24},
      {"SSPEC1", FieldType::Character, 24},   {"EDUC1", FieldType::Character, 2},
      {"GRADDATE2", FieldType::Character, 7}, {"COLLEGE2", FieldType::Character, 24},
      {"SSPEC2", FieldType::Character, 24},   {"EDUC2", FieldType::Character, 2},
      {"DSPEC", FieldType::Character, 3},     {"DSPEC1", FieldType::Character, 36},
      {"DAGE", FieldType::Numeric, 2},        {"OPROFF1", FieldType::Character, 18},
      {"TOTAL1", FieldType::Numeric, 2},      {"OPROFF2", FieldType::Character, 18},
      {"TOTAL2", FieldType::Numeric, 2},      {"NPROFF", FieldType::Character, 3},
      {"NPROFF1", FieldType::Character, 3},   {"EXCELLENT", FieldType::Numeric, 1},
      {"GOOD", FieldType::Numeric, 1},        {"PASS", FieldType::Numeric, 1},
      {"ENGLISH", FieldType::Character, 2},   {"COMPUTER", FieldType::Character, 2},
      {"NOEDUC", FieldType::Character, 2},    {"REEDUC", FieldType::Logical, 1},
      {"POSITION", FieldType::Character, 20}, {"USERID", FieldType::Character, 3},
      {"RCVDATE", FieldType::Date, 8},        {"RCVTIME", FieldType::Character, 8},
      {"PRINTID", FieldType::Logical, 1},     {"DBRESULT", FieldType::Character, 4},
      {"DBINPUT", FieldType::Character, 3},   {"DBCHECK", FieldType::Character, 3},
      {"PGRESULT", FieldType::Character, 1},  {"PGINPUT", FieldType::Character, 3},
      {"PGCHECK", FieldType::Character, 3},   {"PWNO", FieldType::Numeric, 2},
      {"PASSNO", FieldType::Numeric, 2},      {"FAILNO", FieldType::Numeric, 2},
      {"NONENO", FieldType::Numeric, 2},      {"TPRESULT", FieldType::Character, 1},
      {"TPINPUT", FieldType::Character, 3},   {"TPCHECK", FieldType::Character, 3},
      {"ZC_FILENO", FieldType::Character, 8}, {"ZC_FDATE", FieldType::Date, 8},
      {"ZC_MID", FieldType::Character, 14},   {"ZC_FID", FieldType::Character, 3},
  };
  return fields;
}

const std::vector<std::string>& Perbase::entryFields() {
  // CODE, SUBCOMP, USERID and the receipt and result fields are absent, so copying by this list
  // leaves them as they are. A name added here also enters filingFields().
  static const std::vector<std::string> fields = {
      "NAME",      "ID",       "SEX",      "BIRTHDATE", "COMPANY", "OWNER",   "LEVEL",
      "SPECGRP",   "CLASS",    "FENLIU",   "GRADDATE1", "COLLEGE1", "SSPEC1", "EDUC1",
      "GRADDATE2", "COLLEGE2", "SSPEC2",   "EDUC2",     "DSPEC",   "DSPEC1",  "DAGE",
      "OPROFF1",   "TOTAL1",   "OPROFF2",  "TOTAL2",    "NPROFF",  "NPROFF1", "EXCELLENT",
      "GOOD",      "PASS",     "ENGLISH",  "COMPUTER",  "NOEDUC",  "REEDUC",  "POSITION",
  };
  return fields;
}

const std::vector<std::string>& Perbase::filingFields() {
  static const std::vector<std::string> fields = [] {
    // CODE leads, then come the 35 entry fields less FENLIU, then 13 more: 1 + 34 + 13 = 48.
    std::vector<std::string> f{"CODE"};
    for (const auto& name : entryFields())
      if (name != "FENLIU") f.push_back(name);
    // This sequence differs from the physical one, for instance PGRESULT stands before DBRESULT,
    // so it must not be sorted to match structure().
    for (const char* name : {"PGRESULT", "DBRESULT", "PWNO", "PASSNO", "FAILNO", "NONENO",
                             "TPRESULT", "ZC_FILENO", "RCVDATE", "RCVTIME", "PRINTID",
                             "ZC_FDATE", "ZC_MID"})
      f.emplace_back(name);
    return f;
  }();
  return fields;
}

int Perbase::width(std::string_view field) {
  // Only the name asked for is folded, since the layout is written in capitals: "code" gives 10,
  // an unknown name 0.
  const std::string upper = text::toUpperAscii(field);
  for (const auto& declared : structure())
    if (declared.name == upper) return declared.length;
  return 0;
}

table::KeyFunction Perbase::indexStr() {
  return [](const table::Record& r) {
    // COMPANY fills its 40 bytes with blanks, so LEVEL starts at byte 41 in each key and decides
    // only between equal units.
    std::string key(r.raw("COMPANY"));
    key += r.raw("LEVEL");
    return key;
  };
}

table::KeyFunction Perbase::dbmdStr() {
  return [](const table::Record& r) {
    // The key is 2 + 3 = 5 bytes, the level deciding first.
    std::string key(r.raw("LEVEL"));
    key += r.raw("DSPEC");
    return key;
  };
}

table::KeyFunction Perbase::codeStr() {
  return [](const table::Record& r) {
    std::string_view code = r.raw("CODE");
    // Offset 6 is the seventh character: "0010021234" gives "1234". A CODE field of 6 bytes or
    // fewer yields an empty key, because substr throws when it starts past the end.
    return code.size() > 6 ? std::string(code.substr(6, 4)) : std::string();
  };
}

table::KeyFunction Perbase::printStr() {
  return [](const table::Record& r) {
    // The key is 2 + 3 + 10 = 15 bytes.
    std::string key(r.raw("LEVEL"));
    key += r.raw("SPECGRP");
    key += r.raw("CODE");
    return key;
  };
}

bool Perbase::idTaken(const table::Table& perbase, std::string_view id,
                      std::optional<std::uint32_t> except) {
  const std::string wanted = text::trim(id);
  // A blank ID must stop here, or applicants without one would count as duplicates of each other.
  if (wanted.empty() || !perbase.hasField("ID")) return false;
  // No stored ID can equal a text GBK cannot hold.
  if (!text::isGbkEncodable(wanted)) return false;
  // The matcher is made once, before the scan. Unlike Perb::idTaken, no fifteen-character form is
  // tried.
  const auto same = table::TextMatch::exact(perbase, "ID", wanted);
  return perbase
      .locate([&](const table::Record& r) { return same(r) && (!except || r.recno() != *except); })
      .has_value();
}

}  // namespace lanshan::data

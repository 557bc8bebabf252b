/*
 * Defines the layouts of the two committee tables and the lookups on them. Rows are matched by
 * CODE through text::sameIdentity; one committee may have many FIRSTGRP rows, while for POINTER
 * the first match counts. counter() builds on pointerRow(), and nothing here writes to a table.
 */
#include "data/initial_committee_tables.h"

#include "text/strings.h"

namespace lanshan::data {

using table::FieldType;

const table::Structure& InitialCommitteeTables::firstgrpStructure() {
  static const table::Structure fields = {
      {"CODE", FieldType::Character, 3},
      {"NAME", FieldType::Character, kNameWidth},
      {"SUBCODE", FieldType::Character, 3},
  };
  return fields;
}

const table::Structure& InitialCommitteeTables::pointerStructure() {
  static const table::Structure fields = {
      {"CODE", FieldType::Character, 3},
      {"NAME", FieldType::Character, kNameWidth},
      {"POINTER", FieldType::Numeric, kCounterWidth},
  };
  return fields;
}

// Blanks around the code are ignored, and the size test comes first so that c[0] exists. "47" and
// "412" pass; "4", "4123" and "512" fail.
bool InitialCommitteeTables::isCommitteeCode(std::string_view code) {
  const std::string c = text::trim(code);
  return (c.size() == 2 || c.size() == 3) && c[0] == '4' && text::isAllDigits(c);
}

std::vector<std::string> InitialCommitteeTables::members(const table::Table& firstgrp,
                                                         std::string_view code) {
  // Stays empty for a committee without rows; repeated subcodes are kept.
  std::vector<std::string> subcodes;
  firstgrp.forEach([&](const table::Record& r) {
    if (text::sameIdentity(r.text("CODE"), code)) subcodes.push_back(text::trim(r.text("SUBCODE")));
  });
  return subcodes;
}

std::optional<std::uint32_t> InitialCommitteeTables::pointerRow(const table::Table& pointer,
                                                                std::string_view code) {
  return pointer.locate(
      [&](const table::Record& r) { return text::sameIdentity(r.text("CODE"), code); });
}

std::optional<int> InitialCommitteeTables::counter(const table::Table& pointer,
                                                   std::string_view code) {
  auto row = pointerRow(pointer, code);
  // Keeps a committee without a row distinct from one whose counter is 0.
  if (!row) return std::nullopt;
  return static_cast<int>(pointer.read(*row).number("POINTER"));
}

}  // namespace lanshan::data

/*
 * Finds names for stored codes, either from rows copied by load or by walking a table once per
 * question. The prefix rule sits in one helper shared by nameOf and lookup, so both choose the
 * same row for the same table contents. A committee code is first sorted by its leading "4", which
 * decides the table and whether the match is by prefix or exact.
 */
#include "data/code_names.h"

#include "text/strings.h"

namespace lanshan::data {

namespace {
bool matches(std::string_view rowCode, std::string_view stored) {
  // Empty text is the beginning of every code, so without this test a blank field would take the
  // first row's name. A stored "2" does match a row "201".
  return !stored.empty() && text::prefixEquals(rowCode, stored);
}
}  // namespace

CodeNames CodeNames::load(const table::Table& codeTable) {
  CodeNames names;
  codeTable.forEach([&](const table::Record& r) {
    names.rows_.emplace_back(r.text("CODE"), r.text("NAME"));
  });
  return names;
}

std::string CodeNames::nameOf(std::string_view storedCode) const {
  const std::string stored = text::trim(storedCode);
  for (const auto& [code, name] : rows_)
    if (matches(code, stored)) return name;
  return {};
}

std::string CodeNames::exactNameOf(std::string_view storedCode) const {
  for (const auto& [code, name] : rows_)
    if (text::sameIdentity(code, storedCode)) return name;
  return {};
}

std::string CodeNames::lookup(const table::Table& codeTable, std::string_view storedCode) {
  const std::string stored = text::trim(storedCode);
  std::string found;
  if (stored.empty()) return found;
  // Returning true goes on to the next record and false ends the walk, so the first match is kept.
  codeTable.forEachWhile([&](const table::Record& r) {
    if (!matches(r.text("CODE"), stored)) return true;
    found = r.text("NAME");
    return false;
  });
  return found;
}

std::string CodeNames::committee(const table::Table& specgrp,
                                 const table::Table* initialCommittees,
                                 std::string_view storedCode) {
  const std::string stored = text::trim(storedCode);
  if (!text::prefixEquals(stored, "4") || stored.empty()) return lookup(specgrp, stored);
  std::string found;
  // Without that table a "4" code stays nameless; it is not tried in SPECGRP instead.
  if (!initialCommittees) return found;
  initialCommittees->forEachWhile([&](const table::Record& r) {
    if (!text::sameIdentity(r.text("CODE"), stored)) return true;
    // This name comes back trimmed, while one from lookup keeps the text as read.
    found = text::trim(r.text("NAME"));
    return false;
  });
  return found;
}

}  // namespace lanshan::data

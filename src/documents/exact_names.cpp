/*
 * Answers code look-ups from a trimmed copy of a code table, scanning the rows in the order they
 * were loaded, so the first of several duplicates wins.
 */
#include "documents/exact_names.h"

#include "table/table.h"
#include "text/strings.h"

namespace lanshan::documents {

ExactNames::ExactNames(std::vector<std::pair<std::string, std::string>> rows) {
  for (auto& [code, name] : rows) rows_.emplace_back(text::trim(code), text::trim(name));
}

ExactNames ExactNames::load(const table::Table& t) {
  std::vector<std::pair<std::string, std::string>> rows;
  t.forEach([&](const table::Record& r) { rows.emplace_back(r.text("CODE"), r.text("NAME")); });
  return ExactNames(std::move(rows));
}

std::string ExactNames::of(std::string_view code) const {
  const std::string key = text::trim(code);
  for (const auto& [c, n] : rows_)
    if (c == key) return n;
  return {};
}

std::string ExactNames::beginningWith(std::string_view prefix) const {
  // The prefix is not trimmed. With rows 010 and 011, prefix 01 gives the name of 010; an empty
  // prefix gives the first row's name.
  for (const auto& [c, n] : rows_)
    if (c.starts_with(prefix)) return n;
  return {};
}

}  // namespace lanshan::documents

/*
 * Supplies the two halves of a printed list: chosen picks and orders the applicants, and refill
 * replaces the work table's content with the rows the caller made from them.
 */
#include "evaluation/print_work_table.h"

#include <algorithm>
#include <optional>

namespace lanshan::evaluation {

std::vector<table::Record> PrintWorkTable::chosen(const table::Table& t,
                                                  const ResultCondition& condition,
                                                  const table::KeyFunction& key) {
  const auto meets = condition.over(t);
  // The key is kept beside its record, so it is computed once per match and not at each
  // comparison.
  std::vector<std::pair<std::string, table::Record>> found;
  t.forEach([&](const table::Record& r) {
    if (meets(r)) found.emplace_back(key ? key(r) : std::string(), r);
  });
  if (key)
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<table::Record> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

ListFill PrintWorkTable::refill(const platform::Places& places,
                                const data::FolderSettings& folders,
                                const data::CatalogueTable& file, const std::vector<Row>& rows) {
  // Returns before the open, so an empty selection leaves the previous content in place.
  if (rows.empty()) return {};
  std::optional<table::Table> t;
  try {
    t.emplace(data::TableCatalogue::open(places, folders, file, table::Access::Exclusive));
  } catch (const table::TableError& e) {
    // A held table is reported and a missing one created; any other error goes on to the caller.
    if (e.kind() == table::ErrorKind::Locked) return {ListFill::Kind::Busy, 0};
    if (e.kind() != table::ErrorKind::NotFound) throw;
    t.emplace(data::TableCatalogue::create(places, folders, file));
  }
  // Emptying comes before the first append, so rows of an earlier print cannot mix with these.
  t->zap();
  for (const Row& row : rows) {
    auto r = t->blank();
    for (const auto& [field, value] : row) r.setText(field, value);
    t->append(r);
  }
  return {ListFill::Kind::Filled, static_cast<std::uint32_t>(rows.size())};
}

}  // namespace lanshan::evaluation

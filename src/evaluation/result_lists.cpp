#include "evaluation/result_lists.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "evaluation/bag_number.h"
#include "evaluation/object_list_specialty.h"
#include "evaluation/ps_ballot.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

using Row = std::vector<std::pair<const char*, std::string>>;

// The applicants that meet the condition, read in one pass; in the order
// DBMDSTR when a key is given (ties in record order).
std::vector<table::Record> applicants(const table::Table& t, const ResultCondition& condition,
                                      const table::KeyFunction& key) {
  const auto meets = condition.over(t);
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

// Empties the work table and appends the rows, holding it exclusively.
ListFill refill(const platform::Places& places, const data::FolderSettings& folders,
                const data::CatalogueTable& file, const std::vector<Row>& rows) {
  std::optional<table::Table> t;
  try {
    t.emplace(data::TableCatalogue::open(places, folders, file, table::Access::Exclusive));
  } catch (const table::TableError& e) {
    if (e.kind() == table::ErrorKind::Locked) return {ListFill::Kind::Busy, 0};
    // A work table holds nothing to keep: one that an older installation
    // lacks is made anew.
    if (e.kind() != table::ErrorKind::NotFound) throw;
    t.emplace(data::TableCatalogue::create(places, folders, file));
  }
  t->zap();
  for (const Row& row : rows) {
    auto r = t->blank();
    for (const auto& [field, value] : row) r.setText(field, value);
    t->append(r);
  }
  return {ListFill::Kind::Filled, static_cast<std::uint32_t>(rows.size())};
}

}  // namespace

ResultLists::ResultLists(const platform::Places& places, const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::filesystem::path ResultLists::objectListPath() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kDbmd);
}

std::filesystem::path ResultLists::ballotPath() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kPgpy);
}

std::filesystem::path ResultLists::voteBallotPath() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kPs);
}

std::string ResultLists::busyMessage(const std::string& file) {
  return "打印工作表" + file + "正由其他用户使用，请稍后再打印！";
}

ListFill ResultLists::fillObjectList(const ResultCondition& condition) const {
  const auto found =
      applicants(data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase),
                 condition, data::Perbase::dbmdStr());
  if (found.empty()) return {};
  std::vector<std::pair<std::string, std::string>> specialties;
  data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpefield)
      .forEach([&](const table::Record& r) {
        specialties.emplace_back(text::trim(r.text("CODE")), text::trimRight(r.text("NAME")));
      });
  const ObjectListSpecialty::Lookup lookup =
      [&](std::string_view code) -> std::optional<std::string> {
    for (const auto& [c, name] : specialties)
      if (c == code) return name;
    return std::nullopt;
  };
  std::vector<Row> rows;
  for (const table::Record& a : found) {
    const std::string dspec = text::trim(a.text("DSPEC"));
    const std::string dspec1 = text::trimRight(a.text("DSPEC1"));
    const std::string nproff = text::trim(a.text("NPROFF"));
    rows.push_back({{"CODE", a.text("CODE")},
                    {"COMPANY", a.text("COMPANY")},
                    {"NAME", a.text("NAME")},
                    {"DSPECTMP", dspec},
                    {"DSPEC1", ObjectListSpecialty::text({dspec, dspec1, nproff}, lookup)},
                    {"NPROFF", nproff}});
  }
  return refill(places_, folders_, data::TableCatalogue::kDbmd, rows);
}

ListFill ResultLists::fillBallot(const ResultCondition& condition) const {
  const auto found = applicants(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition, {});
  if (found.empty()) return {};
  std::vector<Row> rows;
  for (const table::Record& a : found)
    rows.push_back({{"BAGNO", bagNumber(a.raw("CODE"))}, {"NAME", a.text("NAME")}});
  return refill(places_, folders_, data::TableCatalogue::kPgpy, rows);
}

ListFill ResultLists::fillVoteBallot(const ResultCondition& condition) const {
  const auto found = applicants(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition, {});
  if (found.empty()) return {};
  std::vector<Row> rows;
  rows.reserve(found.size());
  for (const table::Record& a : found) rows.push_back(PsBallot::row(a));
  return refill(places_, folders_, data::TableCatalogue::kPs, rows);
}

}  // namespace lanshan::evaluation

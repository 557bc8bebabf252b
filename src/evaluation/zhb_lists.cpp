/*
 * Fills the two work tables in the same steps: choose the matching PERBASE records, stop if there
 * are none, load the code names, turn each record into a row and hand the rows to
 * PrintWorkTable::refill. The two fills differ in the ordering, the row layout and the target
 * table.
 */
#include "evaluation/zhb_lists.h"

#include <vector>

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "evaluation/print_work_table.h"
#include "evaluation/zhb_code_names.h"
#include "evaluation/zhb_row.h"

namespace lanshan::evaluation {
namespace {

// An empty key function means no sorting key, which leaves the records in record order.
table::KeyFunction orderOf(ResultDialogMode::Mode mode) {
  if (mode == ResultDialogMode::Mode::Ps) return data::Perbase::dbmdStr();
  if (mode == ResultDialogMode::Mode::Psb) return data::Perbase::codeStr();
  return {};
}

}  // namespace

// Both arguments are kept as references and must outlive this object.
ZhbLists::ZhbLists(const platform::Places& places, const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::filesystem::path ZhbLists::tablesPath() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kZhbPs);
}

std::filesystem::path ZhbLists::passedPath() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kZcPs);
}

ListFill ZhbLists::fillTables(ResultDialogMode::Mode mode, const ResultCondition& condition) const {
  const auto found = PrintWorkTable::chosen(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition,
      orderOf(mode));
  // Returning here skips the code tables as well, so an unreadable one raises no error when nobody
  // matches.
  if (found.empty()) return {};
  const auto names = ZhbCodeNames::load(places_, folders_);
  std::vector<PrintWorkTable::Row> rows;
  rows.reserve(found.size());
  // All rows are built before refill() is called. An exception while loading names or building
  // rows therefore leaves the previous work table as it was.
  for (const auto& a : found) rows.push_back(ZhbRow::of(a, names, ZhbTable::Comprehensive));
  return PrintWorkTable::refill(places_, folders_, data::TableCatalogue::kZhbPs, rows);
}

ListFill ZhbLists::fillPassed(const ResultCondition& condition) const {
  // No key function is passed, so the dialog's mode plays no part in this list.
  const auto found = PrintWorkTable::chosen(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition);
  if (found.empty()) return {};
  const auto names = ZhbCodeNames::load(places_, folders_);
  std::vector<PrintWorkTable::Row> rows;
  rows.reserve(found.size());
  for (const auto& a : found) rows.push_back(ZhbRow::of(a, names, ZhbTable::Passed));
  return PrintWorkTable::refill(places_, folders_, data::TableCatalogue::kZcPs, rows);
}

}  // namespace lanshan::evaluation

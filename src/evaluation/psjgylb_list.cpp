/*
 * Fills the overview's work table in three steps: PrintWorkTable picks the matching applicants,
 * rowOf words each one, and PrintWorkTable writes the rows.
 */
#include "evaluation/psjgylb_list.h"

#include <vector>

#include "data/table_catalogue.h"
#include "evaluation/result_wording.h"
#include "text/strings.h"

namespace lanshan::evaluation {

PsjgylbList::PsjgylbList(const platform::Places& places, const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::filesystem::path PsjgylbList::path() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kPsjgylb);
}

PrintWorkTable::Row PsjgylbList::rowOf(const table::Record& a) {
  const ResultWording verdict = ResultWording::printedVerdict();
  // BAGNO takes the whole CODE here, unlike the ballot row, which shortens it with bagNumber.
  return {{"BAGNO", a.text("CODE")},
          {"NAME", a.text("NAME")},
          {"COMPANY", a.text("COMPANY")},
          {"PGRESULT", verdict.words(a.text("PGRESULT"))},
          {"DBRESULT", ResultWording::ballotTest().words(a.text("DBRESULT"))},
          {"TPRESULT", verdict.words(a.text("TPRESULT"))}};
}

ListFill PsjgylbList::fill(const ResultCondition& condition) const {
  // No sort key is passed, which keeps record order. PERBASE is opened as a temporary that ends
  // with this statement, before the work table is opened.
  const auto found = PrintWorkTable::chosen(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition);
  std::vector<PrintWorkTable::Row> rows;
  rows.reserve(found.size());
  for (const auto& a : found) rows.push_back(rowOf(a));
  return PrintWorkTable::refill(places_, folders_, data::TableCatalogue::kPsjgylb, rows);
}

}  // namespace lanshan::evaluation

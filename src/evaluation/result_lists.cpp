/*
 * Selects applicants from PERBASE.DBF and turns them into rows of a print work table. The three
 * fills take the same path: PrintWorkTable::chosen() gives the matching records, each becomes one
 * Row, and PrintWorkTable::refill() writes them all and returns the outcome. All rows are built in
 * memory before refill() is called, so an error while reading the sources leaves the work table as
 * it was. The path functions name the same catalogue tables that the fills write, so a caller can
 * open the result afterwards.
 */
#include "evaluation/result_lists.h"

#include <optional>
#include <vector>

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "evaluation/bag_number.h"
#include "evaluation/object_list_specialty.h"
#include "evaluation/ps_ballot.h"
#include "evaluation/print_work_table.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::evaluation {
using Row = PrintWorkTable::Row;

// Both arguments are kept as references, so they must outlive this object.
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
  const auto found = PrintWorkTable::chosen(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition,
      data::Perbase::dbmdStr());
  // A default ListFill means Nobody with 0 rows, so the caller shows its message and the rows of
  // an earlier print stay in the work table.
  if (found.empty()) return {};
  // Keeps file order, so when a code occurs twice the lookup below returns the name of the first.
  // Codes are trimmed on both sides because the lookup compares them whole.
  std::vector<std::pair<std::string, std::string>> specialties;
  data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpefield)
      .forEach([&](const table::Record& r) {
        specialties.emplace_back(text::trim(r.text("CODE")), text::trimRight(r.text("NAME")));
      });
  // Refers to specialties by reference, so it may be used only inside this function; a code not
  // found gives nullopt, not an empty name.
  const ObjectListSpecialty::Lookup lookup =
      [&](std::string_view code) -> std::optional<std::string> {
    for (const auto& [c, name] : specialties)
      if (c == code) return name;
    return std::nullopt;
  };
  std::vector<Row> rows;
  for (const table::Record& a : found) {
    // The trimmed values are used twice: DSPECTMP and NPROFF take them as they are, while DSPEC1
    // gets the text composed from all three.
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
  return PrintWorkTable::refill(places_, folders_, data::TableCatalogue::kDbmd, rows);
}

ListFill ResultLists::fillBallot(const ResultCondition& condition) const {
  // No order is passed here, unlike in fillObjectList(), so the rows follow the records of
  // PERBASE.DBF.
  const auto found = PrintWorkTable::chosen(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition);
  if (found.empty()) return {};
  std::vector<Row> rows;
  for (const table::Record& a : found)
    rows.push_back({{"BAGNO", bagNumber(a.raw("CODE"))}, {"NAME", a.text("NAME")}});
  return PrintWorkTable::refill(places_, folders_, data::TableCatalogue::kPgpy, rows);
}

ListFill ResultLists::fillVoteBallot(const ResultCondition& condition) const {
  const auto found = PrintWorkTable::chosen(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase), condition);
  if (found.empty()) return {};
  std::vector<Row> rows;
  rows.reserve(found.size());
  // The columns of PS.DBF are decided in PsBallot::row(); this loop only keeps one row per
  // applicant.
  for (const table::Record& a : found) rows.push_back(PsBallot::row(a));
  return PrintWorkTable::refill(places_, folders_, data::TableCatalogue::kPs, rows);
}

}  // namespace lanshan::evaluation

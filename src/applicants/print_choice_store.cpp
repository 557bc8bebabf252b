/*
 * Prepares the tables that the print forms read, from a list of candidates and the positions
 * chosen in it. applicants() and recognised() make such lists; fillApplicantList() then copies the
 * chosen applicants into an emptied work table, while cutRecognised() removes the rows not chosen
 * from the degree table and writes a sorted copy. Positions count within the whole list, so the
 * caller must pass back the same candidates it was given. Both operations report Stale when the
 * table no longer matches the list and Busy when exclusive access is refused.
 */
#include "applicants/print_choice_store.h"

#include <optional>
#include <set>

#include "applicants/applicant_print_row.h"
#include "applicants/print_code_names.h"
#include "data/perbase.h"
#include "data/print_tables.h"
#include "data/table_catalogue.h"
#include "table/failures.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

using Kind = PrintChoiceStore::Outcome::Kind;

// The table opened for exclusive use; nullopt while another handle has it.
std::optional<table::Table> openExclusive(const std::filesystem::path& file) {
  try {
    return data::TableCatalogue::openFile(file, table::Access::Exclusive);
  } catch (const table::TableError& e) {
    // Only a lock becomes an empty result; any other table error goes on to the caller.
    if (e.kind() == table::ErrorKind::Locked) return std::nullopt;
    throw;
  }
}

// A record number alone proves nothing after a pack, so the record must exist, be live and still
// carry the candidate's ID.
bool holds(const table::Table& t, const PrintCandidate& c) {
  if (c.recno < 1 || c.recno > t.recordCount()) return false;
  const table::Record r = t.read(c.recno);
  return !r.deleted() && text::sameIdentity(r.text("ID"), c.id);
}

std::vector<PrintCandidate> candidates(const table::Table& t,
                                       const std::vector<std::uint32_t>& recnos) {
  std::vector<PrintCandidate> out;
  out.reserve(recnos.size());
  for (std::uint32_t recno : recnos) {
    const table::Record r = t.read(recno);
    const std::string id = r.text("ID");
    out.push_back({recno, text::trim(id), PrintChoiceStore::rowText(id, r.text("NAME"))});
  }
  return out;
}

}  // namespace

std::filesystem::path PrintChoiceStore::print(std::string_view file) const {
  return data::TableCatalogue::path(places_, folders_, data::TableFolder::Print, file);
}

std::filesystem::path PrintChoiceStore::perbase() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kPerbase);
}

table::Table PrintChoiceStore::openWorkTable(const Outcome& outcome) {
  return data::TableCatalogue::openFile(outcome.workTable);
}

std::string PrintChoiceStore::rowText(std::string_view id, std::string_view name) {
  return text::padToWidth(id, 18) + "  " + text::padToWidth(name, 8);
}

std::vector<PrintCandidate> PrintChoiceStore::applicants(const data::ApplicantCondition& condition,
                                                         bool byUnit) const {
  const auto t = data::TableCatalogue::openFile(perbase());
  // The same condition applies either way; byUnit only decides the key the rows are ordered by.
  const auto key = byUnit ? data::Perbase::indexStr() : data::Perbase::dbmdStr();
  return candidates(t, t.order(key, condition.over(t)));
}

std::vector<PrintCandidate> PrintChoiceStore::recognised() const {
  const auto t = data::TableCatalogue::openFile(print(data::TableCatalogue::kDegree.file));
  return candidates(t, t.select());
}

PrintChoiceStore::Outcome PrintChoiceStore::fillApplicantList(
    const std::vector<PrintCandidate>& candidates, const std::vector<std::size_t>& chosen) const {
  Outcome out;
  out.workTable = print(data::TableCatalogue::kPerbase0.file);
  std::vector<ApplicantPrintRow::Values> rows;
  {
    // All rows are built before the work table is opened, so a stale choice leaves the previous
    // work table as it was. The block also closes the applicant table before exclusive access to
    // the work table is sought.
    const PrintCodeNames names = PrintCodeNames::load(places_, folders_);
    const auto applicants = data::TableCatalogue::openFile(perbase());
    for (std::size_t position : chosen) {
      if (position >= candidates.size() || !holds(applicants, candidates[position])) {
        out.kind = Kind::Stale;
        return out;
      }
      // The number handed over is the place in the full list, not among the chosen: positions 0
      // and 4 give 1 and 5.
      rows.push_back(ApplicantPrintRow::of(applicants.read(candidates[position].recno),
                                           static_cast<int>(position) + 1, names));
    }
  }
  auto work = openExclusive(out.workTable);
  if (!work) {
    out.kind = Kind::Busy;
    return out;
  }
  // Each filling replaces the one before, so the table holds this choice alone.
  work->zap();
  for (const auto& values : rows) {
    table::Record r = work->blank();
    for (const auto& [field, value] : values) r.setText(field, value);
    work->append(r);
  }
  out.total = work->count();
  return out;
}

PrintChoiceStore::Outcome PrintChoiceStore::cutRecognised(
    const std::vector<PrintCandidate>& candidates, const std::vector<std::size_t>& chosen) const {
  Outcome out;
  out.workTable = print(data::TableCatalogue::kDegree1.file);
  auto degree = openExclusive(print(data::TableCatalogue::kDegree.file));
  if (!degree) {
    out.kind = Kind::Busy;
    return out;
  }
  // A missing sort field has to surface here, before any row is marked or packed away.
  if (!degree->hasField("EDATE")) table::detail::failNoSuchField(degree->path(), "EDATE");
  // The table must still hold the rows listed, and nothing else: another
  // list filled meanwhile would otherwise be cut by this one's choice.
  const std::vector<std::uint32_t> live = degree->select();
  // Rows are compared one by one in the order select() gives, the same call that made the list.
  // After a cut that removed rows, the old list is longer than the table, so using it again ends
  // as Stale.
  bool same = live.size() == candidates.size();
  for (std::size_t i = 0; same && i < live.size(); ++i)
    same = live[i] == candidates[i].recno && holds(*degree, candidates[i]);
  if (!same) {
    out.kind = Kind::Stale;
    return out;
  }
  // As a set, the choice may come in any order or with repeats. Of four candidates with 0 and 2
  // chosen, those at 1 and 3 are cut; an empty choice cuts them all.
  const std::set<std::size_t> kept(chosen.begin(), chosen.end());
  std::vector<std::uint32_t> cut;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (!kept.count(i)) cut.push_back(candidates[i].recno);
  // Every mark is taken back when the cut cannot be made whole.
  std::size_t marked = 0;
  try {
    // The counter moves on only after a mark has succeeded. If the third one throws, marked is 2
    // and exactly the first two are taken back.
    for (; marked < cut.size(); ++marked) degree->setDeleted(cut[marked], true);
    degree->pack();
  } catch (const table::TableError&) {
    for (std::size_t i = 0; i < marked; ++i) degree->setDeleted(cut[i], false);
    throw;
  }
  // The sorted copy is made after the pack, so it holds only the kept rows, ordered by the raw
  // EDATE text.
  out.total = degree->sortTo(out.workTable,
                             [](const table::Record& r) { return std::string(r.raw("EDATE")); });
  return out;
}

}  // namespace lanshan::applicants

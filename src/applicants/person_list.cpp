/*
 * Lists applicants from the table and deletes one of them, opening the table afresh for each call
 * and holding no handle between calls. Because a listed record number can go out of date in the
 * meantime, current() and remove() both put the row through stillListed() first.
 */
#include "applicants/person_list.h"

#include <optional>

#include "data/perbase.h"
#include "data/photo_library.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// The range test comes first, since a pack may have left the table shorter than the row's record
// number. The ID is compared next, because after a pack the same number can belong to someone
// else. Only the Delete mode also refuses an applicant who has since been numbered.
bool stillListed(const table::Table& perbase, const PersonRow& row, const ApplicantMode& mode) {
  if (row.recno < 1 || row.recno > perbase.recordCount()) return false;
  const table::Record r = perbase.read(row.recno);
  if (r.deleted() || !text::sameIdentity(r.text("ID"), row.id)) return false;
  return mode.kind() != ApplicantMode::Word::Delete || !data::ApplicantCondition::numbered(r);
}

}  // namespace

std::filesystem::path PersonList::perbase() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kPerbase);
}

std::string PersonList::rowText(std::string_view id, std::string_view name, bool photo) {
  return text::padToWidth(id, 18) + "  " + text::padToWidth(name, 8) + "  " +
         (photo ? kHasPhoto : kNoPhoto);
}

std::vector<PersonRow> PersonList::rows(const data::ApplicantCondition& condition) const {
  std::vector<PersonRow> out;
  const auto table = data::TableCatalogue::openFile(perbase());
  data::PhotoLibrary photos(places_, folders_);
  for (std::uint32_t recno : table.order(data::Perbase::indexStr(), condition.over(table))) {
    const table::Record r = table.read(recno);
    const std::string id = r.text("ID");
    const std::string name = r.text("NAME");
    const bool photo = photos.exists(id, name);
    // The text is built from the ID as stored, while the trimmed ID is kept for later comparison.
    out.push_back({recno, text::trim(id), rowText(id, name, photo)});
  }
  return out;
}

bool PersonList::current(const PersonRow& row, const ApplicantMode& mode) const {
  return stillListed(data::TableCatalogue::openFile(perbase()), row, mode);
}

PersonList::Removal PersonList::remove(const PersonRow& row, const ApplicantMode& mode) const {
  std::optional<table::Table> opened;
  try {
    opened.emplace(data::TableCatalogue::openFile(perbase(), table::Access::Exclusive));
  } catch (const table::TableError& e) {
    if (e.kind() == table::ErrorKind::Locked) return Removal::Busy;
    throw;
  }
  table::Table& table = *opened;
  // Checked under exclusive access, so no other handle can change the record between this test and
  // the deletion mark.
  if (!stillListed(table, row, mode)) return Removal::Gone;
  table.setDeleted(row.recno, true);
  try {
    table.pack();
  } catch (const table::TableError&) {
    table.setDeleted(row.recno, false);
    throw;
  }
  return Removal::Removed;
}

}  // namespace lanshan::applicants

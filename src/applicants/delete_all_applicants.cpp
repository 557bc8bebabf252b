/*
 * Empties the applicant table and then sets the counters in the pointer table back to zero. The
 * order matters: if the applicant table is in use, the function leaves before any counter has
 * changed.
 */
#include "applicants/delete_all_applicants.h"

#include <optional>
#include <vector>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "table/table.h"

namespace lanshan::applicants {

DeleteAllOutcome deleteAllApplicants(const platform::Places& places,
                                     const data::FolderSettings& folders) {
  using data::TableCatalogue;
  // Under the lock, so that no receipt numbers an applicant between the
  // emptying and the counters' reset.
  data::InstallationLock lock(data::InstallationLock::fileFor(places, folders),
                              "删除所有申报评审人员数据");
  // Held in an optional so that it can be opened inside the try block and still be used after it.
  std::optional<table::Table> perbase;
  try {
    perbase.emplace(TableCatalogue::open(places, folders, TableCatalogue::kPerbase,
                                   table::Access::Exclusive));
  } catch (const table::TableError& e) {
    // Only a locked table becomes an ordinary outcome; other table errors go on to the caller.
    if (e.kind() == table::ErrorKind::Locked) return DeleteAllOutcome::TableInUse;
    throw;
  }
  perbase->zap();
  perbase->close();

  auto pointer = TableCatalogue::open(places, folders, TableCatalogue::kPointer);
  std::vector<table::Record> rows;
  pointer.forEach([&](const table::Record& r) {
    // Rows already at zero are left out, so only changed rows are written, together and after the
    // pass has ended.
    if (r.number("POINTER") == 0) return;
    table::Record row = r;
    row.setNumber("POINTER", 0);
    rows.push_back(std::move(row));
  });
  pointer.writeMany(rows);
  return DeleteAllOutcome::Deleted;
}

}  // namespace lanshan::applicants

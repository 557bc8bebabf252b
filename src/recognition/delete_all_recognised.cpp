/*
 * Empties the register of recognised persons under exclusive access, reporting a lock as an
 * outcome and letting other table errors through.
 */
#include "recognition/delete_all_recognised.h"

#include <optional>

#include "data/table_catalogue.h"
#include "table/error.h"
#include "table/table.h"

namespace lanshan::recognition {

DeleteAllRecognisedOutcome deleteAllRecognised(const platform::Places& places,
                                               const data::FolderSettings& folders) {
  using data::TableCatalogue;
  std::optional<table::Table> perb;
  try {
    perb.emplace(
        TableCatalogue::open(places, folders, TableCatalogue::kPerb, table::Access::Exclusive));
  } catch (const table::TableError& e) {
    if (e.kind() == table::ErrorKind::Locked) return DeleteAllRecognisedOutcome::TableInUse;
    throw;
  }
  // Reached only with the exclusive open achieved, so no other user has the table open while its
  // records are removed.
  perb->zap();
  return DeleteAllRecognisedOutcome::Deleted;
}

}  // namespace lanshan::recognition

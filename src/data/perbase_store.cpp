/*
 * Fetches one applicant by record number, remembering only the table's path between calls.
 */
#include "data/perbase_store.h"

#include "data/table_catalogue.h"
#include "table/table.h"

namespace lanshan::data {

PerbaseStore::PerbaseStore(const platform::Places& places, const FolderSettings& folders)
    : path_(TableCatalogue::path(places, folders, TableCatalogue::kPerbase)) {}

std::optional<table::Record> PerbaseStore::live(std::uint32_t recno) const {
  const auto table = TableCatalogue::openFile(path_);
  // Record numbers start at 1, and the range is checked against the count of the table just
  // opened.
  if (recno < 1 || recno > table.recordCount()) return std::nullopt;
  auto record = table.read(recno);
  if (record.deleted()) return std::nullopt;
  return record;
}

}  // namespace lanshan::data

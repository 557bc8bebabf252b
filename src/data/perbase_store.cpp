#include "data/perbase_store.h"

#include "data/perbase.h"
#include "data/table_paths.h"
#include "table/table.h"

namespace lanshan::data {

PerbaseStore::PerbaseStore(const platform::Places& places, const FolderSettings& folders)
    : path_(TablePaths::dbf(places, folders, Perbase::kFileName)) {}

std::optional<table::Record> PerbaseStore::live(std::uint32_t recno) const {
  const auto table = table::Table::open(path_);
  if (recno < 1 || recno > table.recordCount()) return std::nullopt;
  auto record = table.read(recno);
  if (record.deleted()) return std::nullopt;
  return record;
}

}  // namespace lanshan::data

#pragma once
// Tables rewritten whole and put in place together. Each new table is
// written beside the one it replaces (".NAME.DBF.stage-<pid>-<n>"); commit()
// syncs every one of them before the first is renamed over its old file,
// and when a later rename fails the earlier ones are put back, so a failure
// leaves every table as it was. Used where two tables must change together
// (FIRSTGRP.DBF and POINTER.DBF) and where a table gets a new structure
// (a wider WORD in the user tables).
//
//   auto grp = data::TableReplacement::sameStructure(firstgrp);
//   auto ptr = data::TableReplacement::sameStructure(pointer);
//   ... grp.add(row); ptr.add(row); ...
//   data::TableReplacement::commit({&grp, &ptr});
//
// The caller keeps every other writer away meanwhile (exclusive opens, or
// the installation lock that all writers of the table take). A staged file
// left by a process that no longer runs is removed the next time the table
// is staged. Tables with memo fields are not staged here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "table/table.h"

namespace lanshan::data {

class TableReplacement {
 public:
  // A new empty table with the layout and type byte of `current`.
  static TableReplacement sameStructure(const table::Table& current);
  // A new empty table with `fields`, to replace the table at `dest`.
  static TableReplacement withStructure(const std::filesystem::path& dest,
                                        const table::Structure& fields);

  TableReplacement(TableReplacement&&) noexcept;
  TableReplacement& operator=(TableReplacement&&) = delete;
  ~TableReplacement();  // a staged table not committed is removed

  // The new table, open exclusively.
  table::Table& table() { return *staged_; }
  // Appends a record of the new table made from `from`, field by field name;
  // returns its record number.
  std::uint32_t add(const table::Record& from);

  const std::filesystem::path& destination() const { return dest_; }
  const std::filesystem::path& stagedPath() const { return stagedPath_; }

  // Puts every table in its place, in the order given, or none of them:
  // TableError (Io) naming the table that could not be replaced.
  static void commit(const std::vector<TableReplacement*>& all);

 private:
  TableReplacement(std::filesystem::path dest, std::filesystem::path staged);
  void sync();

  std::filesystem::path dest_;
  std::filesystem::path stagedPath_;
  std::optional<table::Table> staged_;
  bool committed_ = false;
};

}  // namespace lanshan::data

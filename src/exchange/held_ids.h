#pragma once
// The IDs that the live applicants of PERBASE.DBF hold, kept across the
// receipts of one audit, so that the duplicate test of each "接收" need not
// read the whole table. The table is read once; before each test (under
// the installation's lock) only the records appended since, by anyone,
// are read. A table that was replaced (a pack), that shrank, or that was
// changed without growing since it was last seen is read whole again; and
// an ID the set holds counts only when its record is read afresh and still
// holds it, so a deletion or a changed ID since never refuses a record.
// The comparison is the duplicate test's: exact, after trimming.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/table.h"

namespace lanshan::exchange {

class HeldIds {
 public:
  // Whether a live record of `perbase` holds the ID. Throws
  // table::TableError as the table's reads do.
  bool taken(const table::Table& perbase, std::string_view id);
  // The record `recno` that the caller has just appended with the ID (under
  // the same lock as the test).
  void appended(const table::Table& perbase, std::uint32_t recno, std::string_view id);

 private:
  struct FileState {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedSec = 0, modifiedNsec = 0;
    bool operator==(const FileState&) const = default;
  };
  static std::optional<FileState> stateOf(const table::Table& perbase);
  void catchUp(const table::Table& perbase);
  void readAll(const table::Table& perbase);
  void readFrom(const table::Table& perbase, std::uint32_t after);

  std::unordered_map<std::string, std::vector<std::uint32_t>> byId_;  // trimmed GBK bytes
  std::uint32_t seen_ = 0;  // records read
  std::optional<FileState> state_;  // the file as last seen; nullopt: never read
};

}  // namespace lanshan::exchange

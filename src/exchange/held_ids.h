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
//
// The set keeps a hash of each ID with its record's number, not the ID:
// every answer "taken" comes from a record read afresh, so two IDs of one
// hash can cost a read, never a wrong answer.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "table/table.h"
#include "table/text_match.h"

namespace lanshan::exchange {

class HeldIds {
 public:
  // Whether a live record of `perbase` holds the ID. `now`: the table's
  // file as it is now (its stamp, taken under the same lock as the test).
  // Best asked in the table's append turn, where the count is one read.
  // Throws table::TableError as the table's reads do.
  bool taken(const table::Table& perbase, std::string_view id,
             const std::optional<table::FileStamp>& now);
  // The record `recno` that the caller has just appended with the ID (under
  // the same lock as the test).
  void appended(const table::Table& perbase, std::uint32_t recno, std::string_view id);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t recno = 0;  // 0: empty
  };
  static std::uint64_t hashOf(std::string_view trimmedGbk);
  void add(std::uint64_t hash, std::uint32_t recno);
  std::vector<std::uint32_t> holding(std::uint64_t hash) const;
  bool heldAfresh(const table::Table& perbase, std::uint64_t hash,
                  const table::TextMatch& same) const;
  void catchUp(const table::Table& perbase, const std::optional<table::FileStamp>& now);
  void readAll(const table::Table& perbase, const std::optional<table::FileStamp>& now);
  void readFrom(const table::Table& perbase, std::uint32_t after);

  std::vector<Slot> slots_;  // open addressing, a power of two long
  std::size_t used_ = 0;
  std::uint32_t seen_ = 0;  // records read
  std::optional<table::FileStamp> state_;  // the file as last seen; nullopt: never read
};

}  // namespace lanshan::exchange

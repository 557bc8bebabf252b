#pragma once
// The work files that a new table and its memo file are written to beside
// their destination before they are renamed into place: ".T.DBF.new-<pid>-
// <n>-<stamp>". Each is held with an exclusive flock by the process writing
// it for as long as it writes, so that a work file whose lock can be had
// belongs to a process that has ended.
#include <filesystem>
#include <optional>
#include <vector>

#include "table/pair_mark.h"

namespace lanshan::table::detail {

// Makes a new work file for `dest`, opened read-write and locked; its path
// in *path.
int createWorkFile(const std::filesystem::path& dest, std::filesystem::path* path);

// What lies beside a table, from one reading of its folder: the intent of
// a replacement (empty when none), and the work files of the table and of
// its .FPT and .DBT.
struct Beside {
  std::filesystem::path intent;
  std::vector<std::filesystem::path> work;
};
Beside lookBeside(const std::filesystem::path& table);
// Removes those of `work` whose processes have ended.
void removeAbandoned(const std::vector<std::filesystem::path>& work);

// Removes the work files left beside `table` (for the table itself and its
// .FPT and .DBT) by processes that have ended, once a replacement they left
// half done is finished.
void removeLeftovers(const std::filesystem::path& table);


// A replacement that ended between its two renames leaves the new memo
// file beside the old table, and the new table, whole and synced, in a
// work file of an ended process. Puts that work file in the table's place
// when its mark is `memoMark`; true when it did.
bool completeInterruptedReplace(const std::filesystem::path& table, const PairMark& memoMark);

// Hands the folder's entries (renames, removals) to the disk.
void syncFolder(const std::filesystem::path& file);

}  // namespace lanshan::table::detail

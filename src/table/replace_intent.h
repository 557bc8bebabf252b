#pragma once
// The intent of a replacement that renames more than one file (a table and
// its memo file): ".T.DBF.intent" beside the table names each work file and
// the file it is renamed over, in the order of the renames. It is written
// and synced before the first rename and removed after the last, and held
// with an exclusive flock while its process works. A process that dies
// between the renames leaves it behind, and the next open of the table
// rolls the replacement forward: whatever the old pair carried (a pair
// written by another program has no pair mark), the table is never read
// beside a memo file that is not its own.
#include <filesystem>
#include <utility>
#include <vector>

namespace lanshan::table::detail {

class ReplaceIntent {
 public:
  using Rename = std::pair<std::filesystem::path, std::filesystem::path>;  // work file, destination

  // Writes and syncs the intent beside `table` (the destination of the last
  // rename). Every path lies in the table's folder.
  ReplaceIntent(const std::filesystem::path& table, const std::vector<Rename>& renames);
  ~ReplaceIntent();  // lets go of it; an intent not removed stays for the next open
  ReplaceIntent(const ReplaceIntent&) = delete;
  ReplaceIntent& operator=(const ReplaceIntent&) = delete;

  // Every rename is done (or none was): the intent goes.
  void remove();

  // Finishes a replacement whose process ended before it removed its
  // intent: renames each work file it names that is still there over its
  // destination, then removes the intent. An intent held by a live process,
  // or naming anything but work files of the table and its memo files, is
  // left alone. True when one was rolled forward.
  static bool rollForward(const std::filesystem::path& table);
  // The same, with the intent found already (lookBeside).
  static bool rollForwardFound(const std::filesystem::path& intent,
                               const std::filesystem::path& table);

 private:
  static std::filesystem::path intentPath(const std::filesystem::path& table);

  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace lanshan::table::detail

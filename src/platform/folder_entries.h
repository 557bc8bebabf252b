#pragma once
// The entries of one folder with the kind of each, as the folder's own
// listing gives it: no look at each entry, except where the filesystem
// does not tell the kind in its listing. The kind is the entry's own: a
// symbolic link is a link, never what it leads to.
#include <filesystem>
#include <functional>
#include <string_view>

namespace lanshan::platform {

struct FolderEntries {
  enum class Kind { Regular, Folder, Link, Other, Unknown };

  // Calls each entry's name and kind, "." and ".." left out; false when the
  // folder cannot be read to its end.
  static bool each(const std::filesystem::path& folder,
                   const std::function<void(std::string_view, Kind)>& entry);
};

}  // namespace lanshan::platform

#pragma once
// The kernel's report of changes to one folder (inotify): every change
// made to its entries (made, removed, renamed) or to the folder itself
// (its permissions and owner, its removal or renaming) or to its parent's
// permissions is queued before the call that made it returns. The folder's
// own permissions are heard from its parent: a watch of a folder's own
// attributes would have the kernel mark every entry of a large folder each
// time it begins.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace lanshan::data {

class FolderWatch {
 public:
  // nullopt when the folder cannot be watched (or is not on a local disk,
  // where the kernel does not hear of another computer's changes).
  static std::optional<FolderWatch> of(const std::filesystem::path& folder);
  FolderWatch(FolderWatch&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)),
        parent_(other.parent_),
        name_(std::move(other.name_)),
        changed_(other.changed_) {}
  FolderWatch& operator=(FolderWatch&& other) noexcept;
  ~FolderWatch();
  // Whether anything changed (or the watch was lost) since it began.
  bool changed();

 private:
  explicit FolderWatch(int fd) : fd_(fd) {}
  // Whether the event read says the folder may have changed.
  bool concerns(int wd, std::uint32_t mask, const char* name) const;

  int fd_ = -1;
  int parent_ = -1;   // the watch of the parent's entries, -1 when none
  std::string name_;  // the folder's name in its parent
  bool changed_ = false;
};

}  // namespace lanshan::data

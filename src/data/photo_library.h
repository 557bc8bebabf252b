#pragma once
// The photo library folder (p_path) as one operation sees it: the person
// list, an upload or a receipt audit looks up many photos, and the folder
// is listed once for all of them, whatever the case of the names in it.
// A name not found is looked for again only then: when the folder has
// changed since the listing, it is listed again; when its time of change
// is the listing's, the name is looked for alone, unless that time lies
// well before the listing began (a file made since would have moved it on,
// whatever the granularity of the folder's times). On a local disk the
// folder is watched from just before its listing: while the kernel reports
// no change to it, a name not listed is not there, and no look is needed. Each answer is the one
// PhotoLookup::find gives; where a symbolic link, or two names that differ
// only in case, make the answer depend on more than the listing, the photo
// is looked up alone, as PhotoLookup::find does.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "data/login_state.h"
#include "data/photo_lookup.h"
#include "platform/places.h"

namespace lanshan::data {

// The kernel's report of changes to one folder (inotify): every change
// made to its entries is queued before the call that made it returns.
class FolderWatch {
 public:
  // nullopt when the folder cannot be watched.
  static std::optional<FolderWatch> of(const std::filesystem::path& folder);
  FolderWatch(FolderWatch&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), changed_(other.changed_) {}
  FolderWatch& operator=(FolderWatch&& other) noexcept;
  ~FolderWatch();
  // Whether anything changed (or the watch was lost) since it began.
  bool changed();

 private:
  explicit FolderWatch(int fd) : fd_(fd) {}
  int fd_ = -1;
  bool changed_ = false;
};

class PhotoLibrary {
 public:
  PhotoLibrary(const platform::Places& places, const FolderSettings& folders);

  Photo find(std::string_view id, std::string_view name);

 private:
  struct Entry {
    std::string name;      // as stored
    int sameName = 0;      // entries whose names differ only in case
    bool plain = false;    // neither a link nor of an unknown kind
    bool regular = false;  // a regular file
  };

  void list();
  bool changedSinceListing();
  std::optional<Photo> fromListing(const std::string& fileName, bool unchanged) const;

  const platform::Places& places_;
  const FolderSettings& folders_;
  // The folder as PhotoLookup::find reaches it; nullopt when it refuses the
  // folder itself, and then every photo is looked up alone.
  std::optional<std::filesystem::path> folder_;
  std::unordered_map<std::string, Entry> byUpperName_;
  std::optional<std::filesystem::file_time_type> listedAt_;  // nullopt: no folder
  bool settled_ = false;  // listedAt_ lies well before the listing began
  std::optional<FolderWatch> watch_;  // a local folder, watched since before the listing
};

}  // namespace lanshan::data

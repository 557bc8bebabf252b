#pragma once
// The photo library folder (p_path) as one operation sees it: the person
// list, an upload or a receipt audit looks up many photos, and the folder
// is listed once for all of them, whatever the case of the names in it.
// A name not found is looked for again only then: when the folder has
// changed since the listing, it is listed again; when its time of change
// is the listing's, the name is looked for alone, unless that time lies
// well before the listing began (a file made since would have moved it on,
// whatever the granularity of the folder's times). Each answer is the one
// PhotoLookup::find gives; where a symbolic link, or two names that differ
// only in case, make the answer depend on more than the listing, the photo
// is looked up alone, as PhotoLookup::find does.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/login_state.h"
#include "data/photo_lookup.h"
#include "platform/places.h"

namespace lanshan::data {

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
  bool changedSinceListing() const;
  std::optional<Photo> fromListing(const std::string& fileName, bool unchanged) const;

  const platform::Places& places_;
  const FolderSettings& folders_;
  // The folder as PhotoLookup::find reaches it; nullopt when it refuses the
  // folder itself, and then every photo is looked up alone.
  std::optional<std::filesystem::path> folder_;
  std::unordered_map<std::string, Entry> byUpperName_;
  std::optional<std::filesystem::file_time_type> listedAt_;  // nullopt: no folder
  bool settled_ = false;  // listedAt_ lies well before the listing began
};

}  // namespace lanshan::data

#pragma once
// The photo library folder (p_path) as one operation sees it: the person
// list, an upload or a receipt audit looks up many photos, and the folder
// is listed once for all of them, whatever the case of the names in it,
// each entry's kind taken from the listing itself. An answer, found or
// not, is taken from the listing only while the folder is known not to
// have changed since. On a local disk the folder is watched from just
// before its listing: while the kernel reports no change to it, the
// listing is the folder. Elsewhere the folder's time of change is compared
// with the listing's: a folder changed since is listed again; while the
// time stands and lies well before the listing began, the listing is the
// folder (a change since would have moved it on, whatever the granularity
// of the folder's times); while it stands but is younger, a name found is
// looked at once more and a name not found is looked for alone. Each
// answer is the one PhotoLookup::find gives; where a symbolic link, or two
// names that differ only in case, make the answer depend on more than the
// listing, the photo is looked up alone, as PhotoLookup::find does.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/folder_watch.h"
#include "data/login_state.h"
#include "data/photo_lookup.h"
#include "platform/places.h"

namespace lanshan::data {

class PhotoLibrary {
 public:
  PhotoLibrary(const platform::Places& places, const FolderSettings& folders);

  Photo find(std::string_view id, std::string_view name);
  // find(id, name).exists, without making the photo's path.
  bool exists(std::string_view id, std::string_view name);

 private:
  struct Entry {
    std::uint32_t at = 0;  // the name as stored, in names_
    std::uint32_t size = 0;
    int sameName = 0;      // entries whose names differ only in case
    bool plain = false;    // neither a link nor of an unknown kind
    bool regular = false;  // a regular file
  };
  enum class Answer { Listed, NotListed, Alone };

  void list();
  bool changedSinceListing();
  // How the photo of that file name is answered; on Listed, listed_ is its
  // entry.
  Answer answer(const std::string& fileName);
  std::string_view storedName(const Entry& e) const { return {names_.data() + e.at, e.size}; }
  std::string_view upperName(const Entry& e) const { return {upperNames_.data() + e.at, e.size}; }
  void index();
  static std::uint32_t hashOf(std::string_view upper);
  // The slot of the upper-case name, or the free slot where it would go.
  std::uint64_t& slotOf(std::string_view upper, std::uint32_t hash);

  const platform::Places& places_;
  const FolderSettings& folders_;
  // The folder as PhotoLookup::find reaches it; nullopt when it refuses the
  // folder itself, and then every photo is looked up alone.
  std::optional<std::filesystem::path> folder_;
  std::string names_;       // the listed names as stored, one after another
  std::string upperNames_;  // the same in upper case, at the same places
  std::vector<Entry> entries_;
  // The entries by their upper-case names, open addressing: each slot holds
  // the name's hash and its entry's index plus one, 0 when free.
  std::vector<std::uint64_t> byUpperName_;
  std::string key_;                 // the name looked for, in upper case
  const Entry* listed_ = nullptr;   // the entry of the last Listed answer
  std::optional<std::filesystem::file_time_type> listedAt_;  // nullopt: no folder
  bool settled_ = false;  // listedAt_ lies well before the listing began
  std::optional<FolderWatch> watch_;  // a local folder, watched since before the listing
  int listings_ = 0;  // how often the folder was listed for this library
};

}  // namespace lanshan::data

#include "data/photo_library.h"

#include <system_error>

#include "platform/received_path.h"
#include "platform/safe_names.h"
#include "text/strings.h"

namespace lanshan::data {
namespace fs = std::filesystem;

namespace {

// Longer than the coarsest granularity of a folder's time (two seconds).
constexpr auto kSettled = std::chrono::seconds(5);

}  // namespace

PhotoLibrary::PhotoLibrary(const platform::Places& places, const FolderSettings& folders)
    : places_(places), folders_(folders), folder_(platform::receivedPath(places, folders.p_path)) {
  list();
}

void PhotoLibrary::list() {
  byUpperName_.clear();
  listedAt_.reset();
  settled_ = false;
  if (!folder_) return;
  const auto began = fs::file_time_type::clock::now();
  std::error_code ec;
  const auto before = fs::last_write_time(*folder_, ec);
  if (ec) return;
  for (fs::directory_iterator it(*folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    Entry& e = byUpperName_[text::toUpperAscii(name)];
    if (++e.sameName > 1) continue;
    e.name = name;
    std::error_code typeEc;
    const fs::file_status s = it->symlink_status(typeEc);
    e.plain = !typeEc && !fs::is_symlink(s) && s.type() != fs::file_type::unknown;
    e.regular = e.plain && fs::is_regular_file(s);
  }
  if (ec) {
    byUpperName_.clear();
    return;
  }
  // A change during the listing makes the next miss list again.
  const auto after = fs::last_write_time(*folder_, ec);
  if (!ec && after == before) {
    listedAt_ = before;
    settled_ = before + kSettled <= began;
  }
}

bool PhotoLibrary::changedSinceListing() const {
  std::error_code ec;
  const auto now = fs::last_write_time(*folder_, ec);
  if (ec) return listedAt_.has_value();
  return !listedAt_ || now != *listedAt_;
}

std::optional<Photo> PhotoLibrary::fromListing(const std::string& fileName,
                                               bool unchanged) const {
  const auto it = byUpperName_.find(text::toUpperAscii(fileName));
  Photo photo;
  if (it == byUpperName_.end()) {
    // A file of that very name made since the listing is looked up alone.
    std::error_code ec;
    const bool sure = unchanged && settled_;
    if (!sure && fs::exists(fs::symlink_status(*folder_ / fileName, ec))) return std::nullopt;
    photo.path = *folder_ / fileName;
    return photo;
  }
  const Entry& e = it->second;
  if (e.sameName != 1 || !e.plain) return std::nullopt;
  photo.path = *folder_ / e.name;
  photo.exists = e.regular;
  return photo;
}

Photo PhotoLibrary::find(std::string_view id, std::string_view name) {
  const auto fileName = platform::photoFileName(id, name);
  if (!fileName) return {};
  if (!folder_) return PhotoLookup::find(places_, folders_, id, name);
  const bool listed = byUpperName_.contains(text::toUpperAscii(*fileName));
  // A miss is answered from a listing of the folder as it is now.
  bool unchanged = listed;
  if (!listed) {
    unchanged = !changedSinceListing();
    if (!unchanged) list();
  }
  if (const auto photo = fromListing(*fileName, unchanged)) return *photo;
  return PhotoLookup::find(places_, folders_, id, name);
}

}  // namespace lanshan::data

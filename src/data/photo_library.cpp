#include "data/photo_library.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <system_error>

#include "platform/folder_entries.h"
#include "platform/received_path.h"
#include "platform/safe_names.h"
#include "text/strings.h"

namespace lanshan::data {
namespace fs = std::filesystem;

namespace {

// Longer than the coarsest granularity of a folder's time (two seconds).
constexpr auto kSettled = std::chrono::seconds(5);

// A folder that another clerk keeps changing is listed again only so often;
// past that, each photo is looked up alone, as without a listing.
constexpr int kMostListings = 4;

}  // namespace

PhotoLibrary::PhotoLibrary(const platform::Places& places, const FolderSettings& folders)
    : places_(places), folders_(folders), folder_(platform::receivedPath(places, folders.p_path)) {
  list();
}

void PhotoLibrary::list() {
  names_.clear();
  upperNames_.clear();
  entries_.clear();
  byUpperName_.assign(16, 0);  // nothing listed
  listed_ = nullptr;
  listedAt_.reset();
  settled_ = false;
  watch_.reset();
  if (!folder_) return;
  ++listings_;
  watch_ = FolderWatch::of(*folder_);
  const auto began = fs::file_time_type::clock::now();
  std::error_code ec;
  const auto before = fs::last_write_time(*folder_, ec);
  if (ec) return;
  using Kind = platform::FolderEntries::Kind;
  const bool whole = platform::FolderEntries::each(*folder_, [&](std::string_view name, Kind kind) {
    Entry e;
    e.at = static_cast<std::uint32_t>(names_.size());
    e.size = static_cast<std::uint32_t>(name.size());
    e.plain = kind != Kind::Link && kind != Kind::Unknown;
    e.regular = kind == Kind::Regular;
    names_.append(name);
    entries_.push_back(e);
  });
  if (!whole) {
    entries_.clear();
    return;
  }
  upperNames_ = text::toUpperAscii(names_);
  index();
  // A change during the listing makes the next look-up list again.
  const auto after = fs::last_write_time(*folder_, ec);
  if (!ec && after == before) {
    listedAt_ = before;
    settled_ = before + kSettled <= began;
  }
}

std::uint32_t PhotoLibrary::hashOf(std::string_view upper) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(upper));
}

std::uint64_t& PhotoLibrary::slotOf(std::string_view upper, std::uint32_t hash) {
  const std::size_t mask = byUpperName_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    std::uint64_t& slot = byUpperName_[at];
    if (slot == 0) return slot;
    if (slot >> 32 == hash && upperName(entries_[(slot & 0xFFFFFFFFu) - 1]) == upper) return slot;
  }
}

void PhotoLibrary::index() {
  // At most half the slots taken, so that a probe ends soon.
  byUpperName_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * entries_.size())), 0);
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    const std::string_view upper = upperName(entries_[i]);
    const std::uint32_t hash = hashOf(upper);
    std::uint64_t& slot = slotOf(upper, hash);
    if (slot == 0) slot = std::uint64_t{hash} << 32 | (i + 1);
    ++entries_[(slot & 0xFFFFFFFFu) - 1].sameName;
  }
}

bool PhotoLibrary::changedSinceListing() {
  if (watch_) return !listedAt_ || watch_->changed();
  std::error_code ec;
  const auto now = fs::last_write_time(*folder_, ec);
  if (ec) return listedAt_.has_value();
  return !listedAt_ || now != *listedAt_;
}

PhotoLibrary::Answer PhotoLibrary::answer(const std::string& fileName) {
  // The listing holds while the folder is known to be as it was listed.
  bool unchanged = !changedSinceListing();
  if (!unchanged) {
    if (listings_ >= kMostListings) return Answer::Alone;
    list();
    unchanged = !changedSinceListing();
  }
  const bool sure = unchanged && (settled_ || watch_.has_value());
  key_.assign(fileName);
  for (char& c : key_)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::uint64_t slot = slotOf(key_, hashOf(key_));
  std::error_code ec;
  if (slot == 0) {
    // A file of that very name made since the listing is looked up alone.
    if (!sure && fs::exists(fs::symlink_status(*folder_ / fileName, ec))) return Answer::Alone;
    return Answer::NotListed;
  }
  Entry& e = entries_[(slot & 0xFFFFFFFFu) - 1];
  if (e.sameName != 1 || !e.plain) return Answer::Alone;
  if (!sure) {
    // The entry may have been replaced since, within the granularity of
    // the folder's times.
    const fs::file_status s = fs::symlink_status(*folder_ / storedName(e), ec);
    if (ec || fs::is_symlink(s) || s.type() == fs::file_type::unknown) return Answer::Alone;
    e.regular = fs::is_regular_file(s);
  }
  listed_ = &e;
  return Answer::Listed;
}

Photo PhotoLibrary::find(std::string_view id, std::string_view name) {
  const auto fileName = platform::photoFileName(id, name);
  if (!fileName) return {};
  if (!folder_) return PhotoLookup::find(places_, folders_, id, name);
  Photo photo;
  switch (answer(*fileName)) {
    case Answer::Listed:
      photo.path = *folder_ / storedName(*listed_);
      photo.exists = listed_->regular;
      return photo;
    case Answer::NotListed:
      photo.path = *folder_ / *fileName;
      return photo;
    case Answer::Alone:
      break;
  }
  return PhotoLookup::find(places_, folders_, id, name);
}

bool PhotoLibrary::exists(std::string_view id, std::string_view name) {
  const auto fileName = platform::photoFileName(id, name);
  if (!fileName) return false;
  if (!folder_) return PhotoLookup::find(places_, folders_, id, name).exists;
  switch (answer(*fileName)) {
    case Answer::Listed:
      return listed_->regular;
    case Answer::NotListed:
      return false;
    case Answer::Alone:
      break;
  }
  return PhotoLookup::find(places_, folders_, id, name).exists;
}

}  // namespace lanshan::data

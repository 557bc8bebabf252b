#include "data/photo_library.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/received_path.h"
#include "platform/safe_names.h"
#include "table/local_disk.h"
#include "text/strings.h"

namespace lanshan::data {
namespace fs = std::filesystem;

namespace {

// Longer than the coarsest granularity of a folder's time (two seconds).
constexpr auto kSettled = std::chrono::seconds(5);

}  // namespace

std::optional<FolderWatch> FolderWatch::of(const fs::path& folder) {
  if (!table::onLocalDisk(folder)) return std::nullopt;
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return std::nullopt;
  constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR;
  if (::inotify_add_watch(fd, folder.c_str(), kChanges) < 0) {
    ::close(fd);
    return std::nullopt;
  }
  return FolderWatch(fd);
}

FolderWatch& FolderWatch::operator=(FolderWatch&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    changed_ = other.changed_;
  }
  return *this;
}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderWatch::changed() {
  if (changed_ || fd_ < 0) return true;
  alignas(struct inotify_event) char buffer[4096];
  const ssize_t n = ::read(fd_, buffer, sizeof buffer);
  // Nothing queued is the only answer that says nothing changed.
  changed_ = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
  return changed_;
}

PhotoLibrary::PhotoLibrary(const platform::Places& places, const FolderSettings& folders)
    : places_(places), folders_(folders), folder_(platform::receivedPath(places, folders.p_path)) {
  list();
}

void PhotoLibrary::list() {
  byUpperName_.clear();
  listedAt_.reset();
  settled_ = false;
  watch_.reset();
  if (!folder_) return;
  watch_ = FolderWatch::of(*folder_);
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

bool PhotoLibrary::changedSinceListing() {
  if (watch_) return !listedAt_ || watch_->changed();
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
    const bool sure = unchanged && (settled_ || watch_);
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

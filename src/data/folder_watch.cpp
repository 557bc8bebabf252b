#include "data/folder_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "table/local_disk.h"

namespace lanshan::data {
namespace fs = std::filesystem;

std::optional<FolderWatch> FolderWatch::of(const fs::path& folder) {
  if (!table::onLocalDisk(folder)) return std::nullopt;
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return std::nullopt;
  FolderWatch watch(fd);
  constexpr std::uint32_t kEntries = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
  // The parent as the folder really lies, so that the folder's name in it
  // is the one its changes are reported under.
  std::error_code ec;
  const fs::path real = fs::canonical(folder, ec);
  if (!ec && real.has_parent_path() && real.has_filename() && real != real.root_path()) {
    watch.parent_ = ::inotify_add_watch(fd, real.parent_path().c_str(), IN_ATTRIB | IN_ONLYDIR);
    if (watch.parent_ >= 0) watch.name_ = real.filename().string();
  }
  const std::uint32_t mask = watch.parent_ >= 0 ? kEntries : kEntries | IN_ATTRIB;
  if (::inotify_add_watch(fd, folder.c_str(), mask) < 0) return std::nullopt;
  return watch;
}

FolderWatch& FolderWatch::operator=(FolderWatch&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    parent_ = other.parent_;
    name_ = std::move(other.name_);
    changed_ = other.changed_;
  }
  return *this;
}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderWatch::concerns(int wd, std::uint32_t mask, const char* name) const {
  // Of the parent's, only what is reported of the folder or of the parent
  // itself (its permissions are the way in); a lost watch or a queue run
  // over says nothing is known any more.
  if (wd != parent_ || (mask & (IN_IGNORED | IN_Q_OVERFLOW | IN_UNMOUNT))) return true;
  return *name == '\0' || name_ == name;
}

bool FolderWatch::changed() {
  if (changed_ || fd_ < 0) return true;
  alignas(struct inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;  // nothing queued
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
      const char* name = event->len > 0 ? event->name : "";
      if (concerns(event->wd, event->mask, name)) {
        changed_ = true;
        return true;
      }
      at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
    }
  }
  changed_ = true;
  return true;
}

}  // namespace lanshan::data

/*
 * Walks one folder with the POSIX directory calls and hands each entry to the callback while the
 * listing is still open. The kind comes from d_type, and one fstatat is spent on an entry only
 * where the listing leaves the type unknown.
 */
#include "platform/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lanshan::platform {
namespace {

FolderEntries::Kind kindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FolderEntries::Kind::Regular;
  if (S_ISDIR(mode)) return FolderEntries::Kind::Folder;
  if (S_ISLNK(mode)) return FolderEntries::Kind::Link;
  if (S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode))
    return FolderEntries::Kind::Other;
  return FolderEntries::Kind::Unknown;
}

FolderEntries::Kind kindOf(int folder, const dirent& d) {
  switch (d.d_type) {
    case DT_REG: return FolderEntries::Kind::Regular;
    case DT_DIR: return FolderEntries::Kind::Folder;
    case DT_LNK: return FolderEntries::Kind::Link;
    case DT_FIFO:
    case DT_CHR:
    case DT_BLK:
    case DT_SOCK: return FolderEntries::Kind::Other;
    case DT_UNKNOWN: {
      struct stat st;
      // AT_SYMLINK_NOFOLLOW keeps a link a link. An entry that cannot be examined is still
      // reported, as Unknown, and the walk goes on.
      if (::fstatat(folder, d.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return FolderEntries::Kind::Unknown;
      return kindOfMode(st.st_mode);
    }
    default: return FolderEntries::Kind::Unknown;
  }
}

}  // namespace

bool FolderEntries::each(const std::filesystem::path& folder,
                         const std::function<void(std::string_view, Kind)>& entry) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  // fdopendir takes over the descriptor only when it succeeds; after that closedir closes it.
  if (!dir) {
    ::close(fd);
    return false;
  }
  bool whole = true;
  for (;;) {
    // readdir returns null both at the end and on an error, and the callback may have changed
    // errno, so it is cleared before each call.
    errno = 0;
    const dirent* d = ::readdir(dir);
    if (!d) {
      whole = errno == 0;
      break;
    }
    if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
    // The name points into the directory stream's buffer, so a callback that keeps it must copy
    // it.
    entry(d->d_name, kindOf(::dirfd(dir), *d));
  }
  ::closedir(dir);
  return whole;
}

}  // namespace lanshan::platform

/*
 * Asks the kernel for the filesystem type behind a descriptor or path and compares it with a fixed
 * list. A failed call or an unlisted type counts as not local, so callers fall back to the careful
 * answer.
 */
#include "table/local_disk.h"

#include <sys/vfs.h>

namespace lanshan::table {
namespace {

bool localType(const struct statfs& fs) {
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
    case 0x794C7630:  // overlayfs
      return true;
    default:
      return false;
  }
}

}  // namespace

bool onLocalDisk(int fd) {
  struct statfs fs {};
  return ::fstatfs(fd, &fs) == 0 && localType(fs);
}

bool onLocalDisk(const std::filesystem::path& path) {
  struct statfs fs {};
  return ::statfs(path.c_str(), &fs) == 0 && localType(fs);
}

}  // namespace lanshan::table

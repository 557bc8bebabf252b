#include "table/range_lock.h"

#include <fcntl.h>

#include <cerrno>

#include "table/failures.h"

namespace lanshan::table::detail {
namespace {

struct flock rangeOf(short type, std::uint64_t start, std::uint64_t length) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(start);
  fl.l_len = static_cast<off_t>(length);
  return fl;
}

}  // namespace

RangeLock::RangeLock(int fd, const std::filesystem::path& path, Kind kind, std::uint64_t start,
                     std::uint64_t length)
    : fd_(fd), start_(start), length_(length) {
  struct flock fl = rangeOf(kind == Kind::Read ? F_RDLCK : F_WRLCK, start, length);
  while (::fcntl(fd_, F_OFD_SETLKW, &fl) != 0) {
    if (errno != EINTR) failIo(path, "锁定", errno);
  }
}

RangeLock::~RangeLock() {
  struct flock fl = rangeOf(F_UNLCK, start_, length_);
  ::fcntl(fd_, F_OFD_SETLK, &fl);
}

}  // namespace lanshan::table::detail

#include "table/range_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "table/failures.h"
#include "table/lock_wait.h"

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

bool tryLock(int fd, struct flock* fl) {
  while (::fcntl(fd, F_OFD_SETLK, fl) != 0) {
    if (errno == EINTR) continue;
    return false;
  }
  return true;
}

// The program holding a conflicting lock, as far as the system tells it: a
// record lock of another program names its process; an OFD lock (another
// copy of this program) names none.
std::string holderOf(int fd, short type, std::uint64_t start, std::uint64_t length) {
  struct flock fl = rangeOf(type, start, length);
  if (::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type == F_UNLCK || fl.l_pid <= 0) return {};
  std::string name;
  std::ifstream comm("/proc/" + std::to_string(fl.l_pid) + "/comm");
  std::getline(comm, name);
  std::string out = "进程" + std::to_string(fl.l_pid);
  bool plain = !name.empty();
  for (unsigned char c : name) plain = plain && c >= 0x20 && c < 0x7F && c != '"';
  if (plain) out += "“" + name + "”";
  return out;
}

}  // namespace

RangeLock::RangeLock(int fd, const std::filesystem::path& path, Kind kind, std::uint64_t start,
                     std::uint64_t length)
    : fd_(fd), start_(start), length_(length) {
  const short type = kind == Kind::Read ? F_RDLCK : F_WRLCK;
  struct flock fl = rangeOf(type, start, length);
  if (tryLock(fd_, &fl)) return;
  if (errno != EAGAIN && errno != EACCES) failIo(path, "锁定", errno);
  waitFor(path, type);
}

void RangeLock::waitFor(const std::filesystem::path& path, short type) {
  // Holders of our own kind let go within microseconds; another program's
  // record lock may stay for as long as its operator works on the record.
  const auto until = std::chrono::steady_clock::now() + lockWait();
  std::chrono::microseconds pause{50};
  while (std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(pause);
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
    struct flock fl = rangeOf(type, start_, length_);
    if (tryLock(fd_, &fl)) return;
    if (errno != EAGAIN && errno != EACCES) failIo(path, "锁定", errno);
  }
  failRangeBusy(path, type == F_RDLCK ? "读取" : "写入", holderOf(fd_, type, start_, length_),
                lockWait());
}

RangeLock::~RangeLock() {
  struct flock fl = rangeOf(F_UNLCK, start_, length_);
  ::fcntl(fd_, F_OFD_SETLK, &fl);
}

}  // namespace lanshan::table::detail

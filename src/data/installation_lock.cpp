#include "data/installation_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace lanshan::data {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{15};
constexpr std::size_t kLongestHolderText = 200;

bool setLock(int fd, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// What a holder wrote: shown only when it is plain text.
bool plainText(std::string_view s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

std::string busyMessage(const std::string& doing, const std::string& holder) {
  const std::string what = plainText(holder) ? holder : "修改本系统的数据";
  return "系统正忙（其他操作员正在" + what + "），本次" + doing + "未能进行，请稍后再试！";
}

}  // namespace

std::filesystem::path InstallationLock::fileFor(const platform::Places& places,
                                                const FolderSettings& folders) {
  return places.native(folders.code_path + kFileName);
}

InstallationLock::InstallationLock(const std::filesystem::path& file, std::string doing,
                                   std::chrono::milliseconds timeout)
    : doing_(std::move(doing)) {
  std::filesystem::path path = file;
  if (auto found = platform::findNoCase(file.parent_path(), file.filename().string()))
    path = *found;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    const int e = errno;
    throw InstallationBusy("无法打开本系统的锁文件“" + path.filename().string() + "”（" +
                           std::strerror(e) + "），本次" + doing_ + "未能进行！");
  }
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!setLock(fd_, F_WRLCK)) {
    const int e = errno;
    if (e == EINTR) continue;
    if (e != EAGAIN && e != EACCES) {
      ::close(fd_);
      fd_ = -1;
      throw InstallationBusy("无法锁定本系统的锁文件“" + path.filename().string() + "”（" +
                             std::strerror(e) + "），本次" + doing_ + "未能进行！");
    }
    if (std::chrono::steady_clock::now() >= until) {
      const std::string holder = holderText();
      ::close(fd_);
      fd_ = -1;
      throw InstallationBusy(busyMessage(doing_, holder));
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  // Only the holder writes the file, so whoever waits reads a whole text.
  const std::string text = doing_.substr(0, kLongestHolderText);
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t n = ::pwrite(fd_, text.data(), text.size(), 0);
  }
}

InstallationLock::~InstallationLock() {
  if (fd_ < 0) return;
  [[maybe_unused]] const int cleared = ::ftruncate(fd_, 0);
  setLock(fd_, F_UNLCK);
  ::close(fd_);
}

std::string InstallationLock::holderText() const {
  char buffer[kLongestHolderText + 1];
  const ssize_t n = ::pread(fd_, buffer, sizeof buffer, 0);
  if (n <= 0 || static_cast<std::size_t>(n) > kLongestHolderText) return {};
  return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace lanshan::data

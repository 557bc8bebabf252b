#include "data/installation_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "table/system_error.h"

namespace lanshan::data {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{15};
constexpr std::size_t kLongestHolderText = 200;
// The holder's text lies in a slot of fixed length at the start of the
// file, padded with zero bytes; it is overwritten, never cut off, so the
// file is never truncated.
constexpr std::size_t kHolderSlot = 256;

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

// What the name is when it is not a plain file of its own; empty when it is.
std::string notAPlainFile(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return "是一个符号链接";
  if (S_ISDIR(st.st_mode)) return "是一个文件夹";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "是一个设备";
  if (S_ISFIFO(st.st_mode)) return "是一个管道";
  if (!S_ISREG(st.st_mode)) return "不是普通文件";
  if (st.st_nlink != 1) return "与其他文件共用内容（硬链接）";
  return {};
}

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& what,
                         const std::string& doing) {
  throw InstallationBusy("本系统的锁文件“" + path.filename().string() + "”" + what +
                         "，不是本系统自己的普通文件；为免改写它所指的内容，本次" + doing +
                         "未能进行！请系统管理员删除它后再试。");
}

// Opens the lock file, making it when it is missing. Whatever else bears
// its name (a link, which would lead the lock's writes into the file it
// points to, a folder, a device, a pipe, a second name of another file) is
// refused and left as it is: the name is looked at before the open, and
// the open never follows a link nor waits on a pipe or device.
int openLockFile(const std::filesystem::path& path, const std::string& doing, struct stat* opened) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (const std::string what = notAPlainFile(st); !what.empty()) refuse(path, what, doing);
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int e = errno;
    if (e == ELOOP) refuse(path, "是一个符号链接", doing);
    if (e == EISDIR) refuse(path, "是一个文件夹", doing);
    throw InstallationBusy("无法打开本系统的锁文件“" + path.filename().string() + "”（" +
                           table::systemErrorText(e) + "），本次" + doing + "未能进行！");
  }
  // The name may have been changed between the look and the open.
  if (::fstat(fd, &st) != 0 || !notAPlainFile(st).empty()) {
    const std::string what = notAPlainFile(st);
    ::close(fd);
    refuse(path, what.empty() ? "不是普通文件" : what, doing);
  }
  *opened = st;
  return fd;
}

}  // namespace

std::filesystem::path InstallationLock::fileFor(const platform::Places& places,
                                                const FolderSettings& folders) {
  return places.native(folders.code_path + kFileName);
}

InstallationLockFile::InstallationLockFile(std::filesystem::path file) : named_(std::move(file)) {}

InstallationLockFile::~InstallationLockFile() { close(); }

void InstallationLockFile::open(const std::string& doing) {
  path_ = named_;
  if (auto found = platform::findNoCase(named_.parent_path(), named_.filename().string()))
    path_ = *found;
  struct stat st {};
  fd_ = openLockFile(path_, doing, &st);
  device_ = static_cast<std::uint64_t>(st.st_dev);
  inode_ = static_cast<std::uint64_t>(st.st_ino);
}

void InstallationLockFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool InstallationLockFile::stillNamed() const {
  struct stat st {};
  return ::lstat(path_.c_str(), &st) == 0 && notAPlainFile(st).empty() &&
         static_cast<std::uint64_t>(st.st_dev) == device_ &&
         static_cast<std::uint64_t>(st.st_ino) == inode_;
}

InstallationLock::InstallationLock(const std::filesystem::path& file, std::string doing,
                                   std::chrono::milliseconds timeout)
    : own_(std::make_unique<InstallationLockFile>(file)), file_(own_.get()),
      doing_(std::move(doing)) {
  take(timeout);
}

InstallationLock::InstallationLock(InstallationLockFile& file, std::string doing,
                                   std::chrono::milliseconds timeout)
    : file_(&file), doing_(std::move(doing)) {
  take(timeout);
}

void InstallationLock::take(std::chrono::milliseconds timeout) {
  // A lock belongs to its open of the file: a second take through the same
  // open would pass, so it is refused as a second guard would be.
  if (file_->held_) {
    const std::string holder = holderText();
    file_ = nullptr;
    throw InstallationBusy(busyMessage(doing_, holder));
  }
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (file_->fd_ < 0) file_->open(doing_);
    if (setLock(file_->fd_, F_WRLCK)) {
      // Held: on the file the name leads to, or on one removed or replaced
      // since it was opened, which is let go and the name opened afresh.
      if (file_->stillNamed()) break;
      setLock(file_->fd_, F_UNLCK);
      file_->close();
      if (std::chrono::steady_clock::now() >= until) {
        file_ = nullptr;
        throw InstallationBusy(busyMessage(doing_, {}));
      }
      continue;
    }
    const int e = errno;
    if (e == EINTR) continue;
    if (e != EAGAIN && e != EACCES) {
      const std::string name = file_->path_.filename().string();
      file_->close();
      file_ = nullptr;
      throw InstallationBusy("无法锁定本系统的锁文件“" + name + "”（" +
                             table::systemErrorText(e) + "），本次" + doing_ + "未能进行！");
    }
    if (std::chrono::steady_clock::now() >= until) {
      const std::string holder = holderText();
      file_ = nullptr;
      throw InstallationBusy(busyMessage(doing_, holder));
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  file_->held_ = true;
  // Only the holder writes the file, so whoever waits reads a whole text.
  std::string text = doing_.substr(0, kLongestHolderText);
  text.resize(kHolderSlot, '\0');
  [[maybe_unused]] const ssize_t n = ::pwrite(file_->fd_, text.data(), text.size(), 0);
}

InstallationLock::~InstallationLock() {
  if (!file_ || file_->fd_ < 0) return;
  const std::string cleared(kHolderSlot, '\0');
  [[maybe_unused]] const ssize_t n = ::pwrite(file_->fd_, cleared.data(), cleared.size(), 0);
  setLock(file_->fd_, F_UNLCK);
  file_->held_ = false;
}

std::string InstallationLock::holderText() const {
  char buffer[kHolderSlot];
  if (!file_ || file_->fd_ < 0) return {};
  const ssize_t n = ::pread(file_->fd_, buffer, sizeof buffer, 0);
  if (n <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(n));
  // An older copy of the program wrote the bare text and cut the file to it.
  if (const auto end = text.find('\0'); end != std::string::npos) text.resize(end);
  if (text.size() > kLongestHolderText) return {};
  return text;
}

}  // namespace lanshan::data

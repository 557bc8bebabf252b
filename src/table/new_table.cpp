#include "table/new_table.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>

#include "table/byte_order.h"
#include "table/failures.h"
#include "table/find_no_case.h"
#include "table/write_at.h"

namespace lanshan::table::detail {

namespace {

constexpr std::size_t kFlushAt = 1 << 20;

int createTemp(const std::filesystem::path& beside, std::filesystem::path* out) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path p = beside;
    std::string name(1, '.');
    name += beside.filename().string();
    name += ".new-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    name += '-';
    name += std::to_string(stamp % 100000);
    p.replace_filename(name);
    int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      *out = p;
      return fd;
    }
    if (errno != EEXIST) failIo(beside, "新建", errno);
  }
  failIo(beside, "新建", EEXIST);
}

void syncFolder(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool hasMemoFields(const Layout& l) {
  for (const Field& f : l.fields)
    if (f.type == FieldType::Memo) return true;
  return false;
}

}  // namespace

NewTable::NewTable(const std::filesystem::path& dest, Layout layout, bool ownTable, Memo memo)
    : dest_(dest), layout_(std::move(layout)) {
  if (auto existing = findNoCase(dest)) dest_ = *existing;
  if (!ownTable && std::filesystem::exists(dest_)) {
    guardFd_ = ::open(dest_.c_str(), O_RDONLY | O_CLOEXEC);
    if (guardFd_ < 0) failIo(dest_, "打开", errno);
    if (::flock(guardFd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(guardFd_);
      guardFd_ = -1;
      failLockedByOthers(dest_);
    }
  }
  fd_ = createTemp(dest_, &temp_);
  ::flock(fd_, LOCK_EX | LOCK_NB);
  if (memo == Memo::Fresh && hasMemoFields(layout_)) {
    if (layout_.memoKind == MemoKind::None) layout_.memoKind = MemoKind::Fpt;
    memoDest_ = siblingNoCase(dest_, layout_.memoKind == MemoKind::Fpt ? ".FPT" : ".DBT");
    int memoFd = createTemp(memoDest_, &memoTemp_);
    MemoFile::writeEmpty(memoFd, memoTemp_, layout_.memoKind);
    memo_ = std::make_unique<MemoFile>(memoFd, memoTemp_, layout_.memoKind);
  }
  written_ = layout_.headerLength;
}

NewTable::~NewTable() {
  if (!committed_) {
    if (fd_ >= 0) ::close(fd_);
    std::error_code ec;
    if (!temp_.empty()) std::filesystem::remove(temp_, ec);
    memo_.reset();
    if (!memoTemp_.empty()) std::filesystem::remove(memoTemp_, ec);
  } else if (fd_ >= 0) {
    ::close(fd_);
  }
  if (guardFd_ >= 0) ::close(guardFd_);
}

void NewTable::add(std::string_view record) {
  if (count_ == 0xFFFFFFFFu) failIo(dest_, "写入", EFBIG);
  buffer_.append(record);
  buffer_[buffer_.size() - record.size()] = ' ';
  ++count_;
  if (buffer_.size() >= kFlushAt) flush();
}

std::uint32_t NewTable::storeMemo(std::string_view gbk) {
  if (gbk.empty()) return 0;
  if (!memo_) failClosed(dest_);
  return memo_->write(gbk);
}

void NewTable::flush() {
  writeAt(fd_, temp_, buffer_.data(), buffer_.size(), written_);
  written_ += buffer_.size();
  buffer_.clear();
}

void NewTable::commit(bool memoFirst) {
  buffer_.push_back('\x1A');
  flush();
  std::string header = layout_.headerBytes;
  std::time_t now = std::time(nullptr);
  std::tm tm {};
  localtime_r(&now, &tm);
  header[1] = static_cast<char>(tm.tm_year % 256);
  header[2] = static_cast<char>(tm.tm_mon + 1);
  header[3] = static_cast<char>(tm.tm_mday);
  putLe32(header.data() + 4, count_);
  header[28] = static_cast<char>(header[28] & ~0x01);  // no structural index
  writeAt(fd_, temp_, header.data(), header.size(), 0);
  if (::fsync(fd_) != 0) failIo(dest_, "写入", errno);
  if (memo_ && ::fsync(memo_->fd()) != 0) failIo(memoDest_, "写入", errno);

  auto renameMemo = [&] {
    if (memo_ && ::rename(memoTemp_.c_str(), memoDest_.c_str()) != 0)
      failIo(memoDest_, "替换", errno);
  };
  if (memoFirst) renameMemo();
  if (::rename(temp_.c_str(), dest_.c_str()) != 0) failIo(dest_, "替换", errno);
  committed_ = true;
  if (!memoFirst) renameMemo();
  syncFolder(dest_);
  layout_.headerBytes = header;
  layout_.headerCount = count_;
  if (memo_) memo_ = std::make_unique<MemoFile>(::dup(memo_->fd()), memoDest_, layout_.memoKind);
}

int NewTable::releaseFd() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

std::unique_ptr<MemoFile> NewTable::releaseMemo() { return std::move(memo_); }

}  // namespace lanshan::table::detail

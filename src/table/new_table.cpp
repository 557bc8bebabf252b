/*
 * Builds a whole table in a work file next to its destination and swaps it in only at the end. The
 * constructor locks an existing destination unless the caller owns it, then makes the work file
 * and, if asked, a memo file with a shared pair mark. Records pass through add() into buffer_, and
 * flush() writes them behind the header area, whose bytes come last, in commit(). Without a commit
 * the destructor runs abandon(), which drops the work files unless the new memo file is already in
 * place.
 */
#include "table/new_table.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "table/byte_order.h"
#include "table/failures.h"
#include "table/fault_hook.h"
#include "table/find_no_case.h"
#include "table/replace_intent.h"
#include "table/work_files.h"
#include "table/write_at.h"

namespace lanshan::table::detail {

namespace {

constexpr std::size_t kFlushAt = 1 << 20;

bool hasMemoFields(const Layout& l) {
  for (const Field& f : l.fields)
    if (f.type == FieldType::Memo) return true;
  return false;
}

}  // namespace

NewTable::NewTable(const std::filesystem::path& dest, Layout layout, bool ownTable, Memo memo)
    : dest_(dest), layout_(std::move(layout)) {
  // A replacement of the destination that died between its renames is
  // finished first: its intent must not be mistaken for this one's.
  ReplaceIntent::rollForward(dest);
  if (auto existing = findNoCase(dest)) dest_ = *existing;
  std::error_code ec;
  if (!ownTable && std::filesystem::exists(dest_, ec)) {
    // The descriptor exists only to carry the flock; LOCK_NB makes a table in use fail at once
    // instead of waiting.
    guardFd_ = ::open(dest_.c_str(), O_RDONLY | O_CLOEXEC);
    if (guardFd_ < 0) failIo(dest_, "打开", errno);
    if (::flock(guardFd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(guardFd_);
      guardFd_ = -1;
      failLockedByOthers(dest_);
    }
  }
  // A throwing constructor never reaches the destructor, so abandon() has to be called here to
  // close and remove what was made so far.
  try {
    fd_ = createWorkFile(dest_, &temp_);
    if (memo == Memo::Fresh && hasMemoFields(layout_)) {
      if (layout_.memoKind == MemoKind::None) layout_.memoKind = MemoKind::Fpt;
      memoDest_ = siblingNoCase(dest_, layout_.memoKind == MemoKind::Fpt ? ".FPT" : ".DBT");
      const PairMark mark = PairMark::fresh();
      // The mark goes into headerBytes, which commit() copies, and into the empty memo file below,
      // so both files match.
      mark.putInTable(layout_.headerBytes.data());
      layout_.mark = mark;
      int memoFd = createWorkFile(memoDest_, &memoTemp_);
      try {
        MemoFile::writeEmpty(memoFd, memoDest_, layout_.memoKind, &mark);
      } catch (...) {
        ::close(memoFd);
        throw;
      }
      // Failures name the file the operator knows, not the work file.
      memo_ = std::make_unique<MemoFile>(memoFd, memoDest_, layout_.memoKind);
    }
  } catch (...) {
    abandon();
    throw;
  }
  // Records start right after the header; that area stays unwritten until commit() knows the
  // count.
  written_ = layout_.headerLength;
}

NewTable::~NewTable() {
  if (!committed_) {
    abandon();
    return;
  }
  if (fd_ >= 0) ::close(fd_);
  if (guardFd_ >= 0) ::close(guardFd_);
}

void NewTable::abandon() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  std::error_code ec;
  // Once the new memo file is in place, the new table in its work file is
  // what the next open completes the pair with.
  if (intent_ && !memoReplaced_) intent_->remove();
  intent_.reset();
  if (!temp_.empty() && !memoReplaced_) std::filesystem::remove(temp_, ec);
  memo_.reset();
  if (!memoTemp_.empty() && !memoReplaced_) std::filesystem::remove(memoTemp_, ec);
  if (guardFd_ >= 0) ::close(guardFd_);
  guardFd_ = -1;
}

void NewTable::add(std::string_view record) {
  if (count_ == 0xFFFFFFFFu) failIo(dest_, "写入", EFBIG);
  buffer_.append(record);
  // Byte 0 of a record is its deletion flag, so an added record becomes undeleted; the record must
  // hold at least that byte.
  buffer_[buffer_.size() - record.size()] = ' ';
  ++count_;
  if (buffer_.size() >= kFlushAt) flush();
}

std::uint32_t NewTable::storeMemo(std::string_view gbk) {
  // Block 0 stands for no memo, so empty text takes no space and needs no memo file.
  if (gbk.empty()) return 0;
  if (!memo_) failClosed(dest_);
  return memo_->write(gbk);
}

void NewTable::flush() {
  writeAt(fd_, dest_, buffer_.data(), buffer_.size(), written_);
  written_ += buffer_.size();
  buffer_.clear();
}

void NewTable::commit() {
  buffer_.push_back('\x1A');
  flush();
  std::string header = layout_.headerBytes;
  std::time_t now = std::time(nullptr);
  std::tm tm {};
  localtime_r(&now, &tm);
  // The year is stored as years since 1900: 2024 gives 124.
  header[1] = static_cast<char>(tm.tm_year % 256);
  header[2] = static_cast<char>(tm.tm_mon + 1);
  header[3] = static_cast<char>(tm.tm_mday);
  putLe32(header.data() + 4, count_);
  header[28] = static_cast<char>(header[28] & ~0x01);  // no structural index
  writeAt(fd_, dest_, header.data(), header.size(), 0);
  faultPoint("new-files-written");
  // Data must reach the disk before the renames, or a crash could leave the final names on
  // incomplete files.
  if (::fsync(fd_) != 0) failIo(dest_, "写入", errno);
  if (memo_ && ::fsync(memo_->fd()) != 0) failIo(memoDest_, "写入", errno);
  faultPoint("new-files-synced");

  // Two renames: the intent names them before the first, so that a process
  // ending between them leaves what the next open needs to finish.
  if (memo_) {
    intent_.emplace(dest_, std::vector<ReplaceIntent::Rename>{{memoTemp_, memoDest_}, {temp_, dest_}});
    faultPoint("intent-written");
  }
  if (memo_) {
    if (::rename(memoTemp_.c_str(), memoDest_.c_str()) != 0) failIo(memoDest_, "替换", errno);
    memoReplaced_ = true;
    faultPoint("memo-replaced");
  }
  if (::rename(temp_.c_str(), dest_.c_str()) != 0) failIo(dest_, "替换", errno);
  committed_ = true;
  faultPoint("table-replaced");
  syncFolder(dest_);
  if (intent_) intent_->remove();
  intent_.reset();
  layout_.headerBytes = header;
  layout_.headerCount = count_;
  if (memo_) memo_ = std::make_unique<MemoFile>(::dup(memo_->fd()), memoDest_, layout_.memoKind);
  removeLeftovers(dest_);
}

// The caller owns the result; with fd_ at -1 the destructor leaves it open.
int NewTable::releaseFd() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

std::unique_ptr<MemoFile> NewTable::releaseMemo() { return std::move(memo_); }

}  // namespace lanshan::table::detail

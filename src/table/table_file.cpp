#include "table/table_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>
#include <thread>

#include "table/byte_order.h"
#include "table/failures.h"
#include "table/find_no_case.h"
#include "table/local_disk.h"
#include "table/range_lock.h"
#include "table/replace_intent.h"
#include "table/work_files.h"
#include "table/write_at.h"

namespace lanshan::table::detail {

namespace {

constexpr std::size_t kDescriptorSize = 32;
constexpr std::uint64_t kAppendLockOffset = std::uint64_t(1) << 62;
// Each handle that rewrites records holds one byte of these, from its first
// rewrite until it is closed (see announceRewriter).
constexpr std::uint64_t kRewriterSlots = kAppendLockOffset + 16;
constexpr std::uint64_t kRewriterSlotCount = 4096;
// A rewriter waits this long after it has taken its slot before its first
// rewrite; a read without a lock that took longer than half of it is read
// again under the lock.
constexpr auto kRewriterGrace = std::chrono::milliseconds(2);

// The header's date and count, raised by every append.
constexpr std::uint64_t kCountStart = 1;
constexpr std::uint64_t kCountLength = 7;

std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

bool knownVersion(std::uint8_t v) {
  switch (v) {
    case 0x03: case 0x83: case 0x8B: case 0xF5: case 0x30: case 0x31: case 0x32:
      return true;
    default:
      return false;
  }
}

MemoKind memoKindOf(std::uint8_t v) {
  switch (v) {
    case 0x83: case 0x8B: return MemoKind::Dbt;
    case 0xF5: case 0x30: case 0x31: case 0x32: return MemoKind::Fpt;
    default: return MemoKind::None;
  }
}

bool isVisualFoxPro(std::uint8_t v) { return v == 0x30 || v == 0x31 || v == 0x32; }

// Checks one field's type and width; returns false for a system column
// (the hidden null flags of the later FoxPro layout).
bool checkField(const std::filesystem::path& file, std::uint8_t version, char type, int length,
                int decimals, const std::string& name) {
  auto bad = [&](const char* why) { failCorrupt(file, "字段“" + name + "”" + why); };
  if (length <= 0) bad("宽度为零");
  switch (type) {
    case 'C': break;
    case 'N': case 'F':
      if (length > 20) bad("的数值宽度超过20");
      if (decimals >= length && decimals > 0) bad("的小数位数不小于宽度");
      break;
    case 'D': if (length != 8) bad("的日期宽度不是8"); break;
    case 'L': if (length != 1) bad("的逻辑宽度不是1"); break;
    case 'M':
      if (length != 10 && length != 4) bad("的备注指针宽度无效");
      if (length == 4 && !isVisualFoxPro(version)) bad("的备注指针宽度无效");
      break;
    case 'I': if (length != 4) bad("的整数宽度不是4"); break;
    case 'T': case 'B': case 'Y': if (length != 8) bad("的宽度不是8"); break;
    case '0': return false;
    default: bad("的类型无法识别");
  }
  return true;
}

void preadExact(int fd, const std::filesystem::path& path, char* buf, std::size_t n,
                std::uint64_t offset) {
  while (n > 0) {
    ssize_t r = ::pread(fd, buf, n, static_cast<off_t>(offset));
    if (r < 0) {
      if (errno == EINTR) continue;
      failIo(path, "读取", errno);
    }
    if (r == 0) failCorrupt(path, "记录数超出文件长度");
    buf += r;
    n -= static_cast<std::size_t>(r);
    offset += static_cast<std::uint64_t>(r);
  }
}

int openFile(const std::filesystem::path& path, bool* writable) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  *writable = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) failNotFound(path);
    failIo(path, "打开", errno);
  }
  return fd;
}

void headerDate(char* p) {
  std::time_t now = std::time(nullptr);
  std::tm tm {};
  localtime_r(&now, &tm);
  p[0] = static_cast<char>(tm.tm_year % 256);  // years since 1900
  p[1] = static_cast<char>(tm.tm_mon + 1);
  p[2] = static_cast<char>(tm.tm_mday);
}

}  // namespace

std::uint16_t declaredHeaderLength(const char* first32) { return getLe16(first32 + 8); }

Layout parseLayout(const std::filesystem::path& file, std::string header) {
  if (header.size() < kDescriptorSize) failCorrupt(file, "文件头不完整");
  Layout l;
  l.version = static_cast<std::uint8_t>(header[0]);
  if (!knownVersion(l.version)) failCorrupt(file, "不是可识别的表文件格式");
  l.headerCount = getLe32(header.data() + 4);
  l.headerLength = getLe16(header.data() + 8);
  l.recordLength = getLe16(header.data() + 10);
  l.codePage = static_cast<std::uint8_t>(header[29]);
  l.memoKind = memoKindOf(l.version);
  if (l.headerLength < kDescriptorSize * 2 + 1) failCorrupt(file, "文件头长度过小");
  if (header.size() < l.headerLength) failCorrupt(file, "文件头不完整");
  header.resize(l.headerLength);

  std::size_t pos = kDescriptorSize;
  int offset = 1;
  std::set<std::string> names;
  while (true) {
    if (pos >= header.size()) failCorrupt(file, "字段说明缺少结束标志");
    if (header[pos] == 0x0D) break;
    if (pos + kDescriptorSize > header.size()) failCorrupt(file, "字段说明缺少结束标志");
    const char* d = header.data() + pos;
    std::size_t nameLen = 0;
    while (nameLen < 11 && d[nameLen] != '\0') ++nameLen;
    std::string name(d, nameLen);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) failCorrupt(file, "有字段没有名字");
    char type = d[11];
    int length = static_cast<unsigned char>(d[16]);
    int decimals = static_cast<unsigned char>(d[17]);
    bool system = isVisualFoxPro(l.version) && (static_cast<unsigned char>(d[18]) & 0x01);
    if (type == 'C' && !isVisualFoxPro(l.version)) decimals = 0;
    if (checkField(file, l.version, type, length, decimals, name) && !system &&
        names.insert(upperAscii(name)).second)
      l.fields.push_back(Field{name, static_cast<FieldType>(type), length, decimals, offset});
    offset += length;
    pos += kDescriptorSize;
  }
  if (l.fields.empty()) failCorrupt(file, "没有字段");
  if (offset != l.recordLength) failCorrupt(file, "字段宽度之和与记录长度不符");
  l.mark = PairMark::inTable(header);
  l.headerBytes = std::move(header);
  return l;
}

Layout makeLayout(const std::filesystem::path& file, const Structure& declared) {
  if (declared.empty() || declared.size() > 2000) failWrongType(file, "", "的数目无效");
  bool memo = false;
  std::string header(kDescriptorSize * (declared.size() + 1) + 1, '\0');
  int recordLength = 1;
  std::set<std::string> names;
  for (std::size_t i = 0; i < declared.size(); ++i) {
    const FieldSpec& s = declared[i];
    std::string name = upperAscii(s.name);
    bool nameOk = !name.empty() && name.size() <= 10 && name[0] >= 'A' && name[0] <= 'Z';
    for (char c : name)
      nameOk = nameOk && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
    if (!nameOk) failWrongType(file, s.name, "的名字无效");
    if (!names.insert(name).second) failWrongType(file, s.name, "重复");
    int length = s.length;
    int decimals = 0;
    switch (s.type) {
      case FieldType::Character:
        if (length < 1 || length > 254) failWrongType(file, name, "的宽度应在1到254之间");
        break;
      case FieldType::Numeric: case FieldType::Float:
        if (length < 1 || length > 20) failWrongType(file, name, "的宽度应在1到20之间");
        decimals = s.decimals;
        if (decimals < 0 || (decimals > 0 && decimals > length - 2))
          failWrongType(file, name, "的小数位数无效");
        break;
      case FieldType::Date: length = 8; break;
      case FieldType::Logical: length = 1; break;
      case FieldType::Memo: length = 10; memo = true; break;
      default: failWrongType(file, name, "的类型只能读取，不能新建");
    }
    char* d = header.data() + kDescriptorSize * (i + 1);
    name.copy(d, name.size());
    d[11] = static_cast<char>(s.type);
    putLe32(d + 12, static_cast<std::uint32_t>(recordLength));
    d[16] = static_cast<char>(length);
    d[17] = static_cast<char>(decimals);
    recordLength += length;
  }
  if (recordLength > 65535) failWrongType(file, "", "的宽度之和过大");
  header[0] = static_cast<char>(memo ? 0xF5 : 0x03);
  headerDate(header.data() + 1);
  putLe16(header.data() + 8, static_cast<std::uint16_t>(header.size()));
  putLe16(header.data() + 10, static_cast<std::uint16_t>(recordLength));
  header[29] = 0x7A;
  header[header.size() - 1] = 0x0D;
  return parseLayout(file, std::move(header));
}

std::shared_ptr<TableFile> TableFile::open(const std::filesystem::path& file, Access access) {
  // A replacement that died between its renames is finished before the
  // table is looked at: its old table must not be read beside its new memo
  // file, nor its new table (only in a work file) taken for a leftover.
  Beside beside = lookBeside(file);
  if (!beside.intent.empty() && ReplaceIntent::rollForwardFound(beside.intent, file))
    beside = lookBeside(file);
  auto found = findNoCase(file);
  if (!found) failNotFound(file);
  auto t = openFound(*found, access);
  // A table without the pair mark beside a memo file with one may be the
  // old table of a replacement that an older version left half done.
  const bool markAlone = t->memo_ && t->memo_->mark() && !t->layout_.mark;
  if (t->pairAgrees() && !markAlone) {
    removeAbandoned(beside.work);
    return t;
  }
  const PairMark memoMark = *t->memo_->mark();
  const std::filesystem::path memoPath = t->memo_->path();
  t->close();
  completeInterruptedReplace(*found, memoMark);
  // Opened again even when nothing was completed here: another process
  // meeting the same pair may have completed it meanwhile.
  t = openFound(*found, access);
  if (t->pairAgrees()) {
    removeAbandoned(beside.work);
    return t;
  }
  t->close();
  failNotAPair(*found, memoPath);
}

std::shared_ptr<TableFile> TableFile::openFound(const std::filesystem::path& found, Access access) {
  std::shared_ptr<TableFile> t(new TableFile());
  t->path_ = found;
  t->access_ = access;
  t->fd_ = openFile(t->path_, &t->writable_);
  if (::flock(t->fd_, (access == Access::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    int e = errno;
    t->close();
    if (e == EWOULDBLOCK) {
      if (access == Access::Exclusive) failLockedByOthers(t->path_);
      failLockedExclusive(t->path_);
    }
    failIo(t->path_, "锁定", e);
  }
  // The header before the size: appenders write the record before raising
  // the count, so a count read first never runs past the size read after.
  std::string header(kDescriptorSize, '\0');
  {
    std::optional<RangeLock> lock;
    if (t->shared()) lock.emplace(t->fd_, t->path_, RangeLock::Kind::Read, 0, kDescriptorSize);
    ssize_t got = ::pread(t->fd_, header.data(), header.size(), 0);
    if (got < 0) failIo(t->path_, "读取", errno);
    if (static_cast<std::size_t>(got) < kDescriptorSize) failCorrupt(t->path_, "文件头不完整");
  }
  struct stat st {};
  if (::fstat(t->fd_, &st) != 0) failIo(t->path_, "读取", errno);
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  std::uint16_t headerLength = declaredHeaderLength(header.data());
  if (headerLength < kDescriptorSize * 2 + 1) failCorrupt(t->path_, "文件头长度过小");
  if (size < headerLength) failCorrupt(t->path_, "文件头不完整");
  header.resize(headerLength);
  preadExact(t->fd_, t->path_, header.data() + kDescriptorSize, headerLength - kDescriptorSize,
             kDescriptorSize);
  t->layout_ = parseLayout(t->path_, std::move(header));
  const Layout& l = t->layout_;
  if (l.headerLength + std::uint64_t(l.headerCount) * l.recordLength > size)
    failCorrupt(t->path_, "记录数超出文件长度");
  t->byName_ = FieldNames(l.fields);
  // On a network filesystem taking a lock is also what makes the client look
  // at the server again, so every read takes one there.
  t->unlockedReads_ = t->shared() && onLocalDisk(t->fd_);

  if (t->hasMemoFields()) {
    MemoKind kind = l.memoKind;
    std::filesystem::path memoPath;
    if (kind == MemoKind::None) {
      // A plain dBASE III mark with memo fields: take whichever memo file exists.
      auto fpt = findNoCase(std::filesystem::path(t->path_).replace_extension(".FPT"));
      kind = fpt ? MemoKind::Fpt : MemoKind::Dbt;
    }
    memoPath = siblingNoCase(t->path_, kind == MemoKind::Fpt ? ".FPT" : ".DBT");
    if (!findNoCase(memoPath)) failMemoMissing(t->path_, memoPath);
    bool memoWritable = false;
    int memoFd = openFile(memoPath, &memoWritable);
    t->layout_.memoKind = kind;
    t->memo_ = std::make_unique<MemoFile>(memoFd, memoPath, kind);
  }
  return t;
}

bool TableFile::pairAgrees() const {
  if (!memo_ || !layout_.mark || !memo_->mark()) return true;
  return *layout_.mark == *memo_->mark();
}

TableFile::TableFile(std::filesystem::path path, Access access, int fd, Layout layout,
                     std::unique_ptr<MemoFile> memo)
    : path_(std::move(path)), access_(access), fd_(fd), layout_(std::move(layout)),
      memo_(std::move(memo)) {
  byName_ = FieldNames(layout_.fields);
}

TableFile::~TableFile() { close(); }

void TableFile::close() {
  releaseTurn();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memo_.reset();
}

int TableFile::fd() const {
  if (fd_ < 0) failClosed(path_);
  return fd_;
}

std::string TableFile::upper(std::string_view name) { return upperAscii(name); }

int TableFile::fieldIndex(std::string_view name) const { return byName_.find(name); }

int TableFile::requireField(std::string_view name) const {
  int i = fieldIndex(name);
  if (i < 0) failNoSuchField(path_, name);
  return i;
}

bool TableFile::hasMemoFields() const {
  for (const Field& f : layout_.fields)
    if (f.type == FieldType::Memo) return true;
  return false;
}

int TableFile::writableFd() const {
  int f = fd();
  if (!writable_) failIo(path_, "写入", EACCES);
  return f;
}

std::uint32_t TableFile::recordCount() const {
  if (heldTurn_) return countInTurn();
  char buf[4];
  std::optional<RangeLock> lock;
  if (shared()) lock.emplace(fd(), path_, RangeLock::Kind::Read, kCountStart, kCountLength);
  preadExact(fd(), path_, buf, sizeof buf, 4);
  return getLe32(buf);
}

// Every writer of the count holds the append turn, so its holder reads the
// count without the lock on its bytes.
std::uint32_t TableFile::countInTurn() const {
  if (heldTurn_ && turnCount_) return *turnCount_;
  char buf[4];
  preadExact(fd(), path_, buf, sizeof buf, 4);
  const std::uint32_t count = getLe32(buf);
  if (heldTurn_) turnCount_ = count;
  return count;
}

void TableFile::countedInTurn(std::uint32_t count) {
  if (heldTurn_) turnCount_ = count;
}

bool TableFile::counted(std::uint32_t recno) const {
  if (recno <= seenCount_.load(std::memory_order_relaxed)) return true;
  const std::uint32_t count = recordCount();
  std::uint32_t seen = seenCount_.load(std::memory_order_relaxed);
  while (seen < count && !seenCount_.compare_exchange_weak(seen, count, std::memory_order_relaxed)) {
  }
  return recno <= count;
}

void TableFile::readRecords(std::uint32_t first, std::uint32_t n, char* buf) const {
  const std::size_t length = std::size_t(n) * layout_.recordLength;
  const std::uint64_t offset = recordOffset(first);
  std::optional<RangeLock> lock;
  if (shared()) lock.emplace(fd(), path_, RangeLock::Kind::Read, offset, length);
  preadExact(fd(), path_, buf, length, offset);
}

// A rewrite of a record in place is the only write a reader of a counted
// record can meet (appends go past the count, memo texts into new blocks,
// a deletion flag is one byte). So a single read may skip its lock while
// no rewriter is about: before it reads, it asks whether anyone holds a
// lock from the record on, which covers every rewriter's slot, the append
// turn that a rewrite holds, and a lock another program holds on the
// record; a rewriter that takes its slot after that question waits
// kRewriterGrace before it writes, and a read that took half of that is
// done again under its lock. Whatever is unsure goes the locked way.
bool TableFile::readRecordUnlocked(std::uint32_t recno, char* buf) const {
  const auto start = std::chrono::steady_clock::now();
  struct flock fl {};
  fl.l_type = F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(recordOffset(recno));
  fl.l_len = 0;  // to the end of every offset
  if (::fcntl(fd(), F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK) return false;
  preadExact(fd(), path_, buf, layout_.recordLength, recordOffset(recno));
  return std::chrono::steady_clock::now() - start < kRewriterGrace / 2;
}

void TableFile::readRecord(std::uint32_t recno, char* buf) const {
  if (unlockedReads_ && readRecordUnlocked(recno, buf)) return;
  readRecords(recno, 1, buf);
}

// Tells readers that this handle rewrites records: it takes a free slot.
// Its first rewrite waits out the grace from then (readyToRewrite), which
// lets a read begun before it end unharmed.
void TableFile::announceRewriter() {
  if (announced_) return;
  const std::uint64_t first = static_cast<std::uint64_t>(::getpid()) % kRewriterSlotCount;
  for (std::uint64_t i = 0; i < kRewriterSlotCount; ++i) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(kRewriterSlots + (first + i) % kRewriterSlotCount);
    fl.l_len = 1;
    if (::fcntl(writableFd(), F_OFD_SETLK, &fl) == 0) {
      announced_ = true;
      announcedAt_ = std::chrono::steady_clock::now();
      return;
    }
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) failIo(path_, "锁定", errno);
  }
  failRangeBusy(path_, "写入", "", std::chrono::milliseconds(0));
}

void TableFile::readyToRewrite() {
  announceRewriter();
  if (graceOver_) return;
  std::this_thread::sleep_until(announcedAt_ + kRewriterGrace);
  graceOver_ = true;
}

void TableFile::announceRewrites() {
  if (shared()) announceRewriter();
}

std::uint32_t TableFile::memoBlock(int index, std::string_view rec) const {
  const Field& f = layout_.fields[static_cast<std::size_t>(index)];
  std::string_view p = rec.substr(static_cast<std::size_t>(f.offset),
                                  static_cast<std::size_t>(f.length));
  if (f.length == 4) return getLe32(p.data());
  std::uint64_t value = 0;
  bool digits = false;
  for (char c : p) {
    if (c == ' ' || c == '\0') {
      if (digits) break;
      continue;
    }
    if (c < '0' || c > '9') failCorrupt(path_, "字段“" + f.name + "”的备注指针无效");
    digits = true;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 0xFFFFFFFFull) failCorrupt(path_, "字段“" + f.name + "”的备注指针无效");
  }
  return static_cast<std::uint32_t>(value);
}

void TableFile::setMemoBlock(int index, std::string& rec, std::uint32_t block) const {
  const Field& f = layout_.fields[static_cast<std::size_t>(index)];
  char* p = rec.data() + f.offset;
  if (f.length == 4) {
    putLe32(p, block);
    return;
  }
  char text[16];
  if (block == 0)
    std::snprintf(text, sizeof text, "%10s", "");
  else
    std::snprintf(text, sizeof text, "%10u", block);
  std::copy(text, text + 10, p);
}

std::string TableFile::readMemo(int index, std::string_view rec) const {
  std::uint32_t block = memoBlock(index, rec);
  if (block == 0) return {};
  if (!memo_) failClosed(path_);
  return memo_->read(block);
}

void TableFile::takeTurn(std::optional<RangeLock>& turn) {
  if (!heldTurn_) turn.emplace(writableFd(), path_, RangeLock::Kind::Write, kAppendLockOffset, 1);
}

void TableFile::holdTurn() {
  if (heldTurn_) failRangeBusy(path_, "写入", "", std::chrono::milliseconds(0));
  heldTurn_.emplace(writableFd(), path_, RangeLock::Kind::Write, kAppendLockOffset, 1);
  turnCount_.reset();
}

void TableFile::releaseTurn() {
  heldTurn_.reset();
  turnCount_.reset();
}

void TableFile::pwriteAll(const char* data, std::size_t n, std::uint64_t offset) {
  writeAt(writableFd(), path_, data, n, offset);
}

void TableFile::storeMemos(std::string& bytes, const std::map<int, std::string>& memos) {
  for (const auto& [index, text] : memos) {
    if (index < 0 || static_cast<std::size_t>(index) >= layout_.fields.size()) continue;
    if (text.empty()) {
      setMemoBlock(index, bytes, 0);
      continue;
    }
    if (!memo_) failClosed(path_);
    setMemoBlock(index, bytes, memo_->write(text));
  }
}

std::uint32_t TableFile::append(std::string bytes, const std::map<int, std::string>& memos) {
  if (bytes.size() != layout_.recordLength) failWrongType(path_, "", "与记录的结构不符");
  std::optional<RangeLock> turn;
  takeTurn(turn);
  storeMemos(bytes, memos);
  const std::uint32_t count = countInTurn();
  if (count == 0xFFFFFFFFu) failIo(path_, "追加记录到", EFBIG);
  bytes[0] = ' ';
  bytes.push_back('\x1A');
  pwriteAll(bytes.data(), bytes.size(), recordOffset(count + 1));
  storeCount(count + 1);
  return count + 1;
}

void TableFile::write(std::uint32_t recno, std::string bytes,
                      const std::map<int, std::string>& memos) {
  if (bytes.size() != layout_.recordLength) failWrongType(path_, "", "与记录的结构不符");
  if (shared()) readyToRewrite();
  std::optional<RangeLock> turn;
  takeTurn(turn);
  if (recno == 0 || !counted(recno)) failOutOfRange(path_, recno);
  storeMemos(bytes, memos);
  // The deletion flag is left as stored: only setDeleted changes it.
  const std::uint64_t offset = recordOffset(recno) + 1;
  std::optional<RangeLock> lock;
  if (shared()) lock.emplace(fd_, path_, RangeLock::Kind::Write, offset, bytes.size() - 1);
  pwriteAll(bytes.data() + 1, bytes.size() - 1, offset);
}

std::uint32_t TableFile::appendMany(std::vector<RecordImage>& records) {
  if (records.empty()) return 0;
  const std::size_t length = layout_.recordLength;
  for (const RecordImage& r : records)
    if (r.bytes.size() != length) failWrongType(path_, "", "与记录的结构不符");
  std::optional<RangeLock> turn;
  takeTurn(turn);
  const std::uint32_t count = countInTurn();
  if (records.size() > std::size_t(0xFFFFFFFFu - count)) failIo(path_, "追加记录到", EFBIG);
  std::string all;
  all.reserve(records.size() * length + 1);
  for (RecordImage& r : records) {
    storeMemos(r.bytes, r.memos);
    r.bytes[0] = ' ';
    all += r.bytes;
  }
  all.push_back('\x1A');
  pwriteAll(all.data(), all.size(), recordOffset(count + 1));
  const std::uint32_t last = count + static_cast<std::uint32_t>(records.size());
  storeCount(last);
  return count + 1;
}

// The header's date and record count after an append, under the count's
// own lock, and the count the turn now holds.
void TableFile::storeCount(std::uint32_t count) {
  char header[kCountLength];
  headerDate(header);
  putLe32(header + 3, count);
  std::optional<RangeLock> lock;
  if (shared()) lock.emplace(fd_, path_, RangeLock::Kind::Write, kCountStart, kCountLength);
  pwriteAll(header, sizeof header, kCountStart);
  countedInTurn(count);
}

std::uint32_t TableFile::appendRun(std::string bytes) {
  const std::size_t length = layout_.recordLength;
  if (bytes.empty()) return 0;
  if (bytes.size() % length != 0) failWrongType(path_, "", "与记录的结构不符");
  const std::size_t n = bytes.size() / length;
  std::optional<RangeLock> turn;
  takeTurn(turn);
  const std::uint32_t count = countInTurn();
  if (n > std::size_t(0xFFFFFFFFu - count)) failIo(path_, "追加记录到", EFBIG);
  for (std::size_t k = 0; k < n; ++k) bytes[k * length] = ' ';
  // The end mark apart, so that a long run is never copied to make room for it.
  const char end = '\x1A';
  pwriteAll(bytes.data(), bytes.size(), recordOffset(count + 1));
  pwriteAll(&end, 1, recordOffset(count + 1) + bytes.size());
  const std::uint32_t last = count + static_cast<std::uint32_t>(n);
  storeCount(last);
  return count + 1;
}

void TableFile::beginWriteback() const {
  // Only a hint: where the system cannot, the sync does it all.
  (void)::sync_file_range(fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void TableFile::writeMany(std::vector<RecordImage>& records) {
  if (records.empty()) return;
  const std::size_t length = layout_.recordLength;
  for (const RecordImage& r : records)
    if (r.bytes.size() != length) failWrongType(path_, "", "与记录的结构不符");
  if (shared()) readyToRewrite();
  std::optional<RangeLock> turn;
  takeTurn(turn);
  const std::uint32_t count = countInTurn();
  for (const RecordImage& r : records)
    if (r.recno == 0 || r.recno > count) failOutOfRange(path_, r.recno);
  std::string run;
  for (std::size_t i = 0; i < records.size();) {
    const std::uint32_t first = records[i].recno;
    std::size_t n = 1;
    while (i + n < records.size() && records[i + n].recno == first + n) ++n;
    const std::uint64_t offset = recordOffset(first);
    std::optional<RangeLock> lock;
    if (shared()) lock.emplace(fd_, path_, RangeLock::Kind::Write, offset, n * length);
    // The run as stored, for its deletion flags, which only setDeleted changes.
    run.resize(n * length);
    preadExact(fd_, path_, run.data(), run.size(), offset);
    for (std::size_t k = 0; k < n; ++k) {
      RecordImage& r = records[i + k];
      storeMemos(r.bytes, r.memos);
      std::copy(r.bytes.begin() + 1, r.bytes.end(), run.begin() + std::ptrdiff_t(k * length + 1));
    }
    pwriteAll(run.data(), run.size(), offset);
    i += n;
  }
}

// Refuses a run of n records from `first` that does not lie within the
// count, naming the first number outside it.
void TableFile::requireRun(std::uint32_t first, std::uint64_t n, std::uint32_t count) const {
  if (first == 0 || first > count || n > std::uint64_t(count) - first + 1)
    failOutOfRange(path_, first == 0 || first > count ? first : count + 1);
}

void TableFile::writeRun(std::uint32_t first, std::string_view bytes) {
  const std::size_t length = layout_.recordLength;
  if (bytes.empty()) return;
  if (bytes.size() % length != 0) failWrongType(path_, "", "与记录的结构不符");
  const std::size_t n = bytes.size() / length;
  if (shared()) readyToRewrite();
  std::optional<RangeLock> turn;
  takeTurn(turn);
  const std::uint32_t count = countInTurn();
  requireRun(first, n, count);
  const std::uint64_t offset = recordOffset(first);
  std::optional<RangeLock> lock;
  if (shared()) lock.emplace(fd_, path_, RangeLock::Kind::Write, offset, bytes.size());
  // Piece by piece under the one lock: each piece as stored, for its
  // deletion flags, with the new bytes copied over the rest.
  const std::size_t perPiece = std::max<std::size_t>(1, (512u * 1024u) / length);
  std::string piece(std::min(n, perPiece) * length, '\0');
  for (std::size_t done = 0; done < n;) {
    const std::size_t m = std::min(perPiece, n - done);
    const std::uint64_t at = offset + std::uint64_t(done) * length;
    preadExact(fd_, path_, piece.data(), m * length, at);
    const char* from = bytes.data() + done * length;
    for (std::size_t k = 0; k < m; ++k)
      std::copy(from + k * length + 1, from + (k + 1) * length, piece.data() + k * length + 1);
    pwriteAll(piece.data(), m * length, at);
    done += m;
  }
}

void TableFile::patchRun(std::uint32_t first, std::uint32_t n, const Table::Patch& patch) {
  if (n == 0) return;
  const std::size_t length = layout_.recordLength;
  if (shared()) readyToRewrite();
  std::optional<RangeLock> turn;
  takeTurn(turn);
  const std::uint32_t count = countInTurn();
  requireRun(first, n, count);
  const std::uint64_t offset = recordOffset(first);
  std::optional<RangeLock> lock;
  if (shared()) lock.emplace(fd_, path_, RangeLock::Kind::Write, offset, std::uint64_t(n) * length);
  const std::uint32_t perPiece =
      static_cast<std::uint32_t>(std::max<std::size_t>(1, (512u * 1024u) / length));
  std::string piece(std::size_t(std::min(n, perPiece)) * length, '\0');
  for (std::uint32_t done = 0; done < n;) {
    const std::uint32_t m = std::min(perPiece, n - done);
    const std::uint64_t at = offset + std::uint64_t(done) * length;
    preadExact(fd_, path_, piece.data(), std::size_t(m) * length, at);
    for (std::uint32_t k = 0; k < m; ++k) {
      char* record = piece.data() + std::size_t(k) * length;
      const char flag = record[0];
      patch(record, first + done + k);
      record[0] = flag;
    }
    pwriteAll(piece.data(), std::size_t(m) * length, at);
    done += m;
  }
}

void TableFile::patchRuns(const std::vector<Table::Run>& runs, const Table::PiecePatch& patch) {
  const std::size_t length = layout_.recordLength;
  if (shared()) readyToRewrite();
  std::optional<RangeLock> turn;
  takeTurn(turn);
  const std::uint32_t count = countInTurn();
  std::uint32_t longest = 0;
  for (const Table::Run& r : runs) {
    if (r.n == 0) continue;
    requireRun(r.first, r.n, count);
    longest = std::max(longest, r.n);
  }
  const std::uint32_t perPiece =
      static_cast<std::uint32_t>(std::max<std::size_t>(1, (512u * 1024u) / length));
  std::string piece(std::size_t(std::min(longest, perPiece)) * length, '\0');
  std::string flags;  // of the piece's records, which the patch cannot change
  for (const Table::Run& r : runs) {
    if (r.n == 0) continue;
    const std::uint64_t offset = recordOffset(r.first);
    std::optional<RangeLock> lock;
    if (shared()) lock.emplace(fd_, path_, RangeLock::Kind::Write, offset, std::uint64_t(r.n) * length);
    for (std::uint32_t done = 0; done < r.n;) {
      const std::uint32_t m = std::min(perPiece, r.n - done);
      const std::uint64_t at = offset + std::uint64_t(done) * length;
      preadExact(fd_, path_, piece.data(), std::size_t(m) * length, at);
      flags.resize(m);
      for (std::uint32_t k = 0; k < m; ++k) flags[k] = piece[std::size_t(k) * length];
      patch(piece.data(), r.first + done, m);
      for (std::uint32_t k = 0; k < m; ++k) piece[std::size_t(k) * length] = flags[k];
      pwriteAll(piece.data(), std::size_t(m) * length, at);
      done += m;
    }
  }
}

void TableFile::setDeleted(std::uint32_t recno, bool deleted) {
  if (recno == 0 || !counted(recno)) failOutOfRange(path_, recno);
  char flag = deleted ? '*' : ' ';
  pwriteAll(&flag, 1, recordOffset(recno));
}

void TableFile::replaceFiles(int fd, std::unique_ptr<MemoFile> memo, const Layout& layout) {
  releaseTurn();
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  if (memo) memo_ = std::move(memo);
  layout_.headerBytes = layout.headerBytes;
  layout_.headerCount = layout.headerCount;
  seenCount_ = 0;  // packed or zapped: fewer records now
  layout_.mark = layout.mark;
}

}  // namespace lanshan::table::detail

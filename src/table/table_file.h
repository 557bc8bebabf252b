#pragma once
// An open table file: its layout as read from the header, its descriptors
// and locks. Records keep a shared pointer to it for field lookup and memo
// reading; closing it releases the descriptors even while records live on.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/field.h"
#include "table/field_names.h"
#include "table/memo_file.h"
#include "table/pair_mark.h"
#include "table/range_lock.h"
#include "table/table.h"

namespace lanshan::table::detail {

// A record to be written: its number (0 for one to append), its bytes in
// the table's layout and its new memo texts by field index.
struct RecordImage {
  std::uint32_t recno = 0;
  std::string bytes;
  std::map<int, std::string> memos;
};

// What the header of a table says, checked against itself.
struct Layout {
  std::uint8_t version = 0x03;
  std::uint8_t codePage = 0x7A;
  std::uint16_t headerLength = 0;
  std::uint16_t recordLength = 0;
  std::uint32_t headerCount = 0;
  std::vector<Field> fields;
  std::string headerBytes;  // the whole header as stored
  MemoKind memoKind = MemoKind::None;
  std::optional<PairMark> mark;  // the pair mark in the header, if any
};

// Reads and checks a header; `head` holds at least the first 32 bytes and
// `readRest` fetches the whole header of the given length.
Layout parseLayout(const std::filesystem::path& file, std::string header);
std::uint16_t declaredHeaderLength(const char* first32);

// A header for a new table of the given fields (0x03, or 0xF5 with memos).
Layout makeLayout(const std::filesystem::path& file, const Structure& fields);

// Readers and writers of a shared table keep out of each other's way with
// OFD byte-range locks (see RangeLock): a write holds the record's range
// exclusively, a read holds the range it reads shared, one lock for each
// chunk of a scan; the header's count is read and raised the same way.
// Appenders take turns through a lock of a byte far past any data. A table
// opened exclusively has no one to wait for and takes none but the last.
class TableFile {
 public:
  // Opens the table; a table whose memo file carries another pair's mark is
  // refused, unless the new table of an interrupted replacement is found
  // beside it and put in its place.
  static std::shared_ptr<TableFile> open(const std::filesystem::path& file, Access access);
  // A table just made: fd is locked exclusively already.
  TableFile(std::filesystem::path path, Access access, int fd, Layout layout,
            std::unique_ptr<MemoFile> memo);
  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  void close();
  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  Access access() const { return access_; }
  const Layout& layout() const { return layout_; }
  const std::vector<Field>& fields() const { return layout_.fields; }
  std::uint16_t recordLength() const { return layout_.recordLength; }
  int fieldIndex(std::string_view name) const;
  static std::string upper(std::string_view name);  // ASCII letters only
  int requireField(std::string_view name) const;  // throws NoSuchField
  bool hasMemoFields() const;
  const MemoFile* memo() const { return memo_.get(); }
  int fd() const;
  int writableFd() const;  // Io failure for a table opened read-only

  std::uint32_t recordCount() const;
  // The count, for the holder of the append turn only.
  std::uint32_t countInTurn() const;
  // Whether record recno (1-based) is counted in the header. The count
  // only grows while a table is open (packing and zapping need an
  // exclusive open), so a number within a count seen before is answered
  // without reading the header again.
  bool counted(std::uint32_t recno) const;
  // Reads n records from `first` (1-based) into buf; Corrupt when the file
  // is shorter than its count says.
  void readRecords(std::uint32_t first, std::uint32_t n, char* buf) const;
  // Reads one record, as readRecords does. In a shared open on a local
  // disk it is read without a lock of its own while no handle that
  // rewrites records is open (see announceRewriter).
  void readRecord(std::uint32_t recno, char* buf) const;

  // Calls fn(recordBytes, recno) for every record from `first` on, the
  // deleted ones too, reading in large chunks; stops when fn returns false.
  template <class Fn>
  void scan(std::uint32_t first, Fn&& fn) const;

  // Memo pointers as stored in a memo field of a record.
  std::uint32_t memoBlock(int index, std::string_view recordBytes) const;
  void setMemoBlock(int index, std::string& recordBytes, std::uint32_t block) const;
  std::string readMemo(int index, std::string_view recordBytes) const;  // GBK bytes

  // Writes under the append lock. `memos` are new memo texts (GBK) by field
  // index, stored in new blocks before the record.
  std::uint32_t append(std::string bytes, const std::map<int, std::string>& memos);
  void write(std::uint32_t recno, std::string bytes, const std::map<int, std::string>& memos);
  void setDeleted(std::uint32_t recno, bool deleted);
  // Many records under one turn, each run of consecutive numbers with one
  // lock and one transfer.
  std::uint32_t appendMany(std::vector<RecordImage>& records);
  void writeMany(std::vector<RecordImage>& records);
  void writeRun(std::uint32_t first, std::string_view bytes);
  void patchRun(std::uint32_t first, std::uint32_t n, const Table::Patch& patch);
  // Whole records as bytes, appended under one turn (Table::appendRun).
  std::uint32_t appendRun(std::string bytes);
  void beginWriteback() const;
  void patchRuns(const std::vector<Table::Run>& runs, const Table::PiecePatch& patch);
  // Table::announceRewrites.
  void announceRewrites();

  // The append turn held across calls (Table::AppendTurn): the writes
  // below go in it instead of taking their own, and recordCount() reads
  // the count as its holder may.
  void holdTurn();
  void releaseTurn();

  // After pack or zap: the new files, already in place and locked, and the
  // header they were written with.
  void replaceFiles(int fd, std::unique_ptr<MemoFile> memo, const Layout& layout);

 private:
  TableFile() = default;
  static std::shared_ptr<TableFile> openFound(const std::filesystem::path& found, Access access);
  bool pairAgrees() const;
  bool shared() const { return access_ == Access::Shared; }
  void storeMemos(std::string& bytes, const std::map<int, std::string>& memos);
  bool readRecordUnlocked(std::uint32_t recno, char* buf) const;
  void announceRewriter();
  // Announced, and the grace waited out since: called before each rewrite.
  void readyToRewrite();
  void storeCount(std::uint32_t count);
  void requireRun(std::uint32_t first, std::uint64_t n, std::uint32_t count) const;
  void takeTurn(std::optional<RangeLock>& turn);
  void countedInTurn(std::uint32_t count);
  void pwriteAll(const char* data, std::size_t n, std::uint64_t offset);
  std::uint64_t recordOffset(std::uint32_t recno) const {
    return layout_.headerLength + std::uint64_t(recno - 1) * layout_.recordLength;
  }

  std::filesystem::path path_;
  Access access_ = Access::Shared;
  int fd_ = -1;
  bool writable_ = true;
  Layout layout_;
  FieldNames byName_;
  std::unique_ptr<MemoFile> memo_;
  mutable std::atomic<std::uint32_t> seenCount_{0};
  bool unlockedReads_ = false;  // single reads may go without a lock (a local disk)
  bool announced_ = false;      // this handle holds a rewriter's slot
  std::chrono::steady_clock::time_point announcedAt_{};
  bool graceOver_ = false;      // its first rewrite has waited out the grace
  std::optional<RangeLock> heldTurn_;  // the append turn, held across calls
  mutable std::optional<std::uint32_t> turnCount_;  // the count, once read in the held turn
};

template <class Fn>
void TableFile::scan(std::uint32_t first, Fn&& fn) const {
  const std::uint32_t count = recordCount();
  if (first == 0 || first > count) return;
  const std::size_t recLen = layout_.recordLength;
  const std::uint32_t perChunk =
      static_cast<std::uint32_t>(std::max<std::size_t>(1, (512u * 1024u) / recLen));
  std::string buffer(std::size_t(std::min(perChunk, count - first + 1)) * recLen, '\0');
  for (std::uint32_t at = first; at <= count;) {
    std::uint32_t n = std::min(perChunk, count - at + 1);
    readRecords(at, n, buffer.data());
    for (std::uint32_t i = 0; i < n; ++i)
      if (!fn(std::string_view(buffer.data() + std::size_t(i) * recLen, recLen), at + i)) return;
    at += n;
  }
}

}  // namespace lanshan::table::detail

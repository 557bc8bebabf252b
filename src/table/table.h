#pragma once
// The table engine over dBASE-format files (.DBF, with .FPT memo files).
//
// Reads dBASE III (0x03, 0x83), FoxPro 2.x (0xF5) and the later FoxPro
// layout (0x30, 0x31). Tables it creates are 0x03, or 0xF5 with an .FPT
// memo file of 64-byte blocks, code page mark 0x7A (GBK). Index orders are
// computed when asked for; no index file is written, and the structural
// index flag is cleared in every table written.
//
// Every change is handed to the operating system before the call returns.
// Deleted records are invisible to every scan, count, order and copy; only
// read(recno) still returns them (with deleted() true).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/error.h"
#include "table/field.h"
#include "table/record.h"

namespace lanshan::table {

enum class Access { Shared, Exclusive };

enum class Format : std::uint8_t {
  Dbase3 = 0x03,
  Dbase3Memo = 0x83,
  FoxPro2 = 0xF5,
  VisualFoxPro = 0x30,
  VisualFoxProAutoinc = 0x31,
};

using Predicate = std::function<bool(const Record&)>;
// A key for a computed order: bytes compared as unsigned bytes (for text
// fields, their GBK bytes: Record::raw). Ties keep record order.
using KeyFunction = std::function<std::string(const Record&)>;

// The file a name or an open table stands for, and its size and time of
// change as the system holds them: two stamps differ when the file was
// replaced or changed.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedSec = 0, modifiedNsec = 0;
  bool sameFile(const FileStamp& o) const { return device == o.device && inode == o.inode; }
  bool operator==(const FileStamp&) const = default;
  // The file the path names now (links followed); nullopt when there is none.
  static std::optional<FileStamp> at(const std::filesystem::path& path);
};

struct CopyOptions {
  std::vector<std::string> fields;  // empty: every field, in table order
  Predicate where;                  // empty: every live record
};

class Table {
 public:
  // Opens an existing table, found whatever the case of its name (and of
  // its .FPT). A shared open never blocks another shared
  // open; an exclusive open fails at once (TableError Locked) while any
  // other handle, in this process or another, has the table open, and while
  // it is open every other open fails. A missing .FPT for a table with memo
  // fields is an error. The header is read; the records are not. What a
  // writer that died left beside the table is dealt with first: a
  // replacement it left between its renames is finished, its work files
  // removed.
  //
  // A read or write that meets a lock another program holds on the bytes
  // it needs waits at most lockWait() (table/lock_wait.h), then fails with
  // TableError Locked naming the table and the holder.
  static Table open(const std::filesystem::path& file, Access access = Access::Shared);

  // Creates a new empty table (replacing an existing file of that name, which
  // must not be open elsewhere) and returns it opened exclusively. The format
  // is 0xF5 with an .FPT when a field is a memo, 0x03 otherwise.
  static Table create(const std::filesystem::path& file, const Structure& fields);

  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;
  ~Table();

  void close();
  bool isOpen() const;
  const std::filesystem::path& path() const;
  Access access() const;
  Format format() const;
  std::uint8_t codePageMark() const;

  const std::vector<Field>& fields() const;
  int fieldIndex(std::string_view name) const;  // case-insensitive; -1 when absent
  bool hasField(std::string_view name) const { return fieldIndex(name) >= 0; }
  Structure structure() const;

  // The file this table has open, as it is now; nullopt when closed.
  std::optional<FileStamp> stamp() const;

  // The number of records in the file now, deleted ones included (another
  // copy of the program may have appended since the open).
  std::uint32_t recordCount() const;

  Record blank() const;                       // a blank record of this layout, recno 0
  Record read(std::uint32_t recno) const;     // 1-based; TableError OutOfRange past the end

  // Live records in physical order. The record passed is valid only during
  // the call. Returning false from the second form stops the walk.
  void forEach(const std::function<void(const Record&)>& fn) const;
  void forEachWhile(const std::function<bool(const Record&)>& fn) const;
  // The stored bytes of the live records after record `after`, in
  // physical order, with no Record made for each: for walks that read a
  // field or two of every record by its place (Field::offset). The view is
  // valid only during the call; returning false stops the walk.
  void scanBytes(const std::function<bool(std::string_view bytes, std::uint32_t recno)>& fn,
                 std::uint32_t after = 0) const;

  std::vector<std::uint32_t> select(const Predicate& where = {}) const;
  std::uint32_t count(const Predicate& where = {}) const;
  // The first live record after `after` that satisfies the predicate.
  std::optional<std::uint32_t> locate(const Predicate& where, std::uint32_t after = 0) const;

  // A computed order: record numbers of the live records that satisfy
  // `where`, sorted by key, ties in record order.
  std::vector<std::uint32_t> order(const KeyFunction& key, const Predicate& where = {}) const;

  // Appends the record under a short lock (two copies appending at once
  // never lose a record) and returns its record number. The record is
  // written with the end-of-file mark before the header's count is raised.
  std::uint32_t append(const Record& record);
  std::uint32_t appendBlank();
  // Overwrites record record.recno() with the record's fields.
  void write(const Record& record);

  // The append turn, held by this handle for a test and the append or
  // rewrite that depends on it: no other handle (in this process or
  // another) appends or rewrites a record of the table meanwhile. While it
  // is held, recordCount() is one read, and this handle's appends and
  // writes go in it. Hold it only across the test and the write, never
  // while a question is open; the table must stay open meanwhile. Throws
  // TableError as the writes do (Locked when it cannot be had in time).
  class AppendTurn {
   public:
    explicit AppendTurn(Table& table);
    ~AppendTurn();
    AppendTurn(const AppendTurn&) = delete;
    AppendTurn& operator=(const AppendTurn&) = delete;

   private:
    std::shared_ptr<detail::TableFile> file_;
  };

  // Bulk forms for long runs of records, with the guarantees of the single
  // ones: one lock and one transfer for each run of consecutive record
  // numbers instead of one for each record.
  // The records of the given numbers, in the given order (TableError
  // OutOfRange when one is past the end).
  std::vector<Record> readMany(const std::vector<std::uint32_t>& recnos) const;
  // Appends the records in order, as one turn of append(): their bytes and
  // the end-of-file mark are written before the header's count is raised.
  // Returns the number of the first (0 when there are none).
  std::uint32_t appendMany(const std::vector<Record>& records);
  // Overwrites each record's recno with its fields, as write() does (the
  // deletion flags stay as stored), in one turn; nothing is written when a
  // number is past the end.
  void writeMany(const std::vector<Record>& records);
  // Overwrites the records from `first` on with `bytes`, whole records of
  // this table's layout as read (memo pointers included; the deletion
  // flags stay as stored), under one lock; nothing is written when one is
  // past the end.
  void writeRun(std::uint32_t first, std::string_view bytes);
  // Changes records in place, with no Record made for each: the n records
  // from `first` on are read as stored under one write lock and handed, one
  // by one and in order, to `patch` (the record's bytes, recordLength of
  // them, and its number), which may change any byte but the deletion flag,
  // deleted records included; then they are written back. A run longer than
  // the engine moves at a time (half a megabyte) is read and written piece
  // by piece under the one lock. Nothing is written when one is past the
  // end, nor for the piece in which `patch` throws.
  using Patch = std::function<void(char* bytes, std::uint32_t recno)>;
  void patchRun(std::uint32_t first, std::uint32_t n, const Patch& patch);
  // The stored bytes of the records of the given numbers, one after
  // another in the given order (recordLength each, deletion flags as
  // stored), read as readMany reads them, with no Record made for each.
  std::string readManyBytes(const std::vector<std::uint32_t>& recnos) const;
  // Appends whole records of this table's layout, given as their bytes, as
  // one turn of append(): each is stored live whatever its first byte, its
  // memo pointers as given (for a table with memo fields, blocks of this
  // table's memo file or none). Returns the number of the first (0 when
  // there are none).
  std::uint32_t appendRun(std::string bytes);
  // Asks the system to begin writing the table's changed bytes to the
  // disc, without waiting for it: a sync later has less left to wait for.
  // It makes nothing safe by itself.
  void beginWriteback() const;
  // Several runs changed as patchRun changes each, in the order given
  // (record numbers rising, no run overlapping another), in one turn and
  // with one buffer; each run has its own lock, which is let go before the
  // next is taken. The patch is handed each piece read: its records one
  // after the other (recordLength bytes each), the number of the first and
  // how many there are. Nothing is written when a run reaches past the end.
  struct Run {
    std::uint32_t first, n;
  };
  using PiecePatch = std::function<void(char* records, std::uint32_t first, std::uint32_t n)>;
  void patchRuns(const std::vector<Run>& runs, const PiecePatch& patch);
  // Tells other handles now that this one is about to rewrite records, so
  // that the wait every first rewrite owes the readers already under way
  // passes while the caller works out what to write. Rewriting stays as
  // safe as before: the first rewrite still waits until that much time has
  // passed since this call.
  void announceRewrites();
  void setDeleted(std::uint32_t recno, bool deleted);

  // Exclusive only (TableError NotExclusive otherwise). Write a new file,
  // sync it, then replace the old one.
  void pack();
  void zap();

  // Copies to a new table (replacing dest). With every field the copy keeps
  // this table's layout and type byte; with a subset it is written as
  // create() would. Memo text is copied. Returns the number of records.
  std::uint32_t copyTo(const std::filesystem::path& dest, const CopyOptions& options = {}) const;
  void copyStructureTo(const std::filesystem::path& dest,
                       const std::vector<std::string>& fields = {}) const;
  // Appends the live records of `from` that satisfy `where`, field by field
  // name (fields this table lacks are dropped, missing ones stay blank).
  std::uint32_t appendFrom(const Table& from, const Predicate& where = {});
  // Writes the live records satisfying `where` in key order to a new table
  // with this table's structure.
  std::uint32_t sortTo(const std::filesystem::path& dest, const KeyFunction& key,
                       const Predicate& where = {}) const;

 private:
  explicit Table(std::shared_ptr<detail::TableFile> file);
  std::shared_ptr<detail::TableFile> file_;
};

}  // namespace lanshan::table

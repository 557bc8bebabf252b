/*
 * Gives callers record-level work on one table file: reading, scanning, picking, sorting,
 * appending, rewriting and copying. A Table is a thin handle that shares its TableFile with the
 * Records it hands out; most calls first pass through live, which refuses a closed table, and then
 * leave the byte work to TableFile. A record from another table is brought into this one's layout
 * before it is stored, byte for byte when the layouts agree and by field name otherwise. Jobs that
 * build a whole file fill a NewTable, commit it, and only then take its count or its descriptor.
 */
#include "table/table.h"

#include <sys/stat.h>

#include <algorithm>

#include "table/failures.h"
#include "table/find_no_case.h"
#include "table/new_table.h"
#include "table/table_file.h"
#include "table/work_files.h"

namespace lanshan::table {

using detail::TableFile;

namespace {

// Covers both a handle without a file (closed or moved from) and a TableFile closed while still
// shared; the first has no path to report. The result is const only through this signature: file_
// points to a non-const TableFile, so the mutating methods may cast the const away.
const TableFile& live(const std::shared_ptr<TableFile>& f) {
  if (!f || !f->isOpen()) detail::failClosed(f ? f->path() : std::filesystem::path());
  return *f;
}

// True when the bytes of a record of one table can stand unchanged in the other. Offsets count as
// well as types and widths, so the same fields in another order do not match; names are compared
// in upper case.
bool sameLayout(const TableFile& a, const TableFile& b) {
  if (&a == &b) return true;
  if (a.recordLength() != b.recordLength() || a.fields().size() != b.fields().size()) return false;
  for (std::size_t i = 0; i < a.fields().size(); ++i) {
    const Field& x = a.fields()[i];
    const Field& y = b.fields()[i];
    if (x.type != y.type || x.length != y.length || x.decimals != y.decimals ||
        x.offset != y.offset || TableFile::upper(x.name) != TableFile::upper(y.name))
      return false;
  }
  return true;
}

// Memo texts of `record` as new texts for a table of the same layout whose
// memo file is another: pending ones, and the stored ones read through.
std::map<int, std::string> memosToCopy(const Record& record) {
  // Pending texts go in first and the loop fills only the gaps, so a memo newly set on the record
  // is not replaced by its stored text.
  std::map<int, std::string> memos = record.pendingMemos();
  const auto& fs = record.fields();
  for (std::size_t i = 0; i < fs.size(); ++i)
    if (fs[i].type == FieldType::Memo && !memos.count(static_cast<int>(i)))
      memos[static_cast<int>(i)] = record.memoBytes(static_cast<int>(i));
  return memos;
}

// The record's bytes for the new table, its memos stored there.
std::string bytesForCopy(const Record& record, detail::NewTable& out) {
  // The block numbers in the copied bytes lead into the source's memo file, so each memo field is
  // stored again in `out` and its number overwritten. The source's own setMemoBlock can do this
  // because callers use it only when the new table keeps the source's layout.
  std::string bytes = record.bytes();
  const TableFile& src = *record.file();
  const auto& fs = src.fields();
  for (std::size_t i = 0; i < fs.size(); ++i) {
    if (fs[i].type != FieldType::Memo) continue;
    std::uint32_t block = out.storeMemo(record.memoBytes(static_cast<int>(i)));
    src.setMemoBlock(static_cast<int>(i), bytes, block);
  }
  return bytes;
}

}  // namespace

namespace {

// Device and inode tell which file it is, size and modification time whether it has changed; a
// file renamed over the path shows up by its other inode even if size and time agree.
FileStamp stampOf(const struct stat& st) {
  return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> FileStamp::at(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return stampOf(st);
}

// Asks the open descriptor, not the path: after another file has been renamed over the path, this
// still describes the file held open, while FileStamp::at(path()) describes the new one.
std::optional<FileStamp> Table::stamp() const {
  struct stat st {};
  if (!isOpen() || ::fstat(file_->fd(), &st) != 0) return std::nullopt;
  return stampOf(st);
}

Table::Table(std::shared_ptr<TableFile> file) : file_(std::move(file)) {}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&& other) noexcept {
  // The table given up is closed now, even while records of it live on.
  if (this != &other) {
    close();
    file_ = std::move(other.file_);
  }
  return *this;
}
Table::~Table() { close(); }

Table Table::open(const std::filesystem::path& file, Access access) {
  return Table(TableFile::open(file, access));
}

Table Table::create(const std::filesystem::path& file, const Structure& fields) {
  detail::NewTable out(file, detail::makeLayout(file, fields), false, detail::NewTable::Memo::Fresh);
  out.commit();
  // Layout, memo file and descriptor are taken out of `out` before it goes out of scope, and the
  // TableFile is built around them, so the new table stays open without being opened a second
  // time.
  detail::Layout layout = out.layout();
  auto memo = out.releaseMemo();
  int fd = out.releaseFd();
  return Table(std::make_shared<TableFile>(out.path(), Access::Exclusive, fd, std::move(layout),
                                           std::move(memo)));
}

// Closes the shared TableFile itself, since dropping the pointer alone would leave it open as long
// as a Record holds it. Records that outlive this see a closed file. A second call finds file_
// null and does nothing.
void Table::close() {
  if (file_) file_->close();
  file_.reset();
}

bool Table::isOpen() const { return file_ && file_->isOpen(); }

const std::filesystem::path& Table::path() const {
  // Static so that a closed handle can return a reference that stays valid; path() does not fail
  // on a closed table as the accessors below do.
  static const std::filesystem::path none;
  return file_ ? file_->path() : none;
}

Access Table::access() const { return live(file_).access(); }
Format Table::format() const { return static_cast<Format>(live(file_).layout().version); }
std::uint8_t Table::codePageMark() const { return live(file_).layout().codePage; }
const std::vector<Field>& Table::fields() const { return live(file_).fields(); }
int Table::fieldIndex(std::string_view name) const { return live(file_).fieldIndex(name); }

Structure Table::structure() const {
  Structure s;
  for (const Field& f : fields()) s.push_back(FieldSpec{f.name, f.type, f.length, f.decimals});
  return s;
}

std::uint32_t Table::recordCount() const { return live(file_).recordCount(); }

Record Table::blank() const {
  const TableFile& f = live(file_);
  // The first byte is the deletion mark, and a blank there means not deleted. The fields follow at
  // their offsets.
  std::string bytes(f.recordLength(), ' ');
  for (const Field& field : f.fields()) {
    bool binary = field.type == FieldType::Integer || field.type == FieldType::Double ||
                  field.type == FieldType::Currency || field.type == FieldType::DateTime ||
                  (field.type == FieldType::Memo && field.length == 4);
    // Binary fields need zero bytes: four blanks in an Integer field would read as 0x20202020,
    // that is 538976288, instead of 0. A memo pointer is binary only when 4 bytes wide; a wider
    // one is text and stays blank.
    if (binary) std::fill_n(bytes.begin() + field.offset, field.length, '\0');
  }
  return Record(file_, std::move(bytes), 0);
}

// Returns deleted records too, unlike the scans below; the caller can ask deleted(). Record
// numbers start at 1, so 0 is refused along with those past the end.
Record Table::read(std::uint32_t recno) const {
  const TableFile& f = live(file_);
  if (recno == 0 || !f.counted(recno)) detail::failOutOfRange(f.path(), recno);
  std::string bytes(f.recordLength(), '\0');
  f.readRecord(recno, bytes.data());
  return Record(file_, std::move(bytes), recno);
}

void Table::forEach(const std::function<void(const Record&)>& fn) const {
  forEachWhile([&](const Record& r) {
    fn(r);
    return true;
  });
}

// Walks the undeleted records in record order until `fn` returns false. One Record is refilled for
// each row to spare an allocation, so `fn` must copy what it wants to keep, views from raw()
// included.
void Table::forEachWhile(const std::function<bool(const Record&)>& fn) const {
  const TableFile& f = live(file_);
  Record r(file_, std::string(f.recordLength(), ' '), 0);
  f.scan(1, [&](std::string_view bytes, std::uint32_t recno) {
    // Returning true passes over the deleted record and lets the scan go on.
    if (bytes[0] == '*') return true;
    r.assign(bytes, recno);
    return fn(r);
  });
}

void Table::scanBytes(const std::function<bool(std::string_view, std::uint32_t)>& fn,
                      std::uint32_t after) const {
  const TableFile& f = live(file_);
  // after + 1 would wrap to 0, which is no record number; nothing can follow the highest one
  // anyway.
  if (after == 0xFFFFFFFFu) return;
  f.scan(after + 1, [&](std::string_view bytes, std::uint32_t recno) {
    // For a deleted record the left side is already true, so `fn` is not called and the scan
    // continues.
    return bytes[0] == '*' || fn(bytes, recno);
  });
}

std::vector<std::uint32_t> Table::select(const Predicate& where) const {
  std::vector<std::uint32_t> out;
  forEach([&](const Record& r) {
    // An empty predicate accepts every record that is not deleted; count, locate and order treat
    // it the same way.
    if (!where || where(r)) out.push_back(r.recno());
  });
  return out;
}

std::uint32_t Table::count(const Predicate& where) const {
  std::uint32_t n = 0;
  forEach([&](const Record& r) {
    if (!where || where(r)) ++n;
  });
  return n;
}

// `after` is itself left out, so passing the last hit continues the search: 0 starts at record 1,
// and after a hit at 7 passing 7 starts at 8.
std::optional<std::uint32_t> Table::locate(const Predicate& where, std::uint32_t after) const {
  const TableFile& f = live(file_);
  Record r(file_, std::string(f.recordLength(), ' '), 0);
  std::optional<std::uint32_t> found;
  if (after == 0xFFFFFFFFu) return found;
  f.scan(after + 1, [&](std::string_view bytes, std::uint32_t recno) {
    if (bytes[0] == '*') return true;
    r.assign(bytes, recno);
    if (where && !where(r)) return true;
    found = recno;
    return false;
  });
  return found;
}

// Keys are computed once per record and held in memory for the sort, so `key` is not called again
// for each comparison.
std::vector<std::uint32_t> Table::order(const KeyFunction& key, const Predicate& where) const {
  struct Entry {
    std::string key;
    std::uint32_t recno;
  };
  std::vector<Entry> entries;
  forEach([&](const Record& r) {
    if (!where || where(r)) entries.push_back(Entry{key(r), r.recno()});
  });
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    int c = a.key.compare(b.key);  // unsigned bytes
    // Equal keys fall back to the record number, which makes the result definite although
    // std::sort is not stable: keys B, A, B on records 2, 9, 5 give 9, 2, 5.
    return c != 0 ? c < 0 : a.recno < b.recno;
  });
  std::vector<std::uint32_t> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.recno);
  return out;
}

std::uint32_t Table::append(const Record& record) {
  TableFile& f = const_cast<TableFile&>(live(file_));
  const TableFile* src = record.file().get();
  // Same open file: its memo pointers are already right here, so only the memos set since reading
  // need storing. The test is on the TableFile object, so a second handle opened on the same path
  // takes the next branch.
  if (src == &f) return f.append(record.bytes(), record.pendingMemos());
  if (src && sameLayout(*src, f)) {
    // Same layout, another table: its memo pointers lead into its own memo file.
    return f.append(record.bytes(), memosToCopy(record));
  }
  // Layouts differ: fields are matched by name and type onto a blank record of this table, and
  // those without a match stay blank.
  Record converted = blank();
  converted.copyMatchingFields(record);
  return f.append(converted.bytes(), converted.pendingMemos());
}

// Keeps its own share of the TableFile, so the turn can still be given back after the Table has
// been moved or closed. If live fails here the destructor does not run, and no turn is released
// that was not taken.
Table::AppendTurn::AppendTurn(Table& table) : file_(table.file_) {
  const_cast<TableFile&>(live(file_)).holdTurn();
}

Table::AppendTurn::~AppendTurn() { file_->releaseTurn(); }

std::uint32_t Table::appendBlank() { return append(blank()); }

// The target is the record's own number, even when the record comes from another table: one read
// there as number 12 overwrites number 12 here. The three cases are those of append.
void Table::write(const Record& record) {
  TableFile& f = const_cast<TableFile&>(live(file_));
  const TableFile* src = record.file().get();
  if (src == &f) return f.write(record.recno(), record.bytes(), record.pendingMemos());
  if (src && sameLayout(*src, f)) return f.write(record.recno(), record.bytes(), memosToCopy(record));
  Record converted = blank();
  converted.copyMatchingFields(record);
  f.write(record.recno(), converted.bytes(), converted.pendingMemos());
}

// Results come in the order asked for, repeats and deleted records included; record k is cut from
// the joined bytes at k * length.
std::vector<Record> Table::readMany(const std::vector<std::uint32_t>& recnos) const {
  const std::string bytes = readManyBytes(recnos);
  const std::size_t length = live(file_).recordLength();
  std::vector<Record> out;
  out.reserve(recnos.size());
  for (std::size_t k = 0; k < recnos.size(); ++k)
    out.push_back(Record(file_, bytes.substr(k * length, length), recnos[k]));
  return out;
}

namespace {

// A record's bytes and new memos in the layout of `to`.
std::pair<std::string, std::map<int, std::string>> inLayoutOf(const Table& to, const TableFile& f,
                                                             const Record& record) {
  // The same three cases as in append, but returning the image instead of storing it, so that a
  // batch can be converted in full first.
  const TableFile* src = record.file().get();
  if (src == &f) return {record.bytes(), record.pendingMemos()};
  if (src && sameLayout(*src, f)) return {record.bytes(), memosToCopy(record)};
  Record converted = to.blank();
  converted.copyMatchingFields(record);
  return {converted.bytes(), converted.pendingMemos()};
}

}  // namespace

// All records are converted before the engine is called, so one that cannot be converted throws
// while the table is still untouched. writeMany works the same way.
std::uint32_t Table::appendMany(const std::vector<Record>& records) {
  TableFile& f = const_cast<TableFile&>(live(file_));
  std::vector<detail::RecordImage> images;
  images.reserve(records.size());
  for (const Record& r : records) {
    auto [bytes, memos] = inLayoutOf(*this, f, r);
    // The 0 stands where writeMany puts the record's number: an appended record keeps no number
    // from its source.
    images.push_back({0, std::move(bytes), std::move(memos)});
  }
  return f.appendMany(images);
}

void Table::writeMany(const std::vector<Record>& records) {
  TableFile& f = const_cast<TableFile&>(live(file_));
  std::vector<detail::RecordImage> images;
  images.reserve(records.size());
  for (const Record& r : records) {
    auto [bytes, memos] = inLayoutOf(*this, f, r);
    images.push_back({r.recno(), std::move(bytes), std::move(memos)});
  }
  f.writeMany(images);
}

void Table::writeRun(std::uint32_t first, std::string_view bytes) {
  const_cast<TableFile&>(live(file_)).writeRun(first, bytes);
}

void Table::patchRun(std::uint32_t first, std::uint32_t n, const Patch& patch) {
  const_cast<TableFile&>(live(file_)).patchRun(first, n, patch);
}

std::string Table::readManyBytes(const std::vector<std::uint32_t>& recnos) const {
  const TableFile& f = live(file_);
  const std::uint32_t count = f.recordCount();
  const std::size_t length = f.recordLength();
  std::string out(recnos.size() * length, ' ');
  // Joins neighbouring numbers into one read. With 100-byte records, 3, 4, 5, 9 becomes a read of
  // three records to offset 0 and one of a single record to offset 300. Only ascending steps of
  // one are joined; a number past `count` ends the run and is refused when it starts the next.
  for (std::size_t i = 0; i < recnos.size();) {
    const std::uint32_t first = recnos[i];
    if (first == 0 || first > count) detail::failOutOfRange(f.path(), first);
    std::size_t n = 1;
    while (i + n < recnos.size() && recnos[i + n] == first + n && first + n <= count) ++n;
    f.readRecords(first, static_cast<std::uint32_t>(n), out.data() + i * length);
    i += n;
  }
  return out;
}

std::uint32_t Table::appendRun(std::string bytes) {
  return const_cast<TableFile&>(live(file_)).appendRun(std::move(bytes));
}

void Table::beginWriteback() const { live(file_).beginWriteback(); }

void Table::patchRuns(const std::vector<Run>& runs, const PiecePatch& patch) {
  const_cast<TableFile&>(live(file_)).patchRuns(runs, patch);
}

void Table::announceRewrites() { const_cast<TableFile&>(live(file_)).announceRewrites(); }

void Table::setDeleted(std::uint32_t recno, bool deleted) {
  const_cast<TableFile&>(live(file_)).setDeleted(recno, deleted);
}

// Needs exclusive access because the remaining records are renumbered: with 2 and 4 of five
// deleted, 3 becomes 2 and 5 becomes 3. Records and number lists obtained earlier no longer match
// afterwards.
void Table::pack() {
  TableFile& f = const_cast<TableFile&>(live(file_));
  if (f.access() != Access::Exclusive) detail::failNotExclusive(f.path(), "压缩");
  // The memo file stays as it is: the records kept still point into it, so
  // only the table is replaced (one rename) and it keeps its pair mark.
  detail::NewTable out(f.path(), f.layout(), true, detail::NewTable::Memo::KeepOld);
  f.scan(1, [&](std::string_view bytes, std::uint32_t) {
    if (bytes[0] != '*') out.add(bytes);
    return true;
  });
  out.commit();
  // The handle switches over only after the commit; if copying throws, `f` still works on its old
  // descriptor. The null says that no new memo file comes with it.
  f.replaceFiles(out.releaseFd(), nullptr, out.layout());
}

void Table::zap() {
  TableFile& f = const_cast<TableFile&>(live(file_));
  if (f.access() != Access::Exclusive) detail::failNotExclusive(f.path(), "清空");
  // Nothing is added, so the table is committed with no records. Unlike in pack, the memo file can
  // start afresh, as no record is left that points into the old one.
  detail::NewTable out(f.path(), f.layout(), true, detail::NewTable::Memo::Fresh);
  out.commit();
  auto memo = out.releaseMemo();
  f.replaceFiles(out.releaseFd(), std::move(memo), out.layout());
}

std::uint32_t Table::copyTo(const std::filesystem::path& dest, const CopyOptions& options) const {
  const TableFile& f = live(file_);
  detail::removeLeftovers(f.path());
  std::vector<int> picked;
  // Names are resolved before any new file is begun, so an unknown one stops the copy early. The
  // order given becomes the field order of the copy.
  for (const std::string& name : options.fields) picked.push_back(f.requireField(name));
  // Without a field list the source's layout is taken over whole and records are copied as bytes;
  // only their memo pointers are rewritten.
  if (options.fields.empty()) {
    detail::NewTable out(dest, f.layout(), false, detail::NewTable::Memo::Fresh);
    forEach([&](const Record& r) {
      if (!options.where || options.where(r)) out.add(bytesForCopy(r, out));
    });
    out.commit();
    return out.count();
  }
  Structure declared;
  for (int i : picked) {
    const Field& fd = f.fields()[static_cast<std::size_t>(i)];
    declared.push_back(FieldSpec{fd.name, fd.type, fd.length, fd.decimals});
  }
  detail::Layout layout = detail::makeLayout(dest, declared);
  // A scratch handle of the new layout to build its records with.
  auto shape = std::make_shared<TableFile>(dest, Access::Exclusive, -1, layout, nullptr);
  detail::NewTable out(dest, layout, false, detail::NewTable::Memo::Fresh);
  forEach([&](const Record& r) {
    if (options.where && !options.where(r)) return;
    // The first byte stays blank, so the copy is not marked deleted; the loop then fills each
    // field of the layout.
    std::string bytes(layout.recordLength, ' ');
    for (std::size_t j = 0; j < picked.size(); ++j) {
      // Field j of the copy comes from source field picked[j]: asking for source fields 5 and 2
      // puts 5 first. Memo pointers are written through `shape`, whose offsets are those of the
      // copy, not of the source.
      const Field& to = layout.fields[j];
      int from = picked[j];
      if (to.type == FieldType::Memo)
        shape->setMemoBlock(static_cast<int>(j), bytes, out.storeMemo(r.memoBytes(from)));
      else
        std::copy_n(r.raw(from).data(), to.length, bytes.begin() + to.offset);
    }
    out.add(bytes);
  });
  out.commit();
  return out.count();
}

void Table::copyStructureTo(const std::filesystem::path& dest,
                            const std::vector<std::string>& fieldNames) const {
  const TableFile& f = live(file_);
  // As in copyTo, an empty list keeps the whole layout, while named fields get a layout made anew
  // for `dest`.
  if (fieldNames.empty()) {
    detail::NewTable out(dest, f.layout(), false, detail::NewTable::Memo::Fresh);
    out.commit();
    return;
  }
  Structure declared;
  for (const std::string& name : fieldNames) {
    const Field& fd = f.fields()[static_cast<std::size_t>(f.requireField(name))];
    declared.push_back(FieldSpec{fd.name, fd.type, fd.length, fd.decimals});
  }
  detail::NewTable out(dest, detail::makeLayout(dest, declared), false, detail::NewTable::Memo::Fresh);
  out.commit();
}

namespace {

// True when copying `from`'s fields into `to`'s by name can fail on some
// record (a number too wide, text GBK cannot hold, a damaged memo).
bool copyMayFail(const TableFile& to, const TableFile& from) {
  for (const Field& f : to.fields()) {
    int j = from.fieldIndex(f.name);
    if (j < 0) continue;
    const Field& src = from.fields()[static_cast<std::size_t>(j)];
    // Errs on the side of true, which costs only an extra pass in appendFrom. Character fields of
    // unequal width do not count, since their text is cut to fit.
    if (f.type != src.type || f.type == FieldType::Memo) return true;
    // A narrower number field may not hold the value: 12345.67 fits 8 places with 2 decimals but
    // not 5.
    if ((f.type == FieldType::Numeric || f.type == FieldType::Float) &&
        (f.length != src.length || f.decimals != src.decimals))
      return true;
  }
  return false;
}

}  // namespace

std::uint32_t Table::appendFrom(const Table& from, const Predicate& where) {
  live(file_);
  Record target = blank();
  const Record empty = blank();
  auto convert = [&](const Record& r) {
    // Starting again from the blank record clears the values and pending memos left by the
    // previous one.
    target = empty;
    target.copyMatchingFields(r);
  };
  // A record that cannot be converted stops the whole append before any
  // is written, rather than leaving half of them in the table.
  if (copyMayFail(*file_, live(from.file_))) {
    // A trial run that converts and discards, relying on a failed conversion to throw. `where` is
    // therefore asked twice for each record and must answer the same both times.
    from.forEach([&](const Record& r) {
      if (!where || where(r)) convert(r);
    });
  }
  std::uint32_t n = 0;
  from.forEach([&](const Record& r) {
    if (where && !where(r)) return;
    convert(r);
    // `target` was made by blank() and belongs to this file, so append stores it directly without
    // converting again.
    append(target);
    ++n;
  });
  return n;
}

std::uint32_t Table::sortTo(const std::filesystem::path& dest, const KeyFunction& key,
                            const Predicate& where) const {
  const TableFile& f = live(file_);
  detail::removeLeftovers(f.path());
  // The numbers are sorted first and the records then read one at a time in that order, so only
  // keys and numbers are held in memory. The copy is numbered from 1 in key order, without the
  // deleted records, which order has already passed over.
  std::vector<std::uint32_t> recnos = order(key, where);
  detail::NewTable out(dest, f.layout(), false, detail::NewTable::Memo::Fresh);
  for (std::uint32_t recno : recnos) out.add(bytesForCopy(read(recno), out));
  out.commit();
  return out.count();
}

}  // namespace lanshan::table

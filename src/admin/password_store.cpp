/*
 * Writes password words into table records and reads users and rights back. Setting a first-record
 * password validates it, hashes it, widens the table if needed, and only then reads and stores the
 * record. Words reach a record through putWord(), which checks the field widths and writes the
 * matching rights word beside the password word when asked. Widening copies the whole table under
 * exclusive access, so makeRoomForWord() gives up its shared handle for that time.
 */
#include "admin/password_store.h"

#include <algorithm>
#include <stdexcept>

#include "admin/rights_word.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace {

void setFirstRecordWord(const std::filesystem::path& file, std::string_view password,
                        std::size_t maxDigits) {
  if (!isValidPassword(password, maxDigits))
    throw std::invalid_argument("a password is 1 to " + std::to_string(maxDigits) + " digits");
  // Hashing comes before the table is opened, so a hashing failure leaves the file untouched.
  const std::string word = hashPassword(password);
  auto t = data::TableCatalogue::openFile(file, table::Access::Shared);
  // This may close t and reopen it with wider fields, so the record must be read afterwards to
  // have the new layout.
  makeRoomForWord(t, word.size());
  const auto first = firstRecord(t);
  table::Record rec = first ? t.read(*first) : t.blank();
  putStoredWord(rec, word);
  if (first)
    t.write(rec);
  else
    t.append(rec);
}

}  // namespace

void setAdministratorPassword(const std::filesystem::path& pass1Dbf, std::string_view password) {
  setFirstRecordWord(pass1Dbf, password, kMaxUserPassword);
}

void setGatePassword(const std::filesystem::path& zcPassDbf, std::string_view password) {
  setFirstRecordWord(zcPassDbf, password, kMaxGatePassword);
}

bool isValidPassword(std::string_view password, std::size_t maxDigits) {
  return !password.empty() && password.size() <= maxDigits && text::isAllDigits(password);
}

std::string storedWord(const table::Record& record) {
  return text::trimRight(record.raw("WORD"));
}

void storeUserPassword(table::Record& record, std::string_view password, int rights) {
  putUserWord(record, hashPassword(password), rights);
}

namespace {

void putWord(table::Record& record, std::string_view word, bool withRights, int rights) {
  const auto narrow = [&](const char* field) {
    const int i = record.fieldIndex(field);
    if (i < 0) (void)record.raw(field);  // the engine's message for a missing field
    return static_cast<std::size_t>(record.fields()[static_cast<std::size_t>(i)].length) <
           word.size();
  };
  // Both widths are tested before either field is set, so a refusal leaves the record as it was.
  if (narrow("WORD") || (withRights && narrow("RIGHT")))
    throw std::length_error("口令字段宽度不足，口令未保存。");
  record.setRaw("WORD", word);
  if (withRights) record.setRaw("RIGHT", makeRightsWord(word, rights));
}

}  // namespace

void putUserWord(table::Record& record, std::string_view word, int rights) {
  putWord(record, word, true, rights);
}

void putStoredWord(table::Record& record, std::string_view word) {
  // A rights number of 0 still needs a rights word made from the new WORD; the old RIGHT would no
  // longer pass the integrity test.
  putWord(record, word, record.hasField("RIGHT"), 0);
}

bool holdsWord(const table::Table& table, std::size_t length) {
  for (const char* field : {"WORD", "RIGHT"}) {
    const int i = table.fieldIndex(field);
    if (i < 0) {
      if (std::string_view(field) == "WORD") return false;
      continue;
    }
    if (static_cast<std::size_t>(table.fields()[static_cast<std::size_t>(i)].length) < length)
      return false;
  }
  return true;
}

void widenWordFields(const std::filesystem::path& file) {
  const auto old = data::TableCatalogue::openFile(file, table::Access::Exclusive);
  if (holdsWord(old, kWordWidth)) return;
  table::Structure fields = old.structure();
  for (auto& f : fields)
    if (text::toUpperAscii(f.name) == "WORD" || text::toUpperAscii(f.name) == "RIGHT")
      f.length = std::max(f.length, kWordWidth);
  auto wider = data::TableReplacement::withStructure(old.path(), fields);
  // Deleted records are copied too, in order, because skipping one would shift the numbers of the
  // records after it.
  for (std::uint32_t recno = 1; recno <= old.recordCount(); ++recno) {
    const table::Record r = old.read(recno);
    const std::uint32_t added = wider.add(r);
    if (r.deleted()) wider.table().setDeleted(added, true);
  }
  data::TableReplacement::commit({&wider});
}

void makeRoomForWord(table::Table& table, std::size_t length) {
  if (holdsWord(table, length)) return;
  // The path is taken and the shared handle closed first, since the exclusive open in
  // widenWordFields() fails while another handle has the table open. When widening fails, the
  // caller's table stays closed.
  const std::filesystem::path file = table.path();
  table.close();
  try {
    widenWordFields(file);
  } catch (const table::TableError& e) {
    throw table::TableError(e.kind(), file,
                            "表文件“" + file.filename().string() +
                                "”的口令字段太窄，须加宽后才能保存口令：" + e.what());
  }
  table = data::TableCatalogue::openFile(file, table::Access::Shared);
}

std::optional<int> recordRights(const table::Record& record) {
  // RIGHT is passed untrimmed, since a byte of a rights word may itself equal a blank.
  return rightsNumber(storedWord(record), record.raw("RIGHT"));
}

std::optional<std::uint32_t> firstRecord(const table::Table& table) {
  return table.locate([](const table::Record&) { return true; });
}

std::optional<std::uint32_t> findUser(const table::Table& pass2, std::string_view code) {
  const std::string wanted = text::trim(code);
  // A code that GBK cannot express cannot be in the table, so no search is made.
  if (!text::isGbkEncodable(wanted)) return std::nullopt;
  return pass2.locate(table::TextMatch::exact(pass2, "CODE", wanted));
}

std::vector<std::uint32_t> indexStrOrder(const table::Table& pass2) {
  // The key is text, so "10" comes before "2".
  return pass2.order([](const table::Record& r) { return std::string(r.raw("CODE")); });
}

}  // namespace lanshan::admin

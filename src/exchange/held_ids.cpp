/*
 * Answers whether an ID is already held in the applicants' table without walking the table each
 * time. An open-addressed hash index maps the hash of each blank-trimmed ID to its record number,
 * and catchUp brings it level with the table before a lookup. The index only suggests records:
 * taken reads them again and compares the real text, so equal hashes or outdated entries cannot
 * give a false yes.
 */
#include "exchange/held_ids.h"

#include <functional>

#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

std::uint64_t HeldIds::hashOf(std::string_view trimmedGbk) {
  return std::hash<std::string_view>{}(trimmedGbk);
}

void HeldIds::add(std::uint64_t hash, std::uint32_t recno) {
  // Keeps at least half the slots empty, which lets the probing loops end at a free one. With 1024
  // slots the 513th entry doubles the table; sizes stay powers of two because the mask relies on
  // it. Record number 0 marks a free slot.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot& s : old)
      if (s.recno != 0) add(s.hash, s.recno);
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].recno != 0) at = (at + 1) & mask;
  slots_[at] = Slot{hash, recno};
  ++used_;
}

std::vector<std::uint32_t> HeldIds::holding(std::uint64_t hash) const {
  std::vector<std::uint32_t> out;
  if (slots_.empty()) return out;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash) & mask; slots_[at].recno != 0;
       at = (at + 1) & mask)
    if (slots_[at].hash == hash) out.push_back(slots_[at].recno);
  return out;
}

void HeldIds::readFrom(const table::Table& perbase, std::uint32_t after) {
  // The table must have an ID field; taken checks this before the index is filled.
  const table::Field& id = perbase.fields()[static_cast<std::size_t>(perbase.fieldIndex("ID"))];
  const auto offset = static_cast<std::size_t>(id.offset);
  const auto width = static_cast<std::size_t>(id.length);
  perbase.scanBytes(
      [&](std::string_view bytes, std::uint32_t recno) {
        add(hashOf(trimBlanks(bytes.substr(offset, width))), recno);
        return true;
      },
      after);
}

void HeldIds::readAll(const table::Table& perbase, const std::optional<table::FileStamp>& now) {
  slots_.clear();
  used_ = 0;
  seen_ = 0;
  state_ = now;
  const std::uint32_t count = perbase.recordCount();
  // Room for the table as it is, so that the walk never rehashes.
  std::size_t room = 1024;
  while (room < std::size_t(count) * 2 + 2) room *= 2;
  slots_.assign(room, Slot{});
  readFrom(perbase, 0);
  seen_ = count;
}

void HeldIds::catchUp(const table::Table& perbase, const std::optional<table::FileStamp>& now) {
  const std::uint32_t count = perbase.recordCount();
  const bool replaced = !now || !state_ || !now->sameFile(*state_);
  // An equal count with a different stamp means records were rewritten, and nothing tells which,
  // so the whole table is read again. Growth from 100 to 103 records reads only those after 100.
  const bool changedInPlace = count == seen_ && now && state_ && !(*now == *state_);
  if (replaced || count < seen_ || changedInPlace) {
    readAll(perbase, now);
    return;
  }
  if (count > seen_) readFrom(perbase, seen_);
  seen_ = count;
  state_ = now;
}

bool HeldIds::heldAfresh(const table::Table& perbase, std::uint64_t hash,
                         const table::TextMatch& same) const {
  const std::uint32_t count = perbase.recordCount();
  for (std::uint32_t recno : holding(hash)) {
    if (recno > count) continue;
    const table::Record r = perbase.read(recno);
    if (!r.deleted() && same(r)) return true;
  }
  return false;
}

bool HeldIds::taken(const table::Table& perbase, std::string_view id,
                    const std::optional<table::FileStamp>& now) {
  const std::string wanted = text::trim(id);
  if (wanted.empty() || !perbase.hasField("ID")) return false;
  // No stored ID can equal a text GBK cannot hold.
  if (!text::isGbkEncodable(wanted)) return false;
  const auto same = table::TextMatch::exact(perbase, "ID", wanted);
  catchUp(perbase, now);
  const std::uint64_t hash = hashOf(same.bytes());
  // A hash missing from the index settles the answer without reading a single record.
  if (holding(hash).empty()) return false;
  if (heldAfresh(perbase, hash, same)) return true;
  // Deleted or changed since it was read: the table is read again, whole.
  readAll(perbase, now);
  return heldAfresh(perbase, hash, same);
}

void HeldIds::appended(const table::Table& perbase, std::uint32_t recno, std::string_view id) {
  const auto gbk = text::toGbk(text::trim(id));
  if (gbk) add(hashOf(trimBlanks(*gbk)), recno);
  // seen_ moves only over an unbroken run: with 100 seen, record 102 leaves it at 100, so catchUp
  // still reads 101.
  if (recno == seen_ + 1) seen_ = recno;
  // Taking the new stamp keeps this append from looking like a change in place at the next
  // catchUp.
  state_ = perbase.stamp();
}

}  // namespace lanshan::exchange

#include "exchange/held_ids.h"

#include <sys/stat.h>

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

std::optional<HeldIds::FileState> HeldIds::stateOf(const table::Table& perbase) {
  struct stat st {};
  if (::stat(perbase.path().c_str(), &st) != 0) return std::nullopt;
  return FileState{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

void HeldIds::readFrom(const table::Table& perbase, std::uint32_t after) {
  const int id = perbase.fieldIndex("ID");
  // locate walks every live record after `after` when the predicate never holds.
  (void)perbase.locate(
      [&](const table::Record& r) {
        byId_[std::string(trimBlanks(r.raw(id)))].push_back(r.recno());
        return false;
      },
      after);
}

void HeldIds::readAll(const table::Table& perbase) {
  byId_.clear();
  seen_ = 0;
  state_ = stateOf(perbase);
  const std::uint32_t count = perbase.recordCount();
  readFrom(perbase, 0);
  seen_ = count;
}

void HeldIds::catchUp(const table::Table& perbase) {
  const auto now = stateOf(perbase);
  const std::uint32_t count = perbase.recordCount();
  const bool replaced = !now || !state_ || now->device != state_->device ||
                        now->inode != state_->inode;
  const bool changedInPlace = count == seen_ && now && state_ && !(*now == *state_);
  if (replaced || count < seen_ || changedInPlace) {
    readAll(perbase);
    return;
  }
  if (count > seen_) readFrom(perbase, seen_);
  seen_ = count;
  state_ = now;
}

bool HeldIds::taken(const table::Table& perbase, std::string_view id) {
  const std::string wanted = text::trim(id);
  if (wanted.empty() || !perbase.hasField("ID")) return false;
  // No stored ID can equal a text GBK cannot hold.
  if (!text::isGbkEncodable(wanted)) return false;
  const auto same = table::TextMatch::exact(perbase, "ID", wanted);
  catchUp(perbase);
  const std::string key(trimBlanks(*text::toGbk(wanted)));
  const auto it = byId_.find(key);
  if (it == byId_.end()) return false;
  for (std::uint32_t recno : it->second) {
    if (recno > perbase.recordCount()) continue;
    const table::Record r = perbase.read(recno);
    if (!r.deleted() && same(r)) return true;
  }
  // Deleted or changed since it was read: the table is read again, whole.
  readAll(perbase);
  return byId_.contains(key);
}

void HeldIds::appended(const table::Table& perbase, std::uint32_t recno, std::string_view id) {
  const auto gbk = text::toGbk(text::trim(id));
  if (gbk) byId_[std::string(trimBlanks(*gbk))].push_back(recno);
  if (recno == seen_ + 1) seen_ = recno;
  state_ = stateOf(perbase);
}

}  // namespace lanshan::exchange

/*
 * Keeps the member register EXPERT1 by opening the table afresh for each operation and finding
 * records by their trimmed CODE. New codes come from the committee's last matching record:
 * lastSerial reads its serial, the caller adds 1 and codeOf builds the code. nextCode only
 * proposes a code, while add works it out again under the installation's lock before appending.
 * Serial exhaustion, a busy lock, a held table and a vanished member come back as a MemberOutcome;
 * other table errors pass through as exceptions.
 */
#include "evaluation/member_store.h"

#include <cstdio>

#include "data/code_lists.h"
#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

// Whether the stored code begins with the committee's code.
bool ofCommittee(const table::Record& r, std::string_view committee) {
  // An empty committee code matches nothing; without that test it would be a prefix of every code.
  // Committee "101" matches "101007" but not "102007".
  const std::string code = text::trim(r.text("CODE"));
  const std::string c = text::trim(committee);
  return !c.empty() && code.size() >= c.size() && code.compare(0, c.size(), c) == 0;
}

}  // namespace

// Only references are kept, so both arguments must outlive the store.
MemberStore::MemberStore(const platform::Places& places, const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

table::Table MemberStore::open(table::Access access) const {
  return data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kExpert1, access);
}

std::filesystem::path MemberStore::path() const {
  return data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kExpert1);
}

int MemberStore::lastSerial(const table::Table& expert1, std::string_view committee) {
  std::string last;
  bool any = false;
  expert1.forEach([&](const table::Record& r) {
    if (!ofCommittee(r, committee)) return;
    // Each match overwrites the one before, so the last record in table order decides and not the
    // highest serial: "101009" followed by "101004" gives 4.
    last = text::trim(r.text("CODE"));
    any = true;
  });
  if (!any) return 0;
  // The serial starts at the fourth character, so "101007" passes "007" on; a code of three
  // characters or fewer passes an empty string.
  return static_cast<int>(data::CodeLists::wholeNumber(last.size() > 3 ? last.substr(3) : ""));
}

std::string MemberStore::codeOf(std::string_view committee, int serial) {
  char digits[8];
  // Pads with zeros, so serial 7 after committee "101" gives "101007". Serials up to kLastSerial
  // need four of the eight bytes, the terminator included.
  std::snprintf(digits, sizeof digits, "%03d", serial);
  return text::trim(committee) + digits;
}

std::optional<std::string> MemberStore::nextCode(std::string_view committee) const {
  const table::Table t = open(table::Access::Shared);
  // No lock is taken here, so another user may register this code before the form saves; add
  // therefore does not rely on it.
  const int serial = lastSerial(t, committee) + 1;
  if (serial > kLastSerial) return std::nullopt;
  return codeOf(committee, serial);
}

std::vector<MemberRow> MemberStore::members(std::string_view committee,
                                            std::string_view level) const {
  const table::Table t = open(table::Access::Shared);
  std::vector<MemberRow> out;
  const std::string wanted = text::trim(level);
  t.forEach([&](const table::Record& r) {
    // The level is compared whole after trimming, so an empty level selects only records whose
    // LEVEL is blank.
    if (ofCommittee(r, committee) && text::trim(r.text("LEVEL")) == wanted)
      out.push_back({text::trim(r.text("CODE")), r.text("NAME")});
  });
  return out;
}

std::optional<std::uint32_t> MemberStore::locate(const table::Table& expert1,
                                                 std::string_view code) {
  const std::string wanted = text::trim(code);
  // Without this, a blank code would match the first record whose CODE is blank.
  if (wanted.empty()) return std::nullopt;
  return expert1.locate(
      [&](const table::Record& r) { return text::trim(r.text("CODE")) == wanted; });
}

std::optional<MemberDraft> MemberStore::find(std::string_view code) const {
  const table::Table t = open(table::Access::Shared);
  const auto recno = locate(t, code);
  if (!recno) return std::nullopt;
  return MemberDraft::of(t.read(*recno));
}

MemberOutcome MemberStore::add(const MemberDraft& draft, std::string_view committee,
                               std::string_view level, std::string_view shownCode,
                               const std::string& usercode, const text::Date& today) const {
  try {
    // Held from reading the last serial until after the append, so two users adding at once cannot
    // both get the same number. Being declared before the table, it is released after the table
    // object is destroyed.
    data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_),
                                "登记评委");
    table::Table t = open(table::Access::Shared);
    const int serial = lastSerial(t, committee) + 1;
    if (serial > kLastSerial) return {MemberOutcome::Kind::Full, "", kFull};
    const std::string code = codeOf(committee, serial);
    table::Record r = t.blank();
    r.setText("CODE", code);
    r.setText("LEVEL", text::trim(level));
    draft.writeTo(r, usercode, today);
    t.append(r);
    // The record is already saved here; the comparison only decides whether the user must be told
    // of another number. With "101007" shown and "101008" saved, the outcome is Renumbered.
    if (code == text::trim(shownCode)) return {MemberOutcome::Kind::Done, code, ""};
    return {MemberOutcome::Kind::Renumbered, code,
            "序号" + text::trim(shownCode) + "已被其他用户登记的评委使用，本评委已按序号" + code +
                "保存。"};
  } catch (const data::InstallationBusy& busy) {
    return {MemberOutcome::Kind::Busy, "", busy.what()};
  }
}

MemberOutcome MemberStore::rewrite(std::string_view code, const MemberDraft& draft,
                                   const std::string& usercode, const text::Date& today) const {
  table::Table t = open(table::Access::Shared);
  const auto recno = locate(t, code);
  if (!recno) return {MemberOutcome::Kind::Gone, std::string(code), kGoneOnSave};
  // The draft is written over the stored record, so CODE and LEVEL, which it does not set, keep
  // their values.
  table::Record r = t.read(*recno);
  draft.writeTo(r, usercode, today);
  t.write(r);
  return {MemberOutcome::Kind::Done, text::trim(code), ""};
}

MemberOutcome MemberStore::remove(std::string_view code) const {
  // An optional lets the open stand alone inside the try while the table lives on after it, so
  // only a failed open can become Busy.
  std::optional<table::Table> t;
  try {
    t.emplace(open(table::Access::Exclusive));
  } catch (const table::TableError& e) {
    if (e.kind() != table::ErrorKind::Locked) throw;
    return {MemberOutcome::Kind::Busy, std::string(code), kHeld};
  }
  // The record is looked up only once the table is held exclusively, since another user's pack
  // could otherwise shift the record numbers.
  const auto recno = locate(*t, code);
  if (!recno) return {MemberOutcome::Kind::Gone, std::string(code), kGoneOnDelete};
  t->setDeleted(*recno, true);
  // The deletion mark alone leaves the record in the file; packing removes it and renumbers those
  // behind it.
  t->pack();
  return {MemberOutcome::Kind::Done, text::trim(code), ""};
}

}  // namespace lanshan::evaluation

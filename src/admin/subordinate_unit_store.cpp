/*
 * Applies the rules for adding, modifying and deleting subordinate units and turns each result
 * into an outcome the forms can show. The own unit code fixes, at construction, both the table
 * used and the parent part put before each new own part. Adding and modifying hold the
 * installation's lock from reading the rows to writing, while deleting opens the table exclusively
 * instead. Table errors and a busy installation come back from these three as failed outcomes,
 * whereas the plain reading methods let them through as exceptions.
 */
#include "admin/subordinate_unit_store.h"

#include <set>

#include "admin/unit_code.h"
#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::admin {

// Built once on the first call and kept for the whole run, so the returned reference stays valid
// for bindings.
const data::DraftFields<SubordinateUnitDraft>& SubordinateUnitDraft::fields() {
  using F = data::DraftFields<SubordinateUnitDraft>;
  static const F f{F::text("CODE", &SubordinateUnitDraft::ownPart),
                   F::text("NAME", &SubordinateUnitDraft::name)};
  return f;
}
namespace {

const char* kCodeTaken = "该代码已存在，请重新编码！";
const char* kNameTaken = "该部门(单位)已存在！";
const char* kIncomplete = "部门(单位)的信息不完整！";
const char* kZero = "代码不能全为零！";
const char* kGone = "该部门(单位)已被删除或改变，请重新选择！";
const char* kParentIncomplete = "本部门(单位)的代码不完整，不能设置下属单位！";

bool isOwnPart(std::string_view part) {
  return part.size() == data::SubordinateUnits::kOwnPartWidth && text::isAllDigits(part);
}

std::string threeDigits(int n) {
  std::string s = std::to_string(n);
  // The min keeps the unsigned subtraction from wrapping for longer numbers: 7 gives "007", 42
  // gives "042", and 1000 would stay as it is.
  return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

UnitOutcome refused(const char* message) { return {UnitOutcome::Kind::Refused, message, {}}; }
UnitOutcome incomplete(const char* message) {
  return {UnitOutcome::Kind::Incomplete, message, {}};
}
UnitOutcome failed(std::string message) {
  return {UnitOutcome::Kind::Failed, std::move(message), {}};
}

// The record of the unit when it is still there as the operator saw it.
std::optional<table::Record> stillThere(const table::Table& t, const data::SubordinateUnit& unit) {
  // Record numbers start at 1 and shift when the table is packed, so the number is checked against
  // the range before the read. Code and name are then compared, because the same number may by now
  // hold another unit.
  if (unit.recno == 0 || unit.recno > t.recordCount()) return std::nullopt;
  table::Record r = t.read(unit.recno);
  if (r.deleted() || text::trim(r.text("CODE")) != unit.code ||
      text::trim(r.text("NAME")) != unit.name)
    return std::nullopt;
  return r;
}

}  // namespace

data::SubordinateList administeredList(std::string_view ownUnitCode) {
  // "101000" counts as level one and administers Subcomp, while "101002" administers Ssubcomp.
  return isLevelOne(ownUnitCode) ? data::SubordinateList::Subcomp
                                 : data::SubordinateList::Ssubcomp;
}

// The places and folders are kept as references and must outlive the store.
SubordinateUnitStore::SubordinateUnitStore(const platform::Places& places,
                                           const data::FolderSettings& folders,
                                           std::string ownUnitCode)
    : places_(places), folders_(folders), list_(administeredList(ownUnitCode)) {
  const std::string code = text::trim(ownUnitCode);
  // A code shorter than the width gives a shorter parent part without an error; parentComplete()
  // catches that before a code is written.
  parent_ = code.substr(0, static_cast<std::size_t>(data::SubordinateUnits::parentWidth(list_)));
}

std::filesystem::path SubordinateUnitStore::path() const {
  return data::SubordinateUnits::path(places_, folders_, list_);
}

bool SubordinateUnitStore::parentComplete() const {
  return parent_.size() == static_cast<std::size_t>(data::SubordinateUnits::parentWidth(list_)) &&
         text::isAllDigits(parent_);
}

std::string SubordinateUnitStore::ownPartOf(std::string_view code) const {
  const std::string c = text::trim(code);
  const auto width = static_cast<std::size_t>(data::SubordinateUnits::parentWidth(list_));
  // With a parent width of 3, "101002" gives "002"; a code no longer than the parent part gives an
  // empty string.
  return c.size() > width ? c.substr(width) : std::string();
}

std::vector<data::SubordinateUnit> SubordinateUnitStore::units() const {
  return data::SubordinateUnits::rows(data::TableCatalogue::openFile(path()));
}

std::uint32_t SubordinateUnitStore::count() const {
  return data::TableCatalogue::openFile(path()).count();
}

std::string SubordinateUnitStore::proposal() const {
  const auto rows = units();
  if (rows.empty()) return "001";
  // Follows the last record, not the highest number: a list ending in "005", "002" proposes "003".
  // Whether that part is free is tested only when the unit is added.
  return nextOwnPart(ownPartOf(rows.back().code));
}

std::string SubordinateUnitStore::nextOwnPart(std::string_view ownPart) const {
  // "009" gives "010" without a look at the list. After "999", or for a malformed part, the lowest
  // gap is taken: with "001" and "003" in use that is "002".
  if (isOwnPart(ownPart)) {
    const int n = std::stoi(std::string(ownPart));
    if (n < 999) return threeDigits(n + 1);
  }
  std::set<std::string> used;
  for (const auto& u : units()) used.insert(ownPartOf(u.code));
  for (int n = 1; n <= 999; ++n)
    if (!used.count(threeDigits(n))) return threeDigits(n);
  // Empty when all 999 parts are in use.
  return {};
}

std::optional<std::string> SubordinateUnitStore::nameEntryRefusal(std::string_view code) {
  const std::string c = text::trim(code);
  if (c.empty()) return std::string("请先输入代码！") + "\n" + "（如：“001”）";
  // Catches zeros of any length, such as "0" or "00"; other malformed codes pass here and are left
  // to the save.
  if (text::isAllDigits(c) && c.find_first_not_of('0') == std::string::npos)
    return std::string("代码不能全为零！");
  return std::nullopt;
}

UnitOutcome SubordinateUnitStore::add(std::string_view ownPart, std::string_view name) const {
  const std::string part = text::trim(ownPart);
  const std::string trimmed = text::trim(name);
  try {
    // The duplicate tests and the append run under the installation's lock.
    const data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_),
                                      "增加下属部门(单位)");
    table::Table t = data::TableCatalogue::openFile(path());
    // Duplicates are tested before the shape of the input, so a taken code is reported even when
    // the name is still blank.
    const auto rows = data::SubordinateUnits::rows(t);
    for (const auto& u : rows)
      if (ownPartOf(u.code) == part) return refused(kCodeTaken);
    for (const auto& u : rows)
      if (u.name == trimmed) return refused(kNameTaken);
    if (!isOwnPart(part) || trimmed.empty()) return incomplete(kIncomplete);
    // "000" stands for the parent itself: refused at the save too, whichever
    // way the operator reached "确认".
    if (part == "000") return refused(kZero);
    if (!parentComplete()) return failed(kParentIncomplete);
    table::Record r = t.blank();
    r.setText("CODE", parent_ + part);
    r.setText("NAME", trimmed);
    t.append(r);
  } catch (const data::InstallationBusy& busy) {
    return failed(busy.what());
  } catch (const table::TableError& e) {
    return failed(e.what());
  }
  UnitOutcome done;
  // Worked out after the append, so a search for a gap already counts the new unit as used.
  done.proposal = nextOwnPart(part);
  return done;
}

UnitOutcome SubordinateUnitStore::modify(const data::SubordinateUnit& unit,
                                         std::string_view ownPart, std::string_view name) const {
  const std::string part = text::trim(ownPart);
  const std::string trimmed = text::trim(name);
  try {
    // Declared before the table, so the lock is released only after the table object is destroyed.
    const data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_),
                                      "修改下属部门(单位)");
    table::Table t = data::TableCatalogue::openFile(path());
    // Checked under the lock and before the other tests, so no change is judged against or written
    // to a record that now holds another unit.
    auto record = stillThere(t, unit);
    if (!record) return failed(kGone);
    const auto rows = data::SubordinateUnits::rows(t);
    for (const auto& u : rows)
      if (u.recno != unit.recno && ownPartOf(u.code) == part) return refused(kCodeTaken);
    for (const auto& u : rows)
      if (u.recno != unit.recno && u.name == trimmed) return refused(kNameTaken);
    // An unchanged own part skips the shape, zero and parent checks and leaves CODE untouched, so
    // a unit whose stored part is not three digits can still be renamed.
    const bool partChanged = part != ownPartOf(unit.code);
    // The unit's own record is left out of the duplicate tests above, so saving it unaltered
    // arrives here and writes nothing.
    if (!partChanged && trimmed == unit.name) return {UnitOutcome::Kind::Unchanged, {}, {}};
    if (trimmed.empty() || (partChanged && !isOwnPart(part))) return incomplete(kIncomplete);
    if (partChanged && part == "000") return refused(kZero);
    if (partChanged) {
      if (!parentComplete()) return failed(kParentIncomplete);
      record->setText("CODE", parent_ + part);
    }
    record->setText("NAME", trimmed);
    t.write(*record);
  } catch (const data::InstallationBusy& busy) {
    return failed(busy.what());
  } catch (const table::TableError& e) {
    return failed(e.what());
  }
  return {};
}

UnitOutcome SubordinateUnitStore::remove(
    const data::SubordinateUnit& unit,
    const std::function<bool(const std::string& question)>& confirm) const {
  try {
    // Exclusive access is held while the question is open, so the unit checked below is still the
    // one deleted after the answer.
    table::Table t = data::TableCatalogue::openFile(path(), table::Access::Exclusive);
    if (!stillThere(t, unit)) return failed(kGone);
    if (!confirm("确实要删除\"" + unit.name + "\"的信息吗?"))
      return {UnitOutcome::Kind::Cancelled, {}, {}};
    t.setDeleted(unit.recno, true);
    // Packing removes the marked record and renumbers those after it, so record numbers read
    // earlier no longer hold and lists must be read again.
    t.pack();
  } catch (const table::TableError& e) {
    return failed(e.what());
  }
  return {};
}

}  // namespace lanshan::admin

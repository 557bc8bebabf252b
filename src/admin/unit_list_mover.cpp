/*
 * Takes in distributed unit data in two phases. First receive() locates the files, opens them and
 * runs the static checks, which return the text of the first fault or nullopt. A fault ends the
 * receipt while the installation's own tables are still unopened. Then, under the installation
 * lock, it opens its own tables exclusively, builds complete replacements in memory order (list,
 * company, committees) and hands them to one commit. The outcome object is filled along the way,
 * so its kind decides how its other fields may be read.
 */
#include "admin/unit_list_mover.h"

#include <set>
#include <system_error>

#include "admin/unit_code.h"
#include "data/exchange_folder.h"
#include "data/initial_committee_tables.h"
#include "data/installation_lock.h"
#include "data/received_value.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace fs = std::filesystem;
namespace {

using data::InitialCommitteeTables;
using data::SubordinateUnits;

const char* kMissing = "您指定的路径无上级主管部门分发的数据！";
const char* kNoCommittees = "您指定的路径无上级主管部门分发的初评会数据！";
const char* kReceived = "数据接收完毕！";

std::string quoted(const std::string& s) { return "“" + s + "”"; }

// The own unit code becomes the list's first, whichever unit of the list
// the installation is: the operator chooses the right one afterwards.
std::string ownCodeSet(const std::string& code) {
  return "本部门(单位)代码已设为接收到的第一个单位代码" + quoted(code) +
         "，请在“本部门(单位)设置”中选定本部门(单位)。";
}

// Adds the assurance that nothing has changed, so it fits only faults found before the replacement
// phase begins. The Failed outcomes further down pass on the error's own text instead.
std::string refusal(const std::string& why) {
  return "上级主管部门分发的数据不能接收：" + why + "\n\n本系统的数据没有改变。";
}

// A field that is absent and a field of another type give the same answer. The sign of the index
// is tested before the cast, because a negative index would turn into a huge unsigned one.
bool isText(const table::Table& t, const char* field) {
  const int i = t.fieldIndex(field);
  return i >= 0 && t.fields()[static_cast<std::size_t>(i)].type == table::FieldType::Character;
}

bool isNumber(const table::Table& t, const char* field) {
  const int i = t.fieldIndex(field);
  if (i < 0) return false;
  const auto type = t.fields()[static_cast<std::size_t>(i)].type;
  return type == table::FieldType::Numeric || type == table::FieldType::Float ||
         type == table::FieldType::Integer;
}

// Reports the first field in the caller's order that fails, not a list of them. Callers run it
// ahead of the record checks, which read these fields by name.
std::optional<std::string> missingText(const table::Table& t, const std::string& file,
                                       std::initializer_list<const char*> fields) {
  for (const char* f : fields)
    if (!isText(t, f)) return quoted(file) + "没有字符型字段" + f;
  return std::nullopt;
}

// A field narrower than the installation's own may have cut the values
// on the way.
std::optional<std::string> narrower(const table::Table& t, const std::string& file,
                                    const table::Structure& ours) {
  // Fields the received table lacks are skipped here, since the ones that are required have been
  // tested by missingText or isNumber beforehand. The message quotes both widths, the received one
  // first.
  for (const table::FieldSpec& want : ours) {
    const int i = t.fieldIndex(want.name);
    if (i < 0) continue;
    const table::Field& f = t.fields()[static_cast<std::size_t>(i)];
    if (data::ReceivedValue::narrower(want, f))
      return quoted(file) + "的字段" + want.name + "的宽度" + std::to_string(f.length) + "窄于本系统的" +
             std::to_string(want.length);
  }
  return std::nullopt;
}

std::string recordOf(const std::string& file, std::uint32_t recno) {
  return quoted(file) + "第" + std::to_string(recno) + "条记录";
}

// Text faults are looked for in the field as stored, before the width is measured on the trimmed
// name. The width counts GBK bytes, so a Chinese character takes two and padding around the name
// does not count. Returning nullopt lets callers assign the result straight to their fault
// variable.
std::optional<std::string> nameTooWide(const std::string& file, const table::Record& r) {
  if (auto what = data::ReceivedValue::textFault(r, r.fieldIndex("NAME")))
    return recordOf(file, r.recno()) + "的名称" + *what;
  if (text::gbkWidth(text::trim(r.text("NAME"))) <= static_cast<std::size_t>(SubordinateUnits::kNameWidth))
    return std::nullopt;
  return recordOf(file, r.recno()) + "的名称超过" + std::to_string(SubordinateUnits::kNameWidth) +
         "个字节";
}

// Starts from a blank record of the replacement's own structure, so fields that are not named in
// texts stay blank. Rows are appended in call order, which preserves the order of the received
// list.
void put(data::TableReplacement& out, std::initializer_list<std::pair<const char*, std::string>> texts) {
  table::Record r = out.table().blank();
  for (const auto& [field, value] : texts) r.setText(field, value);
  out.table().append(r);
}

}  // namespace

// Keeps references to places and folders, so both must outlive the mover. The unit code is trimmed
// once here because receive() derives the installation's level from it.
UnitListMover::UnitListMover(const platform::Places& places, const data::FolderSettings& folders,
                             std::string ownUnitCode)
    : places_(places), folders_(folders), ownUnitCode_(text::trim(ownUnitCode)) {}

// Structure is settled before content: the record checks below read CODE and NAME without asking
// whether they exist.
std::optional<std::string> UnitListMover::checkUnitList(const table::Table& received,
                                                        data::SubordinateList list) {
  const std::string file = SubordinateUnits::fileName(list);
  if (auto missing = missingText(received, file, {"CODE", "NAME"})) return missing;
  if (auto narrow = narrower(received, file, SubordinateUnits::structure(list))) return narrow;
  const auto width = static_cast<std::size_t>(SubordinateUnits::codeWidth(list));
  const auto parent = static_cast<std::size_t>(SubordinateUnits::parentWidth(list));
  std::optional<std::string> why;
  std::set<std::string> seen;
  std::uint32_t units = 0;
  // The chain tests one fault after another, and the returned !why ends the walk once a fault is
  // set, so the operator hears of the earliest bad record. The last branch may assign nullopt,
  // which means the record passed.
  received.forEachWhile([&](const table::Record& r) {
    ++units;
    const std::string code = text::trim(r.text("CODE"));
    const std::string at = recordOf(file, r.recno());
    if (code.size() != width || !text::isAllDigits(code))
      why = at + "的代码" + quoted(code) + "不是" + std::to_string(width) + "位数字";
    else if (code.compare(parent, 3, "000") == 0)
      why = at + "的代码" + quoted(code) + "的后三位为“000”";
    else if (!seen.insert(code).second)
      why = at + "的代码" + quoted(code) + "与前面的记录重复";
    else if (text::trim(r.text("NAME")).empty())
      why = at + "没有单位名称";
    else
      why = nameTooWide(file, r);
    return !why;
  });
  if (why) return why;
  // With no records the walk sets no fault, so emptiness needs its own test. receive() depends on
  // it when it takes the first unit's code.
  if (units == 0) return quoted(file) + "中没有任何单位";
  return std::nullopt;
}

// POINTER is walked before FIRSTGRP because the second walk looks up each committee in the set of
// codes gathered by the first. A POINTER row whose committee does not occur in FIRSTGRP is
// accepted, and so is a repeated code.
std::optional<std::string> UnitListMover::checkCommittees(const table::Table& firstgrp,
                                                          const table::Table& pointer) {
  const std::string grpFile = data::TableCatalogue::kFirstgrp.file;
  const std::string ptrFile = data::TableCatalogue::kPointer.file;
  if (auto missing = missingText(firstgrp, grpFile, {"CODE", "NAME", "SUBCODE"})) return missing;
  if (auto missing = missingText(pointer, ptrFile, {"CODE", "NAME"})) return missing;
  if (!isNumber(pointer, "POINTER")) return quoted(ptrFile) + "没有数值型字段POINTER";
  if (auto narrow = narrower(firstgrp, grpFile, InitialCommitteeTables::firstgrpStructure()))
    return narrow;
  if (auto narrow = narrower(pointer, ptrFile, InitialCommitteeTables::pointerStructure()))
    return narrow;

  std::optional<std::string> why;
  std::set<std::string> counted;
  pointer.forEachWhile([&](const table::Record& r) {
    const std::string code = text::trim(r.text("CODE"));
    // A counter that yields no number becomes -1 and is caught by the range test below, so it is
    // refused rather than read as zero.
    const double counter = r.checkedNumber("POINTER").value_or(-1);
    const std::string at = recordOf(ptrFile, r.recno());
    if (!InitialCommitteeTables::isCommitteeCode(code))
      why = at + "的初评会代码" + quoted(code) + "不正确";
    else if (counter < 0 || counter > 9999 || counter != static_cast<double>(static_cast<int>(counter)))
      why = at + "的袋号计数" + quoted(r.text("POINTER")) + "不正确";
    else
      why = nameTooWide(ptrFile, r);
    counted.insert(code);
    return !why;
  });
  if (why) return why;
  // The walk is reached only when the counters passed, so the set holds valid committee codes.
  // Several rows may share a committee code, as nothing here tests for duplicates.
  firstgrp.forEachWhile([&](const table::Record& r) {
    const std::string code = text::trim(r.text("CODE"));
    const std::string sub = text::trim(r.text("SUBCODE"));
    const std::string at = recordOf(grpFile, r.recno());
    if (!InitialCommitteeTables::isCommitteeCode(code))
      why = at + "的初评会代码" + quoted(code) + "不正确";
    else if (sub.size() != 3 || !text::isAllDigits(sub))
      why = at + "的小类评委会代码" + quoted(sub) + "不是3位数字";
    else if (!counted.count(code))
      why = "初评会" + quoted(code) + "在" + quoted(ptrFile) + "中没有袋号计数记录";
    else
      why = nameTooWide(grpFile, r);
    return !why;
  });
  return why;
}

ReceiptOutcome UnitListMover::receive(data::ExchangePlace place) const {
  ReceiptOutcome outcome;
  // Gives the path only when a regular file stands there. The error_code overload makes a place
  // that cannot be examined count as having no file, instead of throwing out of receive().
  auto at = [&](const char* file) {
    auto p = data::ExchangeFolder::file(places_, folders_, place, file);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec) ? p : std::nullopt;
  };
  const bool levelOne = isLevelOne(ownUnitCode_);
  auto source = levelOne ? at(data::TableCatalogue::kSubcomp.file) : std::nullopt;
  // The list kind is fixed before the fallback lookup: a level-1 installation without SUBCOMP.DBF
  // gets Ssubcomp here, and the next line then looks for that very file. The checks and the choice
  // of table to replace both follow this value.
  outcome.list = source ? data::SubordinateList::Subcomp : data::SubordinateList::Ssubcomp;
  if (!source) source = at(data::TableCatalogue::kSsubcomp.file);
  if (!source) {
    outcome.messages = {kMissing};
    return outcome;
  }
  const auto firstgrpAt = at(data::TableCatalogue::kFirstgrp.file);
  const auto pointerAt = at(data::TableCatalogue::kPointer.file);

  std::vector<data::SubordinateUnit> units;
  // Declared outside the try block because the opened committee tables are read again when the
  // replacements are built.
  std::optional<table::Table> firstgrp, pointer;
  try {
    const table::Table received = data::TableCatalogue::openFile(*source);
    if (auto why = checkUnitList(received, outcome.list)) {
      outcome.kind = ReceiptOutcome::Kind::Refused;
      outcome.messages = {refusal(*why)};
      return outcome;
    }
    units = SubordinateUnits::rows(received);
    // FIRSTGRP.DBF without its counters is refused, and the unit list with it. The reverse case is
    // no fault: POINTER.DBF alone is ignored and the receipt goes on without committees.
    if (firstgrpAt && !pointerAt) {
      outcome.kind = ReceiptOutcome::Kind::Refused;
      outcome.messages = {refusal("有" + quoted(data::TableCatalogue::kFirstgrp.file) + "而没有" +
                                  quoted(data::TableCatalogue::kPointer.file))};
      return outcome;
    }
    if (firstgrpAt) {
      firstgrp = data::TableCatalogue::openFile(*firstgrpAt);
      pointer = data::TableCatalogue::openFile(*pointerAt);
      if (auto why = checkCommittees(*firstgrp, *pointer)) {
        outcome.kind = ReceiptOutcome::Kind::Refused;
        outcome.messages = {refusal(*why)};
        return outcome;
      }
    }
  } catch (const table::TableError& e) {
    outcome.kind = ReceiptOutcome::Kind::Refused;
    outcome.messages = {std::string(e.what()) + "\n\n本系统的数据没有改变。"};
    return outcome;
  }

  // Both fields are set before anything is written, so after a Failed outcome they hold what was
  // intended, not what is stored. front() needs a non-empty list, hence the empty-list refusal in
  // checkUnitList.
  outcome.ownUnitCode = units.front().code;
  outcome.committees = firstgrp.has_value();
  try {
    // Nobody else has these tables open while they are replaced, and they
    // are replaced together or not at all.
    const data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_),
                                      "接收上级主管部门分发的数据");
    const table::Table ownList = data::TableCatalogue::open(
        places_, folders_, SubordinateUnits::table(outcome.list), table::Access::Exclusive);
    const table::Table company = data::TableCatalogue::open(
        places_, folders_, data::TableCatalogue::kCompany, table::Access::Exclusive);
    std::optional<table::Table> ownGrp, ownPtr;
    if (outcome.committees) {
      ownGrp = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kFirstgrp,
                                          table::Access::Exclusive);
      ownPtr = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPointer,
                                          table::Access::Exclusive);
    }

    auto list = data::TableReplacement::sameStructure(ownList);
    for (const auto& u : units) put(list, {{"CODE", u.code}, {"NAME", u.name}});
    auto unit = data::TableReplacement::sameStructure(company);
    // Marks the first company row, which alone gets the new unit code, while later rows are copied
    // as they are. If it is still true after the loop, the company table was empty and a row
    // holding just DEPART is added.
    bool first = true;
    company.forEach([&](const table::Record& from) {
      table::Record r = unit.table().blank();
      r.copyMatchingFields(from);
      if (first) r.setText("DEPART", outcome.ownUnitCode);
      first = false;
      unit.table().append(r);
    });
    if (first) put(unit, {{"DEPART", outcome.ownUnitCode}});
    std::vector<data::TableReplacement*> all{&list, &unit};

    // Declared outside the if block because the list for commit holds plain pointers to them,
    // which must stay valid until commit has run.
    std::optional<data::TableReplacement> grp, ptr;
    if (outcome.committees) {
      grp.emplace(data::TableReplacement::sameStructure(*ownGrp));
      firstgrp->forEach([&](const table::Record& from) {
        put(*grp, {{"CODE", text::trim(from.text("CODE"))},
                   {"NAME", text::trim(from.text("NAME"))},
                   {"SUBCODE", text::trim(from.text("SUBCODE"))}});
      });
      ptr.emplace(data::TableReplacement::sameStructure(*ownPtr));
      pointer->forEach([&](const table::Record& from) {
        table::Record r = ptr->table().blank();
        r.setText("CODE", text::trim(from.text("CODE")));
        r.setText("NAME", text::trim(from.text("NAME")));
        r.setNumber("POINTER", from.checkedNumber("POINTER").value_or(0));  // checked above
        ptr->table().append(r);
      });
      all.push_back(&*grp);
      all.push_back(&*ptr);
    }
    data::TableReplacement::commit(all);
  } catch (const data::InstallationBusy& busy) {
    outcome.kind = ReceiptOutcome::Kind::Failed;
    outcome.messages = {busy.what()};
    return outcome;
  } catch (const table::TableError& e) {
    outcome.kind = ReceiptOutcome::Kind::Failed;
    outcome.messages = {e.what()};
    return outcome;
  }
  // Set only after the commit has returned. The messages are queued in the order they are shown:
  // the absence of committee data if that applies, then the new own code, then the completion
  // text.
  outcome.kind = ReceiptOutcome::Kind::Received;
  if (!outcome.committees) outcome.messages.push_back(kNoCommittees);
  outcome.messages.push_back(ownCodeSet(outcome.ownUnitCode));
  outcome.messages.push_back(kReceived);
  return outcome;
}

}  // namespace lanshan::admin

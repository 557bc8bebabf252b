#include "admin/initial_committee_store.h"

#include <algorithm>

#include "data/applicant_record.h"
#include "data/initial_committee_tables.h"
#include "data/perbase.h"
#include "data/table_paths.h"
#include "platform/places.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {

namespace {

using data::InitialCommitteeTables;
using table::Access;
using table::Record;
using table::Table;

std::string storedName(std::string_view typed) {
  return text::trim(text::cutToWidth(text::trim(typed), InitialCommitteeTables::kNameWidth));
}

bool isCommittee(const Record& r, const InitialCommittee& c) {
  return text::sameIdentity(r.text("CODE"), c.code) && text::trim(r.text("NAME")) == c.name;
}

std::vector<std::string> allSubcodes(const Table& firstgrp) {
  std::vector<std::string> codes;
  firstgrp.forEach([&](const Record& r) { codes.push_back(text::trim(r.text("SUBCODE"))); });
  return codes;
}

std::vector<SubCommitteeRow> juniorCandidates(const Table& specgrp, const Table& firstgrp,
                                              bool leaveOutSpecial) {
  const std::vector<std::string> taken = allSubcodes(firstgrp);
  std::vector<SubCommitteeRow> rows;
  specgrp.forEach([&](const Record& r) {
    const std::string code = text::trim(r.text("CODE"));
    if (!text::prefixEquals(code, "3")) return;
    if (leaveOutSpecial && (code == "360" || code == "362" || code == "363")) return;
    if (std::find(taken.begin(), taken.end(), code) != taken.end()) return;
    rows.push_back({code, text::trim(r.text("NAME"))});
  });
  return rows;
}

void deleteWhere(Table& t, const table::Predicate& where) {
  for (std::uint32_t recno : t.select(where)) t.setDeleted(recno, true);
}

Record committeeRow(const Table& firstgrp, const std::string& code, const std::string& name,
                    const std::string& member) {
  Record r = firstgrp.blank();
  r.setText("CODE", code);
  r.setText("NAME", name);
  r.setText("SUBCODE", member);
  return r;
}

Record counterRow(const Table& pointer, const std::string& code, const std::string& name,
                  int counter) {
  Record r = pointer.blank();
  r.setText("CODE", code);
  r.setText("NAME", name);
  r.setNumber("POINTER", counter);
  return r;
}

CommitteeOutcome failed(const table::TableError& e) {
  return {CommitteeOutcome::Kind::Failed, e.what()};
}

}  // namespace

InitialCommitteeStore::Paths InitialCommitteeStore::pathsFor(const platform::Places& places,
                                                             const data::FolderSettings& f) {
  return {data::TablePaths::code(places, f, "SPECGRP.DBF"),
          data::TablePaths::code(places, f, InitialCommitteeTables::kFirstgrp),
          data::TablePaths::code(places, f, InitialCommitteeTables::kPointer),
          data::TablePaths::dbf(places, f, data::Perbase::kFileName)};
}

std::string InitialCommitteeStore::codeOf(std::string_view digits) {
  return "4" + text::trim(digits);
}

std::vector<SubCommitteeRow> InitialCommitteeStore::candidatesForAdd() const {
  return juniorCandidates(Table::open(paths_.specgrp), Table::open(paths_.firstgrp), true);
}

std::vector<SubCommitteeRow> InitialCommitteeStore::candidatesForModify() const {
  return juniorCandidates(Table::open(paths_.specgrp), Table::open(paths_.firstgrp), false);
}

std::vector<SubCommitteeRow> InitialCommitteeStore::membersOf(
    const InitialCommittee& committee) const {
  const Table specgrp = Table::open(paths_.specgrp);
  const Table firstgrp = Table::open(paths_.firstgrp);
  std::vector<SubCommitteeRow> rows;
  firstgrp.forEach([&](const Record& r) {
    if (!isCommittee(r, committee)) return;
    const std::string sub = text::trim(r.text("SUBCODE"));
    std::string name;
    if (auto at = specgrp.locate(
            [&](const Record& s) { return text::sameIdentity(s.text("CODE"), sub); }))
      name = text::trim(specgrp.read(*at).text("NAME"));
    rows.push_back({sub, name});
  });
  return rows;
}

std::vector<InitialCommittee> InitialCommitteeStore::committees() const {
  const Table firstgrp = Table::open(paths_.firstgrp);
  const bool indexed = platform::findNoCase(paths_.firstgrp.parent_path(),
                                            InitialCommitteeTables::kFirstgrpIndex)
                           .has_value();
  const std::vector<std::uint32_t> order =
      indexed ? firstgrp.order([](const Record& r) { return std::string(r.raw("CODE")); })
              : firstgrp.select();
  std::vector<InitialCommittee> list;
  for (std::uint32_t recno : order) {
    const Record r = firstgrp.read(recno);
    const std::string code = text::trim(r.text("CODE"));
    if (!list.empty() && list.back().code == code) continue;
    list.push_back({code, text::trim(r.text("NAME"))});
  }
  return list;
}

std::uint32_t InitialCommitteeStore::firstgrpCount() const {
  return Table::open(paths_.firstgrp).count();
}

int InitialCommitteeStore::highestIssued(const Table& perbase, std::string_view code) {
  int highest = 0;
  perbase.forEach([&](const Record& r) {
    if (!data::ApplicantRecord::isNumbered(r)) return;
    if (!text::sameIdentity(data::ApplicantRecord::committeeOfNumber(r), code)) return;
    highest = std::max(highest, data::ApplicantRecord::bagNumber(r));
  });
  return highest;
}

std::string InitialCommitteeStore::refusals(const Table& firstgrp, const Table& pointer,
                                            const CommitteeDraft& draft,
                                            const InitialCommittee* old) const {
  std::string lines;
  const std::string digits = text::trim(draft.digits);
  const std::string code = codeOf(digits);
  const std::string name = storedName(draft.name);
  // A counter row outlives its committee only until the next first add
  // clears the "4" rows, so it counts as taken while FIRSTGRP.DBF has rows.
  const bool pointerKept = firstgrp.count() > 0 || old;
  auto taken = [&](const table::Predicate& bears) {
    return firstgrp.locate(bears).has_value() || (pointerKept && pointer.locate(bears));
  };
  if (digits.empty()) {
    lines += "初评会代码空！\n";
  } else if (!InitialCommitteeTables::isCommitteeCode(code)) {
    // The code field takes digits only; anything else never reaches a table.
    lines += "初评会代码只能是数字！\n";
  } else if (taken([&](const Record& r) {
               return text::sameIdentity(r.text("CODE"), code) &&
                      (!old || !text::sameIdentity(r.text("CODE"), old->code));
             })) {
    lines += "初评会代码重复！\n";
  }
  if (name.empty()) {
    lines += "初评会名称空！\n";
  } else if (taken([&](const Record& r) {
               const std::string stored = text::trim(r.text("NAME"));
               return stored == name && (!old || stored != old->name);
             })) {
    lines += "初评会名称重复！\n";
  }
  return lines;
}

int InitialCommitteeStore::counterAfterModify(const Table& pointer, const Table& perbase,
                                              const InitialCommittee& old,
                                              std::string_view code) {
  const int issued = highestIssued(perbase, code);
  if (issued == 0) return 0;
  if (!text::sameIdentity(old.code, code)) return issued;
  // POINTER holds the last bag number issued, also to applicants deleted since.
  int kept = 0;
  pointer.forEach([&](const Record& r) {
    if (isCommittee(r, old)) kept = std::max(kept, static_cast<int>(r.number("POINTER")));
  });
  return std::max(issued, kept);
}

CommitteeOutcome InitialCommitteeStore::add(const CommitteeDraft& draft) const {
  try {
    Table firstgrp = Table::open(paths_.firstgrp, Access::Shared);
    Table pointer = Table::open(paths_.pointer, Access::Exclusive);
    const Table perbase = Table::open(paths_.perbase, Access::Shared);
    if (std::string lines = refusals(firstgrp, pointer, draft, nullptr); !lines.empty())
      return {CommitteeOutcome::Kind::Refused, lines};

    const std::string code = codeOf(draft.digits);
    const std::string name = storedName(draft.name);
    std::vector<Record> rows;
    for (const auto& member : draft.members)
      rows.push_back(committeeRow(firstgrp, code, name, member));
    const Record counter = counterRow(pointer, code, name, highestIssued(perbase, code));

    const bool hadRows = firstgrp.count() > 0;
    for (const auto& r : rows) firstgrp.append(r);
    if (!hadRows) {
      deleteWhere(pointer, [](const Record& r) {
        return text::prefixEquals(text::trim(r.text("CODE")), "4");
      });
      pointer.pack();
    }
    pointer.append(counter);
    return {};
  } catch (const table::TableError& e) {
    return failed(e);
  }
}

CommitteeOutcome InitialCommitteeStore::modify(const InitialCommittee& old,
                                               const CommitteeDraft& draft) const {
  try {
    Table firstgrp = Table::open(paths_.firstgrp, Access::Exclusive);
    Table pointer = Table::open(paths_.pointer, Access::Exclusive);
    const Table perbase = Table::open(paths_.perbase, Access::Shared);
    if (std::string lines = refusals(firstgrp, pointer, draft, &old); !lines.empty())
      return {CommitteeOutcome::Kind::Refused, lines};

    const std::string code = codeOf(draft.digits);
    const std::string name = storedName(draft.name);
    std::vector<Record> rows;
    for (const auto& member : draft.members)
      rows.push_back(committeeRow(firstgrp, code, name, member));
    const Record counter =
        counterRow(pointer, code, name, counterAfterModify(pointer, perbase, old, code));

    deleteWhere(firstgrp, [&](const Record& r) { return isCommittee(r, old); });
    firstgrp.pack();
    for (const auto& r : rows) firstgrp.append(r);
    deleteWhere(pointer, [&](const Record& r) { return isCommittee(r, old); });
    pointer.pack();
    pointer.append(counter);
    return {};
  } catch (const table::TableError& e) {
    return failed(e);
  }
}

CommitteeOutcome InitialCommitteeStore::remove(const InitialCommittee& committee) const {
  try {
    Table firstgrp = Table::open(paths_.firstgrp, Access::Exclusive);
    Table pointer = Table::open(paths_.pointer, Access::Exclusive);
    deleteWhere(firstgrp, [&](const Record& r) { return isCommittee(r, committee); });
    firstgrp.pack();
    if (firstgrp.count() == 0)
      deleteWhere(pointer, {});
    else
      deleteWhere(pointer, [&](const Record& r) { return isCommittee(r, committee); });
    pointer.pack();
    return {};
  } catch (const table::TableError& e) {
    return failed(e);
  }
}

}  // namespace lanshan::admin

/*
 * Reads the committee tables and rewrites them: FIRSTGRP.DBF has one row per sub-committee of a
 * committee, POINTER.DBF the committee's counter. The reading methods open the files anew at each
 * call, so their lists may be out of date by the time a form saves. add, modify and remove
 * therefore check again on a common path: take the lock, open the tables, test, build both tables
 * in a Rewrite, commit. The tests and the Rewrite must use the same open tables, under the same
 * lock. Refusals and exceptions both come back as a CommitteeOutcome.
 */
#include "admin/initial_committee_store.h"

#include <algorithm>

#include "data/applicant_record.h"
#include "data/initial_committee_tables.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "platform/places.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {

const data::DraftFields<CommitteeDraft>& CommitteeDraft::fields() {
  using F = data::DraftFields<CommitteeDraft>;
  // A static, so the reference handed out stays valid after the call.
  static const F f{F::text("CODE", &CommitteeDraft::digits), F::text("NAME", &CommitteeDraft::name)};
  return f;
}

namespace {

using data::InitialCommitteeTables;
using table::Access;
using table::Record;
using table::Table;
using table::TextMatch;

// The first trim keeps outer blanks from using up the width; the second removes a blank the cut
// may leave at the end. With a width of 6, "abcde fg" is cut to "abcde " and stored as "abcde".
// The duplicate test uses this same form, so it compares what would really be written.
std::string storedName(std::string_view typed) {
  return text::trim(text::cutToWidth(text::trim(typed), InitialCommitteeTables::kNameWidth));
}

// The rows of a committee in FIRSTGRP.DBF or POINTER.DBF: exact code and
// exact trimmed name, compared as GBK bytes.
table::Predicate rowsOf(const Table& t, const InitialCommittee& c) {
  // The field tests are made for table t, so each table needs its own predicate.
  return [code = TextMatch::exact(t, "CODE", c.code), name = TextMatch::exact(t, "NAME", c.name)](
             const Record& r) { return code(r) && name(r); };
}

// A row stays when either the code or the name differs: leaving out 412 "A" keeps a row 412 "B".
table::Predicate otherThan(const Table& t, const InitialCommittee& c) {
  return [of = rowsOf(t, c)](const Record& r) { return !of(r); };
}

std::vector<std::string> allSubcodes(const Table& firstgrp) {
  std::vector<std::string> codes;
  firstgrp.forEach([&](const Record& r) { codes.push_back(text::trim(r.text("SUBCODE"))); });
  return codes;
}

// A sub-committee counts as taken whichever committee holds it. In a modification that includes
// the committee's own members, so they are missing here and come from membersOf instead.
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

// Both tables rewritten whole: the live rows that stay, then the new ones,
// put in place together.
class Rewrite {
 public:
  // Both replacements start with the structure and no rows. A row that is neither kept nor added
  // is gone after commit, which is how remove deletes. Call the keep methods before addCommittee,
  // so that new rows follow the old ones.
  Rewrite(const Table& firstgrp, const Table& pointer)
      : firstgrp_(data::TableReplacement::sameStructure(firstgrp)),
        pointer_(data::TableReplacement::sameStructure(pointer)) {}

  void keepFirstgrp(const Table& firstgrp, const table::Predicate& stays) {
    firstgrp.forEach([&](const Record& r) {
      if (stays(r)) firstgrp_.add(r);
    });
  }
  void keepPointer(const Table& pointer, const table::Predicate& stays) {
    pointer.forEach([&](const Record& r) {
      if (stays(r)) pointer_.add(r);
    });
  }
  // Code and name are repeated in each FIRSTGRP.DBF row: members 301 and 305 give two rows there
  // and one in POINTER.DBF. Without members only the POINTER.DBF row is written.
  void addCommittee(const std::string& code, const std::string& name,
                    const std::vector<std::string>& members, int counter) {
    for (const auto& member : members) {
      Record r = firstgrp_.table().blank();
      r.setText("CODE", code);
      r.setText("NAME", name);
      r.setText("SUBCODE", member);
      firstgrp_.table().append(r);
    }
    Record r = pointer_.table().blank();
    r.setText("CODE", code);
    r.setText("NAME", name);
    r.setNumber("POINTER", counter);
    pointer_.table().append(r);
  }
  void commit() { data::TableReplacement::commit({&firstgrp_, &pointer_}); }

 private:
  data::TableReplacement firstgrp_;
  data::TableReplacement pointer_;
};

// A row in either table is enough, because a committee saved without members has only its counter
// row.
bool exists(const Table& firstgrp, const Table& pointer, const InitialCommittee& c) {
  return firstgrp.locate(rowsOf(firstgrp, c)).has_value() ||
         pointer.locate(rowsOf(pointer, c)).has_value();
}

constexpr const char* kGoneFromModify =
    "该初评会已不存在（可能已被其他操作员修改或删除），本次修改未保存！";
constexpr const char* kGoneFromRemove =
    "该初评会已不存在（可能已被其他操作员修改或删除），不必删除！";

// The lock, the opening of the tables and the commit all run inside the callers' try blocks, so a
// failure in one of them ends here as a message.
CommitteeOutcome failed(const std::exception& e) {
  return {CommitteeOutcome::Kind::Failed, e.what()};
}

}  // namespace

// The values must stand in the order of the fields of Paths; they are all paths, so the compiler
// would accept two that are swapped.
InitialCommitteeStore::Paths InitialCommitteeStore::pathsFor(const platform::Places& places,
                                                             const data::FolderSettings& f) {
  return {data::TableCatalogue::path(places, f, data::TableCatalogue::kSpecgrp),
          data::TableCatalogue::path(places, f, data::TableCatalogue::kFirstgrp),
          data::TableCatalogue::path(places, f, data::TableCatalogue::kPointer),
          data::TableCatalogue::path(places, f, data::TableCatalogue::kPerbase),
          data::InstallationLock::fileFor(places, f)};
}

// "12" gives "412". Empty digits give a bare "4", which is why refusals tests the digits before it
// tests the code.
std::string InitialCommitteeStore::codeOf(std::string_view digits) {
  return "4" + text::trim(digits);
}

std::vector<SubCommitteeRow> InitialCommitteeStore::candidatesForAdd() const {
  return juniorCandidates(data::TableCatalogue::openFile(paths_.specgrp),
                          data::TableCatalogue::openFile(paths_.firstgrp), true);
}

std::vector<SubCommitteeRow> InitialCommitteeStore::candidatesForModify() const {
  return juniorCandidates(data::TableCatalogue::openFile(paths_.specgrp),
                          data::TableCatalogue::openFile(paths_.firstgrp), false);
}

std::vector<SubCommitteeRow> InitialCommitteeStore::membersOf(
    const InitialCommittee& committee) const {
  const Table specgrp = data::TableCatalogue::openFile(paths_.specgrp);
  const Table firstgrp = data::TableCatalogue::openFile(paths_.firstgrp);
  std::vector<SubCommitteeRow> rows;
  const auto ofCommittee = rowsOf(firstgrp, committee);
  firstgrp.forEach([&](const Record& r) {
    if (!ofCommittee(r)) return;
    const std::string sub = text::trim(r.text("SUBCODE"));
    std::string name;
    // A member without a SPECGRP.DBF row is still returned, with an empty name. Leaving it out
    // would drop it from the committee at the next save, as modify writes only the members in the
    // draft.
    if (auto at = specgrp.locate(TextMatch::exact(specgrp, "CODE", sub)))
      name = text::trim(specgrp.read(*at).text("NAME"));
    rows.push_back({sub, name});
  });
  return rows;
}

std::vector<InitialCommittee> InitialCommitteeStore::committees() const {
  const Table firstgrp = data::TableCatalogue::openFile(paths_.firstgrp);
  // Only the presence of the index file matters; the order itself is worked out below from the
  // CODE field.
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
    // Only neighbours are compared. Rows 412, 412, 413, 412 in table order give three entries;
    // sorted by code they give two.
    if (!list.empty() && list.back().code == code) continue;
    list.push_back({code, text::trim(r.text("NAME"))});
  }
  return list;
}

std::uint32_t InitialCommitteeStore::firstgrpCount() const {
  return data::TableCatalogue::openFile(paths_.firstgrp).count();
}

// With bag numbers 7 and 12 under "412" and 30 under "413", the answer for "412" is 12.
int InitialCommitteeStore::highestIssued(const Table& perbase, std::string_view code) {
  int highest = 0;
  perbase.forEach([&](const Record& r) {
    if (!data::ApplicantRecord::isNumbered(r)) return;
    if (!text::sameIdentity(data::ApplicantRecord::committeeOfNumber(r), code)) return;
    highest = std::max(highest, data::ApplicantRecord::bagNumber(r));
  });
  return highest;
}

// Gathers a line for each failed test instead of stopping at the first, so the operator sees them
// together; an empty result means the draft may be saved. `old` is null when adding.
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
  // Whether a row of either table bears the value, apart from the rows of
  // the committee being modified.
  auto taken = [&](const char* field, const std::string& value, const std::string& oldValue) {
    auto bears = [&](const Table& t) {
      return t.locate([same = TextMatch::exact(t, field, value),
                       own = TextMatch::exact(t, field, oldValue),
                       modifying = old != nullptr](const Record& r) {
                 // `own` looks at this one field with its old value, so a code or name left
                 // unchanged does not count as taken. Changing 412 to 413 is refused when a row
                 // bears 413. When adding, `modifying` is false and `own` has no effect.
                 return same(r) && !(modifying && own(r));
               })
          .has_value();
    };
    return bears(firstgrp) || (pointerKept && bears(pointer));
  };
  // The code yields one line at most, and the tables are searched only for a code of the right
  // form.
  if (digits.empty()) {
    lines += "初评会代码空！\n";
  } else if (!InitialCommitteeTables::isCommitteeCode(code)) {
    // The code field takes digits only; anything else never reaches a table.
    lines += "初评会代码只能是数字！\n";
  } else if (taken("CODE", code, old ? old->code : "")) {
    lines += "初评会代码重复！\n";
  }
  if (name.empty()) {
    lines += "初评会名称空！\n";
  } else if (taken("NAME", name, old ? old->name : "")) {
    lines += "初评会名称重复！\n";
  }
  // A sub-committee may stand in one committee only: the one being modified
  // gives its own up.
  const table::Predicate ownRow = old ? rowsOf(firstgrp, *old) : table::Predicate();
  // The form's lists were read before the lock was taken, so another window may have given a
  // member away since; this test on the open table catches that.
  for (const auto& member : draft.members) {
    const TextMatch same = TextMatch::exact(firstgrp, "SUBCODE", member);
    // ownRow is empty when adding and must be tested before it is called.
    const auto owner =
        firstgrp.locate([&](const Record& r) { return same(r) && !(ownRow && ownRow(r)); });
    if (owner)
      lines += "小类评委会" + text::trim(member) + "已属于初评会“" +
               text::trim(firstgrp.read(*owner).text("NAME")) + "”！\n";
  }
  return lines;
}

// Three cases. Nobody numbered under the new code gives 0, whatever the old counter was. A changed
// code takes the highest number issued under the new code, since the old counter belongs to the
// old one. An unchanged code takes the larger of the two: with 12 the highest in PERBASE.DBF and a
// counter of 15, the result is 15, so 13 to 15 are not issued again.
int InitialCommitteeStore::counterAfterModify(const Table& pointer, const Table& perbase,
                                              const InitialCommittee& old,
                                              std::string_view code) {
  const int issued = highestIssued(perbase, code);
  if (issued == 0) return 0;
  if (!text::sameIdentity(old.code, code)) return issued;
  // POINTER holds the last bag number issued, also to applicants deleted since.
  int kept = 0;
  // Matched by the old name as well, because on a rename POINTER.DBF still bears the old one at
  // this moment.
  const auto ofOld = rowsOf(pointer, old);
  pointer.forEach([&](const Record& r) {
    if (ofOld(r)) kept = std::max(kept, static_cast<int>(r.number("POINTER")));
  });
  return std::max(issued, kept);
}

CommitteeOutcome InitialCommitteeStore::add(const CommitteeDraft& draft) const {
  try {
    // Declared before the tables, so it is destroyed after them: the lock is held until they are
    // closed.
    const data::InstallationLock lock(paths_.lock, "增加初评会", lockTimeout_);
    const Table firstgrp = data::TableCatalogue::openFile(paths_.firstgrp, Access::Shared);
    const Table pointer = data::TableCatalogue::openFile(paths_.pointer, Access::Exclusive);
    const Table perbase = data::TableCatalogue::openFile(paths_.perbase, Access::Shared);
    if (std::string lines = refusals(firstgrp, pointer, draft, nullptr); !lines.empty())
      return {CommitteeOutcome::Kind::Refused, lines};

    const std::string code = codeOf(draft.digits);
    // The first committee after the table became empty clears the counters
    // of any "4" committees left.
    const bool hadRows = firstgrp.count() > 0;
    Rewrite rewrite(firstgrp, pointer);
    rewrite.keepFirstgrp(firstgrp, [](const Record&) { return true; });
    rewrite.keepPointer(pointer, [&](const Record& r) {
      // While FIRSTGRP.DBF has rows, all counters stay. When it has none, a counter row for 412
      // goes and one for 305 stays.
      return hadRows || !text::prefixEquals(text::trim(r.text("CODE")), "4");
    });
    // The counter does not simply start at 0: applicants may already be numbered under this code.
    // With 7 the highest of them, the new committee starts with 7.
    rewrite.addCommittee(code, storedName(draft.name), draft.members, highestIssued(perbase, code));
    rewrite.commit();
    return {};
  } catch (const std::exception& e) {
    return failed(e);
  }
}

CommitteeOutcome InitialCommitteeStore::modify(const InitialCommittee& old,
                                               const CommitteeDraft& draft) const {
  try {
    const data::InstallationLock lock(paths_.lock, "修改初评会", lockTimeout_);
    const Table firstgrp = data::TableCatalogue::openFile(paths_.firstgrp, Access::Exclusive);
    const Table pointer = data::TableCatalogue::openFile(paths_.pointer, Access::Exclusive);
    const Table perbase = data::TableCatalogue::openFile(paths_.perbase, Access::Shared);
    // Code and name together identify the committee. If another window has renamed it meanwhile,
    // neither table bears the old pair and the answer is Gone. This comes before refusals, which
    // takes the old rows as the ones to pass over.
    if (!exists(firstgrp, pointer, old)) return {CommitteeOutcome::Kind::Gone, kGoneFromModify};
    if (std::string lines = refusals(firstgrp, pointer, draft, &old); !lines.empty())
      return {CommitteeOutcome::Kind::Refused, lines};

    const std::string code = codeOf(draft.digits);
    Rewrite rewrite(firstgrp, pointer);
    // The old rows go and the draft's are appended, even when nothing was changed, so a modified
    // committee moves to the end of both tables: 412, 413 becomes 413, 412.
    rewrite.keepFirstgrp(firstgrp, otherThan(firstgrp, old));
    rewrite.keepPointer(pointer, otherThan(pointer, old));
    rewrite.addCommittee(code, storedName(draft.name), draft.members,
                         counterAfterModify(pointer, perbase, old, code));
    rewrite.commit();
    return {};
  } catch (const std::exception& e) {
    return failed(e);
  }
}

CommitteeOutcome InitialCommitteeStore::remove(const InitialCommittee& committee) const {
  try {
    const data::InstallationLock lock(paths_.lock, "删除初评会", lockTimeout_);
    const Table firstgrp = data::TableCatalogue::openFile(paths_.firstgrp, Access::Exclusive);
    const Table pointer = data::TableCatalogue::openFile(paths_.pointer, Access::Exclusive);
    if (!exists(firstgrp, pointer, committee))
      return {CommitteeOutcome::Kind::Gone, kGoneFromRemove};

    const auto others = otherThan(firstgrp, committee);
    // One FIRSTGRP.DBF row of another committee is enough to keep the other counters. With 412 and
    // 413 there, removing 412 drops its counter and keeps that of 413.
    const bool othersLeft = firstgrp.locate(others).has_value();
    Rewrite rewrite(firstgrp, pointer);
    rewrite.keepFirstgrp(firstgrp, others);
    // Deleting the last committee empties POINTER.DBF.
    const auto otherCounters = otherThan(pointer, committee);
    rewrite.keepPointer(pointer, [&](const Record& r) { return othersLeft && otherCounters(r); });
    rewrite.commit();
    return {};
  } catch (const std::exception& e) {
    return failed(e);
  }
}

}  // namespace lanshan::admin

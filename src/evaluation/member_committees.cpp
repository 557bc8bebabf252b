/*
 * Reads committees from their table and derives the code lists the member forms offer: panels,
 * titles and specialties. Each record becomes a MemberCommittee through of(), with its codes
 * trimmed; the list builders then work on that copy together with the title or specialty tables.
 * The first and further specialty lists are built from the result of specialties(), so that comes
 * first.
 */
#include "evaluation/member_committees.h"

#include <QString>
#include <utility>

#include "data/code_lists.h"
#include "evaluation/member_specialty.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

// A table without the column gives an empty string, so an absent column and an empty field are
// treated alike from here on.
std::string field(const table::Record& r, const char* name) {
  return r.hasField(name) ? r.text(name) : std::string();
}

MemberCommittee of(const table::Record& r) {
  MemberCommittee c;
  c.code = text::trim(field(r, "CODE"));
  c.name = field(r, "NAME");
  c.code1 = text::trim(field(r, "CODE1"));
  c.code2 = text::trim(field(r, "CODE2"));
  c.code3 = text::trim(field(r, "CODE3"));
  // Kept untrimmed, because titleCodes() cuts the text by position and a leading blank removed
  // here would shift every code.
  c.pwproff = field(r, "PWPROFF");
  return c;
}

}  // namespace

// The result is never empty. With code1 or code2 filled and code3 empty it is the senior panel
// alone, with code3 filled as well it is both, and with all but code3 empty, or all three empty,
// it is the intermediate panel alone.
data::CodeList MemberCommittee::panels() const {
  data::CodeList list;
  const bool senior = !(code1.empty() && code2.empty());
  const bool intermediate = !senior || !code3.empty();
  if (senior) list.add(kSenior, "高级");
  if (intermediate) list.add(kIntermediate, "中级");
  return list;
}

std::vector<std::string> MemberCommittee::titleCodes() const {
  // By characters: a separator an office typed full-width takes one place
  // as a comma does.
  const QString all = QString::fromStdString(pwproff);
  std::vector<std::string> out;
  // Each code takes three characters and a separator one, hence the step of 4: "011,012" gives
  // "011" at 0 and "012" at 4. A blank place is skipped and does not count towards kTitles.
  for (qsizetype at = 0; at < all.size() && out.size() < MemberCommittees::kTitles; at += 4) {
    const std::string code = text::trim(all.mid(at, 3).toStdString());
    if (!code.empty()) out.push_back(code);
  }
  return out;
}

std::vector<MemberCommittee> MemberCommittees::load(const table::Table& cmtspecgrp) {
  std::vector<MemberCommittee> out;
  cmtspecgrp.forEach([&](const table::Record& r) { out.push_back(of(r)); });
  return out;
}

// Both sides are trimmed before they are compared. The scan stops at the first match, so of two
// records with the same code the earlier one is returned; nullopt means there is none.
std::optional<MemberCommittee> MemberCommittees::find(const table::Table& cmtspecgrp,
                                                      std::string_view code) {
  std::optional<MemberCommittee> found;
  const std::string wanted = text::trim(code);
  cmtspecgrp.forEachWhile([&](const table::Record& r) {
    if (text::trim(r.text("CODE")) != wanted) return true;
    found = of(r);
    return false;
  });
  return found;
}

data::CodeList MemberCommittees::list(const std::vector<MemberCommittee>& committees) {
  data::CodeList list;
  for (const MemberCommittee& c : committees) list.add(c.code, c.name);
  return list;
}

// The titles come in the order of the committee's own codes, not in that of the title table.
data::CodeList MemberCommittees::titles(const MemberCommittee& committee,
                                        const table::Table& proff) {
  const data::CodeList all = data::CodeLists::load(proff);
  data::CodeList list;
  list.setNameWidth(all.nameWidth());
  for (const std::string& code : committee.titleCodes()) {
    const auto at = all.indexOfCode(code);
    // A code the title table does not hold is still offered, with the code itself standing as its
    // name.
    list.add(code, at ? all.nameAt(*at) : code);
  }
  return list;
}

// Collects the number range of each of the three specialty groups, then keeps the specialties
// whose code number lies in at least one of them.
data::CodeList MemberCommittees::specialties(const MemberCommittee& committee,
                                             const table::Table& specgrp,
                                             const table::Table& spefield) {
  std::vector<std::pair<long, long>> ranges;
  for (const std::string* code : {&committee.code1, &committee.code2, &committee.code3}) {
    // An empty code is not looked up. Empty and unknown groups both give 0 to 0, so ranges holds
    // three pairs in every case.
    const auto range = code->empty() ? std::nullopt : data::CodeLists::range(specgrp, *code);
    ranges.emplace_back(range ? range->startSpec : 0, range ? range->endSpec : 0);
  }
  return data::CodeLists::load(spefield, [&](const table::Record& r) {
    const long n = data::CodeLists::wholeNumber(r.text("CODE"));
    for (const auto& [from, to] : ranges)
      if (n >= from && n <= to) return true;
    return false;
  });
}

// Works on a copy, so the caller's list stays free of the extra entry and can also serve
// furtherSpecialtyList().
data::CodeList MemberCommittees::firstSpecialtyList(const data::CodeList& specialties) {
  data::CodeList list = specialties;
  list.add(MemberSpecialty::kOtherCode, MemberSpecialty::kOtherName);
  return list;
}

// Built from new rather than copied, because the entry for no specialty, with an empty code, has
// to come first; the name width is therefore carried over by hand. With 5 specialties 7 entries
// are added: none, the 5, then the other one.
data::CodeList MemberCommittees::furtherSpecialtyList(const data::CodeList& specialties) {
  data::CodeList list;
  list.setNameWidth(specialties.nameWidth());
  list.add("", MemberSpecialty::kNoneName);
  for (std::size_t i = 0; i < specialties.size(); ++i)
    list.add(specialties.codeAt(i), specialties.nameAt(i));
  list.add(MemberSpecialty::kOtherCode, MemberSpecialty::kOtherName);
  return list;
}

}  // namespace lanshan::evaluation

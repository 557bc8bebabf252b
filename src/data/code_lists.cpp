/*
 * Builds drop-down lists by walking code tables and keeping the rows that pass a test. Lists
 * either take rows by a predicate through load, or look up a committee's number ranges in SPECGRP
 * with range and collect the matching rows with addRange. The initial committee lists repeat that
 * second path for each member and join the results. The widest NAME field used is carried along
 * where the source tables are walked, and nothing is cached between calls.
 */
#include "data/code_lists.h"

#include <algorithm>

#include "data/initial_committee_tables.h"
#include "text/strings.h"

namespace lanshan::data {

namespace {

ResultList resultList(const table::Table& t) {
  ResultList result;
  result.list = CodeLists::load(t);
  // The loop runs on after a match, so the last one wins. The position stays valid because the
  // no-pass row is added behind it.
  for (std::size_t i = 0; i < result.list.size(); ++i)
    if (text::prefixEquals(text::trim(result.list.nameAt(i)), CodeLists::kAgeExemption))
      result.ageExemption = i;
  result.list.add(CodeLists::kNoPassCode, CodeLists::kNoPassName);
  return result;
}

// Both ends count, and codes compare as numbers: "0751" lies in 751 to 758. A blank code reads as
// 0, and a range whose start exceeds its end takes nothing.
bool inRange(std::string_view code, long from, long to) {
  const long n = CodeLists::wholeNumber(code);
  return n >= from && n <= to;
}

int nameWidthOf(const table::Table& t) {
  const int i = t.fieldIndex("NAME");
  return i < 0 ? 0 : t.fields()[static_cast<std::size_t>(i)].length;
}

void addRange(CodeList& list, const table::Table& t, long from, long to) {
  // The width only grows, since one list may be filled from several ranges or tables.
  list.setNameWidth(std::max(list.nameWidth(), nameWidthOf(t)));
  t.forEach([&](const table::Record& r) {
    if (inRange(r.text("CODE"), from, to)) list.add(text::trim(r.text("CODE")), r.text("NAME"));
  });
}

}  // namespace

long CodeLists::wholeNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  // The sign is tested and stepped over in one move; a sign without digits after it still gives 0.
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // Clamped, so that a long run of digits from a damaged file cannot overflow.
  constexpr long kLimit = 2'000'000'000L;
  long n = 0;
  // The cap is applied at each digit, so the product never passes 20,000,000,009, which a 64-bit
  // long holds. "12A4" stops at the letter and gives 12.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = std::min(kLimit, n * 10 + (s[i] - '0'));
  return negative ? -n : n;
}

CodeList CodeLists::load(const table::Table& codeTable, const table::Predicate& where) {
  CodeList list;
  list.setNameWidth(nameWidthOf(codeTable));
  codeTable.forEach([&](const table::Record& r) {
    // An empty predicate takes every row. Codes are trimmed for comparing, while names stay as the
    // record gives them.
    if (!where || where(r)) list.add(text::trim(r.text("CODE")), r.text("NAME"));
  });
  return list;
}

ResultList CodeLists::languages(const table::Table& english) { return resultList(english); }
ResultList CodeLists::computers(const table::Table& computer) { return resultList(computer); }

CodeList CodeLists::committees(const table::Table& specgrp, std::string_view levelCode,
                               const table::Table* pointer, bool leaveOutReceived) {
  const std::string level = text::trim(levelCode);
  // A level code shorter than two characters gets '\0', which falls to the default case and yields
  // an empty list.
  const char kind = level.size() >= 2 ? level[1] : '\0';
  auto firstIs = [](const table::Record& r, char c) {
    const std::string code = text::trim(r.text("CODE"));
    return !code.empty() && code[0] == c;
  };
  table::Predicate where;
  switch (kind) {
    case '0': where = [&](const table::Record& r) { return firstIs(r, '0'); }; break;
    case '1': where = [&](const table::Record& r) { return firstIs(r, '1'); }; break;
    case '2':
      where = [&](const table::Record& r) { return firstIs(r, '2') || firstIs(r, '5'); };
      break;
    case '3': where = [&](const table::Record& r) { return firstIs(r, '3'); }; break;
    default: return {};
  }
  // The predicate is wrapped by copying it into `inner`; capturing `where` by reference would make
  // it call itself without end.
  if (leaveOutReceived && (kind == '1' || kind == '2')) {
    where = [inner = where](const table::Record& r) {
      // Only a mark that is set drops the row; one that is false or has no value keeps it.
      return inner(r) && r.logical("RCVTOKEN") != std::optional<bool>(true);
    };
  }
  CodeList list = load(specgrp, where);
  // These rows follow the "3" committees unfiltered, and the width is raised first so that their
  // names fit too.
  if (kind == '3' && pointer) {
    list.setNameWidth(std::max(list.nameWidth(), nameWidthOf(*pointer)));
    pointer->forEach([&](const table::Record& r) {
      list.add(text::trim(r.text("CODE")), text::trim(r.text("NAME")));
    });
  }
  return list;
}

std::optional<CommitteeRange> CodeLists::range(const table::Table& specgrp,
                                               std::string_view committee) {
  auto recno = specgrp.locate(
      [&](const table::Record& r) { return text::sameIdentity(r.text("CODE"), committee); });
  if (!recno) return std::nullopt;
  const table::Record r = specgrp.read(*recno);
  return CommitteeRange{wholeNumber(r.text("STARTPROFF")), wholeNumber(r.text("ENDPROFF")),
                        wholeNumber(r.text("STARTSPEC")), wholeNumber(r.text("ENDSPEC"))};
}

CodeList CodeLists::titles(const table::Table& specgrp, const table::Table& proff,
                           std::string_view committee) {
  CodeList list;
  // A committee without a SPECGRP row leaves the list empty and its name width 0.
  if (auto r = range(specgrp, committee)) addRange(list, proff, r->startProff, r->endProff);
  return list;
}

CodeList CodeLists::specialties(const table::Table& specgrp, const table::Table& spefield,
                                std::string_view committee) {
  CodeList list;
  if (auto r = range(specgrp, committee)) addRange(list, spefield, r->startSpec, r->endSpec);
  // Added whether or not the committee has a row of its own. Rows in both ranges appear twice: a
  // range of 740 to 755 would repeat 751 to 755.
  if (text::sameIdentity(committee, "109")) addRange(list, spefield, 751, 758);
  return list;
}

CodeList CodeLists::initialCommitteeTitles(const table::Table& firstgrp,
                                           const table::Table& specgrp,
                                           const table::Table& proff,
                                           std::string_view committee) {
  CodeList list;
  // Set here because the members' own lists, which carry the width, are thrown away after merging.
  list.setNameWidth(nameWidthOf(proff));
  for (const auto& member : InitialCommitteeTables::members(firstgrp, committee)) {
    CodeList own = titles(specgrp, proff, member);
    // When two members offer the same name under different codes, the code of the earlier member
    // is the one that stays.
    for (std::size_t i = 0; i < own.size(); ++i)
      if (!list.indexOfName(own.nameAt(i))) list.add(own.codeAt(i), own.nameAt(i));
  }
  return list;
}

CodeList CodeLists::initialCommitteeSpecialties(const table::Table& firstgrp,
                                                const table::Table& specgrp,
                                                const table::Table& spefield,
                                                std::string_view committee) {
  CodeList list;
  for (const auto& member : InitialCommitteeTables::members(firstgrp, committee)) {
    // A member without a SPECGRP row is passed over and the others still count.
    if (auto r = range(specgrp, member)) addRange(list, spefield, r->startSpec, r->endSpec);
  }
  return list;
}

CodeList CodeLists::secondTitles(const table::Table& proff1, std::string_view firstTitle) {
  // The first title is trimmed once and held by value. The comparison is exact, so "20" does not
  // remove "201".
  return load(proff1, [first = text::trim(firstTitle)](const table::Record& r) {
    return text::trim(r.text("CODE")) != first;
  });
}

CodeList CodeLists::courses(const table::Table& courseTable) {
  CodeList list;
  list.setNameWidth(nameWidthOf(courseTable));
  courseTable.forEach([&](const table::Record& r) {
    // Names are trimmed here, unlike those from load.
    list.add(text::trim(r.text("CODE1")), text::trim(r.text("NAME")));
  });
  return list;
}

std::string CodeLists::courseText(std::string_view code1, std::string_view name) {
  return text::trim(code1) + text::trim(name);
}

}  // namespace lanshan::data

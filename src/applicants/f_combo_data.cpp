/*
 * Reads the condition dialog's code lists from the installation's tables. The lists that do not
 * depend on a choice are loaded together when the dialog opens; members and specialties are read
 * later, for the committee chosen. For an initial committee the caller must fetch the members
 * first and pass them in, because the specialties are then found through them. Tables are opened
 * anew on each call, and no result is kept here.
 */
#include "applicants/f_combo_data.h"

#include "data/code_lists.h"
#include "data/initial_committee_tables.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// A table without a NAME field gives width 0, which also keeps the negative index out of the field
// list.
int nameWidth(const table::Table& t) {
  const int i = t.fieldIndex("NAME");
  return i < 0 ? 0 : t.fields()[static_cast<std::size_t>(i)].length;
}

// The initial committees alone, one blank row when there is none.
data::CodeList initialCommittees(const table::Table& pointer) {
  data::CodeList list;
  list.setNameWidth(nameWidth(pointer));
  pointer.forEach([&](const table::Record& r) {
    list.add(text::trim(r.text("CODE")), text::trim(r.text("NAME")));
  });
  if (list.empty()) list.add("", "");
  return list;
}

// Both ends of the range belong to it: with 100 to 120, codes 100 and 120 are listed and 121 is
// not. Codes are compared as numbers, so leading zeros make no difference. Matches are appended,
// which lets several ranges fill one list.
void addRange(data::CodeList& list, const table::Table& spefield, const data::CommitteeRange& r) {
  spefield.forEach([&](const table::Record& row) {
    const long n = data::CodeLists::wholeNumber(row.text("CODE"));
    if (n >= r.startSpec && n <= r.endSpec)
      list.add(text::trim(row.text("CODE")), row.text("NAME"));
  });
}

}  // namespace

const data::CodeList& FcomboLists::committeesOf(std::string_view level) const {
  // Static because a reference is returned; it serves levels that have no committees.
  static const data::CodeList none;
  const std::string code = text::trim(level);
  if (code.size() < 2) return none;
  // The second character decides: "02" gives the intermediate list. A blank or one-character level
  // has already been answered with the empty list.
  switch (code[1]) {
    case '1': return senior;
    case '2': return intermediate;
    case '3': return junior;
    default: return none;
  }
}

FcomboLists FcomboData::load(const ApplicantMode& mode) const {
  auto open = [this](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places_, folders_, t);
  };
  FcomboLists l;
  l.levels = data::CodeLists::load(open(data::TableCatalogue::kLevel));
  const auto specgrp = open(data::TableCatalogue::kSpecgrp);
  const auto pointer = open(data::TableCatalogue::kPointer);
  // This mode setting affects the senior and intermediate lists; the junior list below follows a
  // rule of its own.
  const bool leaveOut = mode.committees() == ApplicantMode::Committees::LeaveOutReceived;
  l.senior = data::CodeLists::committees(specgrp, "01", nullptr, leaveOut);
  l.intermediate = data::CodeLists::committees(specgrp, "02", nullptr, leaveOut);
  // Full mode builds the junior list from the "03" committees together with the pointer table; the
  // other modes offer the initial committees alone.
  l.junior = mode.committees() == ApplicantMode::Committees::Full
                 ? data::CodeLists::committees(specgrp, "03", &pointer)
                 : initialCommittees(pointer);
  l.classes = data::CodeLists::load(open(data::TableCatalogue::kClass));
  l.specialtyNameWidth = nameWidth(open(data::TableCatalogue::kSpefield));
  return l;
}

// Opens the table on every call, so a failure to open it reaches the caller, here the dialog's
// guarded call.
std::vector<std::string> FcomboData::members(std::string_view committee) const {
  return data::InitialCommitteeTables::members(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kFirstgrp), committee);
}

data::CodeList FcomboData::specialties(std::string_view committee,
                                       const std::vector<std::string>& members) const {
  const auto specgrp =
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpecgrp);
  const auto spefield =
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpefield);
  data::CodeList list;
  list.setNameWidth(nameWidth(spefield));
  const std::string code = text::trim(committee);
  // A code beginning with '4' marks an initial committee. Its own code is not looked up; the
  // ranges of its members are used instead, so three members can bring in three ranges. Any other
  // committee brings its single range.
  const bool initial = !code.empty() && code[0] == '4';
  for (const std::string& range : initial ? members : std::vector<std::string>{code})
    if (auto r = data::CodeLists::range(specgrp, range)) addRange(list, spefield, *r);
  // Reached when no range was found, no specialty lay within one, or an initial committee came
  // without members; the blank row keeps the list from being empty.
  if (list.empty()) list.add("", "");
  return list;
}

}  // namespace lanshan::applicants

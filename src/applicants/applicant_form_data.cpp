/*
 * Answers the applicant forms' questions from the installation's tables, which it finds through
 * places and folder settings held by reference; both must outlive this object. load() gathers the
 * lists needed from the start, while specialties(), titles() and secondTitles() build theirs later
 * from a committee, a stage or a first title. names() and resultNames() hand out functions that
 * call back into this object, so it must outlive them too. Table contents are not cached here, so
 * a later call reads the tables as they are then.
 */
#include "applicants/applicant_form_data.h"

#include "applicants/applicant_form_policy.h"
#include "applicants/eligibility_loader.h"
#include "data/code_names.h"
#include "data/initial_committee_tables.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// Takes the declared length of the field from the table's structure without reading a record; a
// table with no NAME field gives 0.
int nameWidth(const table::Table& t) {
  const int i = t.fieldIndex("NAME");
  return i < 0 ? 0 : t.fields()[static_cast<std::size_t>(i)].length;
}

}  // namespace

std::filesystem::path ApplicantFormData::code(std::string_view file) const {
  return data::TableCatalogue::path(places_, folders_, data::TableFolder::Code, file);
}

ApplicantLists ApplicantFormData::load() const {
  auto open = [this](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places_, folders_, t);
  };
  ApplicantLists l;
  l.thresholds = loadThresholds(open(data::TableCatalogue::kCheck));
  l.owners = data::CodeLists::load(open(data::TableCatalogue::kOwner));
  l.levels = data::CodeLists::load(open(data::TableCatalogue::kLevel));
  const auto specgrp = open(data::TableCatalogue::kSpecgrp);
  const auto pointer = open(data::TableCatalogue::kPointer);
  // All four groups, "00" to "03", are loaded at once, so that committeesOf() can pick one when
  // the level changes without opening a table.
  for (int g = 0; g < 4; ++g)
    l.committees[g] = data::CodeLists::committees(specgrp, "0" + std::to_string(g), &pointer);
  l.classes = data::CodeLists::load(open(data::TableCatalogue::kClass));
  l.educs = data::CodeLists::load(open(data::TableCatalogue::kEduc));
  l.languages = data::CodeLists::languages(open(data::TableCatalogue::kEnglish));
  l.computers = data::CodeLists::computers(open(data::TableCatalogue::kComputer));
  l.noans = data::CodeLists::load(open(data::TableCatalogue::kNoans));
  // Text that cannot be converted from GBK becomes an empty string, but its row is still added.
  open(data::TableCatalogue::kSecondarySpecialties).forEach([&l](const table::Record& r) {
    l.courses.push_back({text::fromGbk(r.raw("CODE1")).value_or(""),
                         text::fromGbk(r.raw("NAME")).value_or("")});
  });
  l.specialtyNameWidth = nameWidth(open(data::TableCatalogue::kSpefield));
  l.titleNameWidth = nameWidth(open(data::TableCatalogue::kProff));
  l.secondTitleNameWidth = nameWidth(open(data::TableCatalogue::kProff1));
  return l;
}

// Returns a reference into lists, or to a static empty list, so a caller must keep lists alive
// while using it. Level "02" gives '2' - '0' = 2 and so committees[2]. A code of one character
// gives -1 and "0A" gives 17; both fall outside 0 to 3 and get the empty list.
const data::CodeList& ApplicantFormData::committeesOf(const ApplicantLists& lists,
                                                      std::string_view level) {
  static const data::CodeList none;
  const std::string code = text::trim(level);
  const int group = code.size() >= 2 ? code[1] - '0' : -1;
  return group >= 0 && group < 4 ? lists.committees[group] : none;
}

std::optional<LastApplicant> ApplicantFormData::lastApplicant() const {
  const auto perbase =
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase);
  const auto live = perbase.select();
  if (live.empty()) return std::nullopt;
  // Only the last of the selected rows is read. The owner code is trimmed for use as a code; the
  // company is passed on as text() gives it.
  const auto last = perbase.read(live.back());
  return LastApplicant{last.text("COMPANY"), text::trim(last.text("OWNER"))};
}

std::vector<std::string> ApplicantFormData::members(std::string_view committee) const {
  return data::InitialCommitteeTables::members(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kFirstgrp), committee);
}

std::string ApplicantFormData::committeeName(std::string_view committee) const {
  // The trimmed code serves both to pick the table and as the key of the search, so padding around
  // the stored value does not matter. A blank code returns before a table is opened.
  const std::string c = text::trim(committee);
  if (c.empty()) return {};
  const auto t = data::TableCatalogue::open(places_, folders_,
                                            ApplicantFormRules::initialCommittee(c)
                                                ? data::TableCatalogue::kPointer
                                                : data::TableCatalogue::kSpecgrp);
  const auto at = t.locate(table::TextMatch::exact(t, "CODE", c));
  return at ? text::trim(t.read(*at).text("NAME")) : std::string();
}

// The common path of the look-ups handed out by names() and resultNames(): the table is given by
// its file name in the code folder, opened for this one call, and the name found is trimmed.
std::string ApplicantFormData::nameIn(std::string_view table, std::string_view storedCode) const {
  return text::trim(
      data::CodeNames::lookup(data::TableCatalogue::openFile(code(table)), storedCode));
}

CodeNameLookup ApplicantFormData::names() const {
  return names(data::TableCatalogue::kPointer.file);
}

CodeNameLookup ApplicantFormData::names(std::string_view initialCommittees) const {
  CodeNameLookup lookup;
  lookup.name = [this](std::string_view table, std::string_view stored) {
    return nameIn(table, stored);
  };
  // The file name is copied into the function as a string, because the text behind the string_view
  // may be gone by the time the function is called.
  lookup.committee = [this, file = std::string(initialCommittees)](std::string_view stored) {
    const auto specgrp =
        data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpecgrp);
    const auto initial = data::TableCatalogue::openFile(code(file));
    return data::CodeNames::committee(specgrp, &initial, stored);
  };
  return lookup;
}

ResultNameLookup ApplicantFormData::resultNames() const {
  ResultNameLookup lookup;
  // A user must match by the whole trimmed code, whereas units and departments go through
  // nameIn(), where the start of a row's code is enough. A blank user code gives an empty name
  // without opening PASS2.
  lookup.user = [this](std::string_view usercode) -> std::string {
    const std::string wanted = text::trim(usercode);
    if (wanted.empty()) return {};
    const auto pass2 = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPass2);
    const auto at = pass2.locate(table::TextMatch::exact(pass2, "CODE", wanted));
    return at ? text::trim(pass2.read(*at).text("NAME")) : std::string();
  };
  lookup.unit = [this](std::string_view unit) {
    return nameIn(data::TableCatalogue::kCompname.file, unit);
  };
  lookup.department = [this](std::string_view dept) {
    return nameIn(data::TableCatalogue::kSubcomp.file, dept);
  };
  return lookup;
}

// The source decides which argument counts: committee for InitialCommittee and Range, stage for
// Stage. None gives an empty list.
data::CodeList ApplicantFormData::specialties(SpecialtySource source, std::string_view committee,
                                              char stage) const {
  auto open = [this](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places_, folders_, t);
  };
  const auto specgrp = open(data::TableCatalogue::kSpecgrp);
  const auto spefield = open(data::TableCatalogue::kSpefield);
  switch (source) {
    case SpecialtySource::InitialCommittee:
      return data::CodeLists::initialCommitteeSpecialties(open(data::TableCatalogue::kFirstgrp),
                                                          specgrp, spefield, committee);
    case SpecialtySource::Range:
      return data::CodeLists::specialties(specgrp, spefield, committee);
    case SpecialtySource::Stage:
      // Keeps the SPEFIELD rows whose XUEDUAN fits the stage; the committee plays no part in this
      // case.
      return data::CodeLists::load(spefield, [stage](const table::Record& r) {
        return ApplicantFormRules::fitsStage(r.text("XUEDUAN"), stage);
      });
    case SpecialtySource::None:
      break;
  }
  return {};
}

data::CodeList ApplicantFormData::titles(std::string_view committee) const {
  auto open = [this](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places_, folders_, t);
  };
  const auto specgrp = open(data::TableCatalogue::kSpecgrp);
  const auto proff = open(data::TableCatalogue::kProff);
  // The committee code decides the route, by the same rule that committeeName() uses to pick its
  // table. FIRSTGRP is opened only for an initial committee.
  return ApplicantFormRules::initialCommittee(committee)
             ? data::CodeLists::initialCommitteeTitles(open(data::TableCatalogue::kFirstgrp),
                                                       specgrp, proff, committee)
             : data::CodeLists::titles(specgrp, proff, committee);
}

data::CodeList ApplicantFormData::secondTitles(std::string_view firstTitle) const {
  return data::CodeLists::secondTitles(
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kProff1), firstTitle);
}

std::string ApplicantFormData::policy(std::string_view nproffcode, std::string_view specgrpcode,
                                      const char* heading) const {
  auto open = [this](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places_, folders_, t);
  };
  // All three tables are opened before the text is put together, so one that cannot be read means
  // no text at all, not a shorter one.
  return ApplicantFormPolicy::text(
      open(data::TableCatalogue::kProff), open(data::TableCatalogue::kTj1),
      open(data::TableCatalogue::kTj2), nproffcode, specgrpcode, heading);
}

data::Photo ApplicantFormData::photo(std::string_view id, std::string_view name) const {
  return data::PhotoLookup::find(places_, folders_, id, name);
}

}  // namespace lanshan::applicants

#include "applicants/applicant_form_data.h"

#include "applicants/applicant_form_policy.h"
#include "applicants/eligibility_loader.h"
#include "data/code_names.h"
#include "data/initial_committee_tables.h"
#include "data/perbase.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

int nameWidth(const table::Table& t) {
  const int i = t.fieldIndex("NAME");
  return i < 0 ? 0 : t.fields()[static_cast<std::size_t>(i)].length;
}

}  // namespace

std::filesystem::path ApplicantFormData::code(std::string_view file) const {
  return data::TablePaths::code(places_, folders_, file);
}

ApplicantLists ApplicantFormData::load() const {
  auto open = [this](std::string_view file) { return table::Table::open(code(file)); };
  ApplicantLists l;
  l.thresholds = loadThresholds(open("CHECK.DBF"));
  l.owners = data::CodeLists::load(open("OWNER.DBF"));
  l.levels = data::CodeLists::load(open("LEVEL.DBF"));
  const auto specgrp = open("SPECGRP.DBF");
  const auto pointer = open(data::InitialCommitteeTables::kPointer);
  for (int g = 0; g < 4; ++g)
    l.committees[g] = data::CodeLists::committees(specgrp, "0" + std::to_string(g), &pointer);
  l.classes = data::CodeLists::load(open("CLASS.DBF"));
  l.educs = data::CodeLists::load(open("EDUC.DBF"));
  l.languages = data::CodeLists::languages(open("ENGLISH.DBF"));
  l.computers = data::CodeLists::computers(open("COMPUTER.DBF"));
  l.noans = data::CodeLists::load(open("NOANS.DBF"));
  open("2021中职专业表.DBF").forEach([&l](const table::Record& r) {
    l.courses.push_back({text::fromGbk(r.raw("CODE1")).value_or(""),
                         text::fromGbk(r.raw("NAME")).value_or("")});
  });
  l.specialtyNameWidth = nameWidth(open("SPEFIELD.DBF"));
  l.titleNameWidth = nameWidth(open("PROFF.DBF"));
  l.secondTitleNameWidth = nameWidth(open("PROFF1.DBF"));
  return l;
}

const data::CodeList& ApplicantFormData::committeesOf(const ApplicantLists& lists,
                                                      std::string_view level) {
  static const data::CodeList none;
  const std::string code = text::trim(level);
  const int group = code.size() >= 2 ? code[1] - '0' : -1;
  return group >= 0 && group < 4 ? lists.committees[group] : none;
}

std::optional<LastApplicant> ApplicantFormData::lastApplicant() const {
  const auto perbase =
      table::Table::open(data::TablePaths::dbf(places_, folders_, data::Perbase::kFileName));
  const auto live = perbase.select();
  if (live.empty()) return std::nullopt;
  const auto last = perbase.read(live.back());
  return LastApplicant{last.text("COMPANY"), text::trim(last.text("OWNER"))};
}

std::vector<std::string> ApplicantFormData::members(std::string_view committee) const {
  return data::InitialCommitteeTables::members(
      table::Table::open(code(data::InitialCommitteeTables::kFirstgrp)), committee);
}

std::string ApplicantFormData::committeeName(std::string_view committee) const {
  const std::string c = text::trim(committee);
  if (c.empty()) return {};
  const auto t = table::Table::open(
      code(ApplicantFormRules::initialCommittee(c) ? data::InitialCommitteeTables::kPointer
                                                   : "SPECGRP.DBF"));
  const auto at = t.locate(table::TextMatch::exact(t, "CODE", c));
  return at ? text::trim(t.read(*at).text("NAME")) : std::string();
}

std::string ApplicantFormData::nameIn(std::string_view table, std::string_view storedCode) const {
  return text::trim(data::CodeNames::lookup(table::Table::open(code(table)), storedCode));
}

CodeNameLookup ApplicantFormData::names() const {
  return names(data::InitialCommitteeTables::kPointer);
}

CodeNameLookup ApplicantFormData::names(std::string_view initialCommittees) const {
  CodeNameLookup lookup;
  lookup.name = [this](std::string_view table, std::string_view stored) {
    return nameIn(table, stored);
  };
  lookup.committee = [this, file = std::string(initialCommittees)](std::string_view stored) {
    const auto specgrp = table::Table::open(code("SPECGRP.DBF"));
    const auto initial = table::Table::open(code(file));
    return data::CodeNames::committee(specgrp, &initial, stored);
  };
  return lookup;
}

ResultNameLookup ApplicantFormData::resultNames() const {
  ResultNameLookup lookup;
  lookup.user = [this](std::string_view usercode) -> std::string {
    const std::string wanted = text::trim(usercode);
    if (wanted.empty()) return {};
    const auto pass2 = table::Table::open(code("PASS2.DBF"));
    const auto at = pass2.locate(table::TextMatch::exact(pass2, "CODE", wanted));
    return at ? text::trim(pass2.read(*at).text("NAME")) : std::string();
  };
  lookup.unit = [this](std::string_view unit) { return nameIn("COMPNAME.DBF", unit); };
  lookup.department = [this](std::string_view dept) { return nameIn("SUBCOMP.DBF", dept); };
  return lookup;
}

data::CodeList ApplicantFormData::specialties(SpecialtySource source, std::string_view committee,
                                              char stage) const {
  auto open = [this](std::string_view file) { return table::Table::open(code(file)); };
  const auto specgrp = open("SPECGRP.DBF");
  const auto spefield = open("SPEFIELD.DBF");
  switch (source) {
    case SpecialtySource::InitialCommittee:
      return data::CodeLists::initialCommitteeSpecialties(
          open(data::InitialCommitteeTables::kFirstgrp), specgrp, spefield, committee);
    case SpecialtySource::Range:
      return data::CodeLists::specialties(specgrp, spefield, committee);
    case SpecialtySource::Stage:
      return data::CodeLists::load(spefield, [stage](const table::Record& r) {
        return ApplicantFormRules::fitsStage(r.text("XUEDUAN"), stage);
      });
    case SpecialtySource::None:
      break;
  }
  return {};
}

data::CodeList ApplicantFormData::titles(std::string_view committee) const {
  auto open = [this](std::string_view file) { return table::Table::open(code(file)); };
  const auto specgrp = open("SPECGRP.DBF");
  const auto proff = open("PROFF.DBF");
  return ApplicantFormRules::initialCommittee(committee)
             ? data::CodeLists::initialCommitteeTitles(
                   open(data::InitialCommitteeTables::kFirstgrp), specgrp, proff, committee)
             : data::CodeLists::titles(specgrp, proff, committee);
}

data::CodeList ApplicantFormData::secondTitles(std::string_view firstTitle) const {
  return data::CodeLists::secondTitles(table::Table::open(code("PROFF1.DBF")), firstTitle);
}

std::string ApplicantFormData::policy(std::string_view nproffcode, std::string_view specgrpcode,
                                      const char* heading) const {
  auto open = [this](std::string_view file) { return table::Table::open(code(file)); };
  return ApplicantFormPolicy::text(open("PROFF.DBF"), open("TJ1.DBF"), open("TJ2.DBF"),
                                   nproffcode, specgrpcode, heading);
}

data::Photo ApplicantFormData::photo(std::string_view id, std::string_view name) const {
  return data::PhotoLookup::find(places_, folders_, id, name);
}

}  // namespace lanshan::applicants

/*
 * Turns stored codes into the text a printed list carries. `load` reads the code tables into
 * memory and copies the POINTER rows as pairs; the look-ups then work on those copies alone, so
 * `load` has to run before `committee` can find anything. The static look-ups take the list to
 * search as an argument.
 */
#include "applicants/print_code_names.h"

#include "data/code_lists.h"
#include "data/initial_committee_tables.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {

PrintCodeNames PrintCodeNames::load(const platform::Places& places,
                                    const data::FolderSettings& folders) {
  auto names = [&](const data::CatalogueTable& t) {
    return data::CodeNames::load(data::TableCatalogue::open(places, folders, t));
  };
  PrintCodeNames n;
  n.level = names(data::TableCatalogue::kLevel);
  n.specgrp = names(data::TableCatalogue::kSpecgrp);
  n.klass = names(data::TableCatalogue::kClass);
  n.educ = names(data::TableCatalogue::kEduc);
  n.spefield = names(data::TableCatalogue::kSpefield);
  n.proff = names(data::TableCatalogue::kProff);
  n.proff1 = names(data::TableCatalogue::kProff1);
  n.english = names(data::TableCatalogue::kEnglish);
  n.computer = names(data::TableCatalogue::kComputer);
  n.noans = names(data::TableCatalogue::kNoans);
  // Kept as plain pairs because `committee` compares whole codes, while CodeNames matches by
  // prefix. Both parts are trimmed here so that a simple == is enough later.
  data::TableCatalogue::open(places, folders, data::TableCatalogue::kPointer)
      .forEach([&n](const table::Record& r) {
        n.initialCommittees.emplace_back(text::trim(r.text("CODE")), text::trim(r.text("NAME")));
      });
  return n;
}

std::string PrintCodeNames::of(const data::CodeNames& table, std::string_view code) {
  std::string name = table.nameOf(code);
  return name.empty() ? std::string(kNone) : name;
}

std::string PrintCodeNames::committee(std::string_view code) const {
  const std::string c = text::trim(code);
  // "12" and a blank code go to the specialty groups; "403 " is trimmed to "403" and must equal an
  // initial committee's code.
  if (c.empty() || c[0] != '4') return of(specgrp, c);
  for (const auto& [initial, name] : initialCommittees)
    if (initial == c) return name.empty() ? std::string(kNone) : name;
  return kNone;
}

std::string PrintCodeNames::result(const data::CodeNames& table, std::string_view code) {
  // The list's own row, when the table lacks one of that code.
  const std::string name = table.nameOf(code);
  // The table's own name wins; the fixed text steps in only when the look-up came back empty.
  if (name.empty() && text::trim(code) == data::CodeLists::kNoPassCode)
    return data::CodeLists::kNoPassName;
  return name.empty() ? std::string(kNone) : name;
}

}  // namespace lanshan::applicants

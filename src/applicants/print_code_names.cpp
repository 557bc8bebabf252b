#include "applicants/print_code_names.h"

#include "data/code_lists.h"
#include "data/initial_committee_tables.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {

PrintCodeNames PrintCodeNames::load(const platform::Places& places,
                                    const data::FolderSettings& folders) {
  auto names = [&](std::string_view file) {
    return data::CodeNames::load(table::Table::open(data::TablePaths::code(places, folders, file)));
  };
  PrintCodeNames n;
  n.level = names("LEVEL.DBF");
  n.specgrp = names("SPECGRP.DBF");
  n.klass = names("CLASS.DBF");
  n.educ = names("EDUC.DBF");
  n.spefield = names("SPEFIELD.DBF");
  n.proff = names("PROFF.DBF");
  n.proff1 = names("PROFF1.DBF");
  n.english = names("ENGLISH.DBF");
  n.computer = names("COMPUTER.DBF");
  n.noans = names("NOANS.DBF");
  table::Table::open(
      data::TablePaths::code(places, folders, data::InitialCommitteeTables::kPointer))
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
  if (c.empty() || c[0] != '4') return of(specgrp, c);
  for (const auto& [initial, name] : initialCommittees)
    if (initial == c) return name.empty() ? std::string(kNone) : name;
  return kNone;
}

std::string PrintCodeNames::result(const data::CodeNames& table, std::string_view code) {
  // The list's own row, when the table lacks one of that code.
  const std::string name = table.nameOf(code);
  if (name.empty() && text::trim(code) == data::CodeLists::kNoPassCode)
    return data::CodeLists::kNoPassName;
  return name.empty() ? std::string(kNone) : name;
}

}  // namespace lanshan::applicants

/*
 * Reads the code tables into lists once and answers all later lookups from memory. load() fills
 * every list, committeesOf() picks one by level, and the two name functions share nameIn().
 */
#include "evaluation/result_dialog_lists.h"

#include "data/code_lists.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

std::string nameIn(const data::CodeList& list, std::string_view code) {
  const auto at = list.indexOfCode(code);
  return at ? text::trim(list.nameAt(*at)) : std::string();
}

}  // namespace

ResultDialogLists ResultDialogLists::load(const platform::Places& places,
                                          const data::FolderSettings& folders) {
  auto open = [&](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places, folders, t);
  };
  using C = data::TableCatalogue;
  ResultDialogLists l;
  l.levels = data::CodeLists::load(open(C::kLevel));
  // Both tables are used twice: for the filtered lists by level and for the full lists that
  // committeeName() searches.
  const auto specgrp = open(C::kSpecgrp);
  const auto pointer = open(C::kPointer);
  l.senior = data::CodeLists::committees(specgrp, "01", nullptr, true);
  l.intermediate = data::CodeLists::committees(specgrp, "02", nullptr, true);
  l.junior = data::CodeLists::committees(specgrp, "03", &pointer, true);
  l.specgrp = data::CodeLists::load(specgrp);
  l.pointer = data::CodeLists::load(pointer);
  return l;
}

const data::CodeList& ResultDialogLists::committeesOf(std::string_view level) const {
  // Static, so that the reference returned for an unknown level stays valid after the call.
  static const data::CodeList none;
  const std::string code = text::trim(level);
  // Keeps code[1] within the string: "3" alone gives no committees, while "03" gives the junior
  // ones.
  if (code.size() < 2) return none;
  switch (code[1]) {
    case '1':
      return senior;
    case '2':
      return intermediate;
    case '3':
      return junior;
    default:
      return none;
  }
}

std::string ResultDialogLists::levelName(std::string_view level) const {
  return nameIn(levels, level);
}

std::string ResultDialogLists::committeeName(std::string_view committee) const {
  const std::string code = text::trim(committee);
  // "412" is looked up in pointer and "12" in specgrp; an empty code goes to specgrp without
  // code[0] being read.
  return nameIn(!code.empty() && code[0] == '4' ? pointer : specgrp, code);
}

}  // namespace lanshan::evaluation

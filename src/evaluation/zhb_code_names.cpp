/*
 * Loads the code tables one after another into a single ZhbCodeNames and looks names up in them. A
 * failure in any table abandons the whole load, so callers get a complete set or an exception.
 */
#include "evaluation/zhb_code_names.h"

#include "data/code_lists.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::evaluation {

ZhbCodeNames ZhbCodeNames::load(const platform::Places& places,
                                const data::FolderSettings& folders) {
  auto list = [&](const data::CatalogueTable& t) {
    return data::CodeLists::load(data::TableCatalogue::open(places, folders, t));
  };
  using C = data::TableCatalogue;
  ZhbCodeNames n;
  n.classes = list(C::kClass);
  n.education = list(C::kEduc);
  n.specialty = list(C::kSpefield);
  n.title = list(C::kProff);
  n.secondTitle = list(C::kProff1);
  n.english = list(C::kEnglish);
  n.computer = list(C::kComputer);
  n.testStatus = list(C::kNoans);
  return n;
}

// Only trailing blanks are cut. A code that is found but has a blank name gives an empty string,
// not nullopt.
std::optional<std::string> ZhbCodeNames::nameIn(const data::CodeList& list,
                                                std::string_view code) {
  const auto at = list.indexOfCode(code);
  if (!at) return std::nullopt;
  return text::trimRight(list.nameAt(*at));
}

}  // namespace lanshan::evaluation

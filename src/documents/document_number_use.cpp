/*
 * Looks for a clash between numbers about to be issued and those already carried. A caller can
 * spell out a run with range and pass the list to anyTaken, which only reads and takes no lock.
 */
#include "documents/document_number_use.h"

#include <set>

#include "data/table_catalogue.h"
#include "documents/document_counter.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

DocumentNumberUse::DocumentNumberUse(const platform::Places& places,
                                     const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

bool DocumentNumberUse::anyTaken(const std::vector<std::string>& numbers) const {
  std::set<std::string> wanted;
  for (const auto& n : numbers) {
    const std::string t = text::trim(n);
    // Blanks are dropped, since an empty entry would match a person without a number.
    if (!t.empty()) wanted.insert(t);
  }
  if (wanted.empty()) return false;
  const auto carries = [&](const table::Record& r) {
    return wanted.count(text::trim(r.text("ZC_FILENO"))) > 0;
  };
  for (const auto* t : {&TableCatalogue::kPerbase, &TableCatalogue::kPerb}) {
    // Each table is searched once for the whole set, and the first match ends the search.
    if (TableCatalogue::open(places_, folders_, *t).locate(carries)) return true;
  }
  return false;
}

std::vector<std::string> DocumentNumberUse::range(std::string_view first, std::string_view last) {
  std::vector<std::string> out;
  const auto a = DocumentCounter::value(first);
  const auto b = DocumentCounter::value(last);
  // An end that is not a number gives an empty list, as does a first above last; anyTaken answers
  // false for such a list.
  if (!a || !b) return out;
  // Both ends are included and years run on: 20039999 to 20040001 gives three numbers. Leading
  // zeros are lost.
  for (long n = *a; n <= *b; ++n) out.push_back(std::to_string(n));
  return out;
}

std::string DocumentNumberUse::duplicateMessage(std::string_view first, std::string_view last) {
  return "将要使用文号：" + text::trim(first) + "--" + text::trim(last) + "，系统发现有重复文号！";
}

}  // namespace lanshan::documents

/*
 * Finds who carries a number and blanks it in one of two tables. The holders count is taken
 * without the lock and covers both tables, whereas remove searches again under the lock and stops
 * at the first table with a match. The two figures can therefore differ: with 2 applicants and 3
 * recognised persons, remove changes and returns 2.
 */
#include "documents/document_number_removal.h"

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

namespace {

table::Predicate carrying(const std::string& number) {
  // The number is captured by value, so the predicate does not depend on the caller's string.
  return [number](const table::Record& r) { return r.text("ZC_FILENO") == number; };
}

}  // namespace

DocumentNumberRemoval::DocumentNumberRemoval(const platform::Places& places,
                                             const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

DocumentNumberRemoval::Holders DocumentNumberRemoval::holders(std::string_view number) const {
  const std::string n = text::trim(number);
  Holders h;
  if (n.empty()) return h;
  h.applicants = static_cast<int>(
      TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase).count(carrying(n)));
  h.recognised = static_cast<int>(
      TableCatalogue::open(places_, folders_, TableCatalogue::kPerb).count(carrying(n)));
  return h;
}

int DocumentNumberRemoval::remove(std::string_view number) const {
  const std::string n = text::trim(number);
  // An empty number would match the persons who have none, so it ends here before the lock is
  // taken.
  if (n.empty()) return 0;
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "删除文号");
  for (const auto* which : {&TableCatalogue::kPerbase, &TableCatalogue::kPerb}) {
    auto t = TableCatalogue::open(places_, folders_, *which);
    // The record numbers are collected before the first write, because blanking changes the very
    // field the search looks at.
    const auto recnos = t.select(carrying(n));
    if (recnos.empty()) continue;
    for (const auto recno : recnos) {
      auto r = t.read(recno);
      r.setText("ZC_FILENO", "");
      r.setText("ZC_MID", "");
      t.write(r);
    }
    // Returning inside the loop is what keeps the recognised persons untouched when applicants
    // carried the number.
    return static_cast<int>(recnos.size());
  }
  return 0;
}

std::string DocumentNumberRemoval::missingMessage(std::string_view number) {
  return "文号" + text::trim(number) + "不存在！";
}

std::string DocumentNumberRemoval::removedMessage(std::string_view number) {
  return "文号" + text::trim(number) + "已被删除！";
}

}  // namespace lanshan::documents

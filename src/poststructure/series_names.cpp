/*
 * Reads two code tables into vectors in the order forEach visits the records, trimming each text
 * on the way.
 */
#include "poststructure/series_names.h"

#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::poststructure {

using data::TableCatalogue;

std::vector<std::string> SeriesNames::load(const platform::Places& places,
                                           const data::FolderSettings& folders) {
  const auto t = TableCatalogue::open(places, folders, TableCatalogue::kItems);
  std::vector<std::string> out;
  // No name is skipped, not even a blank one: callers take position n - 1 as series n, and a gap
  // would shift all later series.
  t.forEach([&](const table::Record& r) { out.push_back(text::trim(r.text("NAME"))); });
  return out;
}

std::vector<UnitType> SeriesNames::unitTypes(const platform::Places& places,
                                             const data::FolderSettings& folders) {
  const auto t = TableCatalogue::open(places, folders, TableCatalogue::kStcode);
  std::vector<UnitType> out;
  t.forEach([&](const table::Record& r) {
    out.push_back({text::trim(r.text("CODE")), text::trim(r.text("NAME"))});
  });
  return out;
}

}  // namespace lanshan::poststructure

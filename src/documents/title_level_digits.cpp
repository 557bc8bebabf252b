/*
 * Reads the title table once into a map and answers lookups from memory. Codes are trimmed on both
 * sides, so padding does not matter.
 */
#include "documents/title_level_digits.h"

#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::documents {

TitleLevelDigits TitleLevelDigits::load(const platform::Places& places,
                                        const data::FolderSettings& folders) {
  TitleLevelDigits out;
  const auto t = data::TableCatalogue::open(places, folders, data::TableCatalogue::kProff);
  // Without the column the map stays empty and of() returns `missing` for every title.
  if (!t.hasField("LEVEL5")) return out;
  t.forEach([&](const table::Record& r) {
    // emplace keeps the first row when a code occurs twice.
    out.digits_.emplace(text::trim(r.text("CODE")), text::trim(r.text("LEVEL5")));
  });
  return out;
}

std::string TitleLevelDigits::of(std::string_view nproff, std::string_view missing) const {
  const auto it = digits_.find(text::trim(nproff));
  // A blank digit counts as missing too.
  if (it == digits_.end() || it->second.empty()) return std::string(missing);
  return it->second;
}

}  // namespace lanshan::documents

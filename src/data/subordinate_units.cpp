/*
 * Maps each of the two subordinate lists to its catalogue table and code widths, and reads an open
 * list into plain rows. The other lookups go through table(), so file, path and structure always
 * belong to the same list.
 */
#include "data/subordinate_units.h"

#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::data {

const CatalogueTable& SubordinateUnits::table(SubordinateList list) {
  return list == SubordinateList::Subcomp ? TableCatalogue::kSubcomp : TableCatalogue::kSsubcomp;
}

const char* SubordinateUnits::fileName(SubordinateList list) { return table(list).file; }

int SubordinateUnits::codeWidth(SubordinateList list) {
  return list == SubordinateList::Subcomp ? 6 : 9;
}

// The parent's part is what the own part leaves: 6 - 3 = 3 or 9 - 3 = 6 digits.
int SubordinateUnits::parentWidth(SubordinateList list) { return codeWidth(list) - kOwnPartWidth; }

const table::Structure& SubordinateUnits::structure(SubordinateList list) {
  // Safe to call without a null test only because both catalogue entries name a structure.
  return table(list).structure();
}

std::filesystem::path SubordinateUnits::path(const platform::Places& places,
                                             const FolderSettings& folders, SubordinateList list) {
  return TableCatalogue::path(places, folders, table(list));
}

std::vector<SubordinateUnit> SubordinateUnits::rows(const table::Table& list) {
  std::vector<SubordinateUnit> out;
  list.forEach([&](const table::Record& r) {
    SubordinateUnit u;
    // Deleted records are skipped, so a row's position in the vector can differ from its record
    // number.
    u.recno = r.recno();
    u.code = text::trim(r.text("CODE"));
    u.name = text::trim(r.text("NAME"));
    out.push_back(std::move(u));
  });
  return out;
}

}  // namespace lanshan::data

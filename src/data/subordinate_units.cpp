#include "data/subordinate_units.h"

#include "data/installation_tables.h"
#include "data/table_paths.h"
#include "text/strings.h"

namespace lanshan::data {

const char* SubordinateUnits::fileName(SubordinateList list) {
  return list == SubordinateList::Subcomp ? "SUBCOMP.DBF" : "SSUBCOMP.DBF";
}

int SubordinateUnits::codeWidth(SubordinateList list) {
  return list == SubordinateList::Subcomp ? 6 : 9;
}

int SubordinateUnits::parentWidth(SubordinateList list) { return codeWidth(list) - kOwnPartWidth; }

const table::Structure& SubordinateUnits::structure(SubordinateList list) {
  return list == SubordinateList::Subcomp ? InstallationTables::subcomp()
                                          : InstallationTables::ssubcomp();
}

std::filesystem::path SubordinateUnits::path(const platform::Places& places,
                                             const FolderSettings& folders, SubordinateList list) {
  return TablePaths::code(places, folders, fileName(list));
}

std::vector<SubordinateUnit> SubordinateUnits::rows(const table::Table& list) {
  std::vector<SubordinateUnit> out;
  list.forEach([&](const table::Record& r) {
    SubordinateUnit u;
    u.recno = r.recno();
    u.code = text::trim(r.text("CODE"));
    u.name = text::trim(r.text("NAME"));
    out.push_back(std::move(u));
  });
  return out;
}

}  // namespace lanshan::data

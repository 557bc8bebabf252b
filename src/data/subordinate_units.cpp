#include "data/subordinate_units.h"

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
  using table::FieldType;
  static const table::Structure subcomp = {{"CODE", FieldType::Character, 6},
                                           {"NAME", FieldType::Character, kNameWidth}};
  static const table::Structure ssubcomp = {{"CODE", FieldType::Character, 9},
                                            {"NAME", FieldType::Character, kNameWidth}};
  return list == SubordinateList::Subcomp ? subcomp : ssubcomp;
}

std::filesystem::path SubordinateUnits::path(const platform::Places& places,
                                             const FolderSettings& folders, SubordinateList list) {
  return TablePaths::code(places, folders, fileName(list));
}

std::vector<SubordinateUnit> SubordinateUnits::rows(const table::Table& list) {
  std::vector<SubordinateUnit> out;
  const int code = list.fieldIndex("CODE");
  const int name = list.fieldIndex("NAME");
  list.forEach([&](const table::Record& r) {
    SubordinateUnit u;
    u.recno = r.recno();
    u.code = code >= 0 ? text::trim(r.text(code)) : std::string();
    u.name = name >= 0 ? text::trim(r.text(name)) : std::string();
    out.push_back(std::move(u));
  });
  return out;
}

}  // namespace lanshan::data

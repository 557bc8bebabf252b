/*
 * Tells from the length and the fourth to sixth characters of a trimmed code which level a unit
 * has, and so which table holds it.
 */
#include "admin/unit_code.h"

#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::admin {

std::string unitListFile(UnitList list) {
  switch (list) {
    case UnitList::Compname: return data::TableCatalogue::kCompname.file;
    case UnitList::Subcomp: return data::TableCatalogue::kSubcomp.file;
    case UnitList::Ssubcomp: return data::TableCatalogue::kSsubcomp.file;
    case UnitList::None: break;
  }
  return {};
}

bool isLevelOne(std::string_view code) {
  const std::string c = text::trim(code);
  if (c.size() == 3) return true;
  // "101000" and "101000005" are level one, "101002" is not.
  return c.size() > 3 && text::prefixEquals(std::string_view(c).substr(3), "000");
}

UnitList loginUnitList(std::string_view code) {
  const std::string c = text::trim(code);
  const bool ownPartZero = c.size() >= 6 && c.compare(3, 3, "000") == 0;
  // Length 9 is tested first, so "101000005" goes to Ssubcomp despite its zero middle part, while
  // "101000" falls through to Compname.
  if (c.size() == 9) return UnitList::Ssubcomp;
  if (c.size() == 6 && !ownPartZero) return UnitList::Subcomp;
  if (c.size() == 3 || ownPartZero) return UnitList::Compname;
  return UnitList::None;
}

UnitList modifyUnitList(std::string_view code) {
  if (isLevelOne(code)) return UnitList::Compname;
  return text::trim(code).size() == 6 ? UnitList::Subcomp : UnitList::Ssubcomp;
}

bool rowFitsCode(std::string_view rowCode, std::string_view ownCode) {
  const std::string row = text::trim(rowCode);
  // The empty test is needed because an empty prefix would match every code. Row "101" fits own
  // code "101002".
  return !row.empty() && text::prefixEquals(text::trim(ownCode), row);
}

}  // namespace lanshan::admin

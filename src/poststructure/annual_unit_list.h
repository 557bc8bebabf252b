#pragma once
// The unit list of the annual report forms (STLIST1's rows): the using
// unit first, then the codes of the records under it in code order, with a
// line inserted for the department above each run of level-3 units at a
// three-digit installation; names from SUBCOMP.DBF for six-character
// codes and SSUBCOMP.DBF otherwise (exact comparison), empty when none.
#include <map>
#include <string>
#include <vector>

#include "poststructure/structure_report.h"

namespace lanshan::poststructure {

struct AnnualUnitList {
  // `codes`: the trimmed codes of the records under the using unit, in
  // code order.
  static std::vector<NamedUnit> build(const std::vector<std::string>& codes,
                                      const std::string& mycompcode, const std::string& mycompname,
                                      const std::map<std::string, std::string>& departments,
                                      const std::map<std::string, std::string>& level3Units);
  // Whether the run prints for the using unit at once, without the list.
  static bool ownUnitAtOnce(const std::vector<std::string>& codes, const std::string& mycompcode);
};

}  // namespace lanshan::poststructure

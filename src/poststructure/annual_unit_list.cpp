/*
 * Prepares the rows from which a unit is chosen. The codes are first copied with department lines
 * put in between, then every line gets its name from the table that fits its length; the using
 * unit heads the result with the name passed in.
 */
#include "poststructure/annual_unit_list.h"

#include "text/strings.h"

namespace lanshan::poststructure {

bool AnnualUnitList::ownUnitAtOnce(const std::vector<std::string>& codes,
                                   const std::string& mycompcode) {
  const std::string own = text::trim(mycompcode);
  // "001002" counts as a department, "001000" does not. The length test must come first, as substr
  // throws on a code shorter than three characters.
  const bool department = own.size() < 6 || own.substr(3, 3) != "000";
  return department && !codes.empty() && codes.front() == own;
}

std::vector<NamedUnit> AnnualUnitList::build(const std::vector<std::string>& codes,
                                             const std::string& mycompcode,
                                             const std::string& mycompname,
                                             const std::map<std::string, std::string>& departments,
                                             const std::map<std::string, std::string>& level3Units) {
  const std::string own = text::trim(mycompcode);
  std::vector<std::string> lines;
  std::string lastGroup;
  for (const auto& code : codes) {
    // Under "001", the codes "001002001" and "001002002" get one line "001002" above them. Only
    // the last group is remembered, so codes out of order would repeat department lines.
    if (own.size() == 3 && code.size() == 9 && code.substr(0, 6) != lastGroup) {
      lastGroup = code.substr(0, 6);
      lines.push_back(lastGroup);
    }
    lines.push_back(code);
  }
  std::vector<NamedUnit> out{{own, mycompname}};
  for (const auto& code : lines) {
    const auto& names = code.size() == 6 ? departments : level3Units;
    const auto it = names.find(code);
    out.push_back({code, it == names.end() ? std::string() : it->second});
  }
  return out;
}

}  // namespace lanshan::poststructure

#pragma once
// The names of the professional series (ITEMS.DBF, record n is series n),
// trimmed, and the unit types (STCODE.DBF), in record order.
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::poststructure {

struct UnitType {
  std::string code;  // trimmed
  std::string name;
};

struct SeriesNames {
  static std::vector<std::string> load(const platform::Places& places,
                                       const data::FolderSettings& folders);
  static std::vector<UnitType> unitTypes(const platform::Places& places,
                                         const data::FolderSettings& folders);
};

}  // namespace lanshan::poststructure

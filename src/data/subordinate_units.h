#pragma once
// The lists of the units directly below an installation's own unit:
// SUBCOMP.DBF (level-2 units, departments: the parent's 3 digits and an own
// part of 3) and SSUBCOMP.DBF (level-3 units: the parent's 6 digits and an
// own part of 3). Both are read in record order, which is the order of
// every list of them; names are stored trimmed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::data {

enum class SubordinateList { Subcomp, Ssubcomp };

struct SubordinateUnit {
  std::uint32_t recno = 0;
  std::string code;  // trimmed
  std::string name;  // trimmed
  friend bool operator==(const SubordinateUnit&, const SubordinateUnit&) = default;
};

struct SubordinateUnits {
  static constexpr int kNameWidth = 24;
  static constexpr int kOwnPartWidth = 3;

  static const CatalogueTable& table(SubordinateList list);  // SUBCOMP.DBF, SSUBCOMP.DBF
  static const char* fileName(SubordinateList list);
  static int codeWidth(SubordinateList list);         // 6, 9
  static int parentWidth(SubordinateList list);       // 3, 6
  static const table::Structure& structure(SubordinateList list);
  static std::filesystem::path path(const platform::Places& places,
                                    const FolderSettings& folders, SubordinateList list);

  // The live rows of an open list, in record order.
  static std::vector<SubordinateUnit> rows(const table::Table& list);
};

}  // namespace lanshan::data

#pragma once
// The search of F_ID: the first applicant of PERBASE.DBF, in record order,
// whose ID begins with the typed digits (trimmed). Nothing typed finds
// nobody. Deleted records are never found.
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::applicants {

struct FidLookup {
  // The record number found, or nullopt. Opens PERBASE.DBF shared and closes
  // it; throws table::TableError when it cannot be read.
  static std::optional<std::uint32_t> find(const platform::Places& places,
                                           const data::FolderSettings& folders,
                                           std::string_view typed);
};

}  // namespace lanshan::applicants

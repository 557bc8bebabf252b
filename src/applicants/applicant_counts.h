#pragma once
// How many applicants PERBASE.DBF holds, numbered and not: what the bars of
// the applicant selection check before they open their dialog. Deleted
// records are not counted.
#include <cstdint>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::applicants {

struct ApplicantCounts {
  std::uint32_t numbered = 0;
  std::uint32_t unnumbered = 0;
  std::uint32_t total() const { return numbered + unnumbered; }

  // Opens PERBASE.DBF shared, counts and closes it; throws table::TableError.
  static ApplicantCounts of(const platform::Places& places, const data::FolderSettings& folders);
};

}  // namespace lanshan::applicants

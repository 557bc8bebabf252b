#pragma once
// What the bars of the upward applicant files check before their forms
// open; each gives the refusal of the first check that fails, or nothing.
#include <optional>
#include <string>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::exchange {

struct UploadPrechecks {
  // "市内评审人员数据上报（本主管→上一级主管）": the own unit is set up, an
  // unnumbered applicant is there, and the own unit has a code.
  static std::optional<std::string> department(const platform::Places& places,
                                               const data::FolderSettings& folders);
  // "市内评审人员数据上报（基层→主管）": an applicant is there at all.
  static std::optional<std::string> basicUnit(const platform::Places& places,
                                              const data::FolderSettings& folders);
};

}  // namespace lanshan::exchange

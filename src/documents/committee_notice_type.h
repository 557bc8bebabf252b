#pragma once
// The kind of notice a committee's passed applicants receive: "P" (an
// evaluation notice) or "K" (a test-and-assessment notice). The district's
// own initial committees (codes beginning with "4") always give "P"; any
// other committee gives PTYPE of its SPECGRP.DBF row, "P" when it has none.
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

struct CommitteeNoticeType {
  static constexpr const char* kEvaluation = "P";
  static constexpr const char* kTestAndAssessment = "K";

  // Throws table::TableError when SPECGRP.DBF cannot be read.
  static std::string of(const platform::Places& places, const data::FolderSettings& folders,
                        std::string_view committee);
};

}  // namespace lanshan::documents

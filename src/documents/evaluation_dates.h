#pragma once
// ENDDATE.DBF: the day of each committee's evaluation, the day its passed
// applicants obtain the qualification. At most one row per committee; the
// first date stored for a committee stays for good.
#include <optional>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::documents {

class EvaluationDates {
 public:
  EvaluationDates(const platform::Places& places, const data::FolderSettings& folders);

  // The date of the committee whose code equals `specgrp` exactly.
  std::optional<text::Date> of(std::string_view specgrp) const;
  // Appends the committee's row unless it has one (looked for again under
  // the installation's lock). True when this call appended it.
  bool addIfMissing(std::string_view specgrp, const text::Date& date) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents

#pragma once
// What the operator types into the date dialogs of an issuing run (ENDDATE,
// FDATE): a year, a month and a day, each in a box of its own.
#include <string>

#include "data/draft_fields.h"
#include "text/dates.h"

namespace lanshan::documents {

struct DateEntry {
  std::string year;
  std::string month;
  std::string day;

  // The boxes preset with a day: four digits, two and two.
  static DateEntry of(const text::Date& date);
  static const data::DraftFields<DateEntry>& fields();
};

}  // namespace lanshan::documents

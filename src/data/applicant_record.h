#pragma once
// Readings of one applicant record that several areas share: the text
// dates, the second education, the parts of the applicant number.
#include <string>

#include "table/record.h"
#include "text/dates.h"

namespace lanshan::data {

struct ApplicantRecord {
  // GRADDATE1 or GRADDATE2 (which = 1 or 2): year from characters 1-4,
  // month from 6-7, whatever the separator ("2010.07" and "2010/07" agree).
  static text::TextDate graduation(const table::Record& r, int which);
  // A record has a second education when COLLEGE2, SSPEC2 or EDUC2 is not
  // blank; GRADDATE2 alone does not count.
  static bool hasSecondEducation(const table::Record& r);
  static bool isNumbered(const table::Record& r);  // CODE not blank
  // Characters 4-6 of CODE (the committee part), trimmed; empty when blank.
  static std::string committeeOfNumber(const table::Record& r);
  // Characters 7-10 of CODE read as a number; 0 when they are not four digits.
  static int bagNumber(const table::Record& r);
};

}  // namespace lanshan::data

/*
 * Reads derived values straight from an applicant record, cutting dates and the applicant number
 * by position.
 */
#include "data/applicant_record.h"

#include "text/strings.h"

namespace lanshan::data {

text::TextDate ApplicantRecord::graduation(const table::Record& r, int which) {
  // A value of `which` other than 2 reads GRADDATE1.
  return text::readTextDate(r.text(which == 2 ? "GRADDATE2" : "GRADDATE1"));
}

bool ApplicantRecord::hasSecondEducation(const table::Record& r) {
  for (const char* field : {"COLLEGE2", "SSPEC2", "EDUC2"})
    if (!text::trim(r.text(field)).empty()) return true;
  return false;
}

bool ApplicantRecord::isNumbered(const table::Record& r) {
  return !text::trim(r.text("CODE")).empty();
}

std::string ApplicantRecord::committeeOfNumber(const table::Record& r) {
  const std::string code = r.text("CODE");
  // Guards substr, which throws when the start lies past the end.
  if (code.size() <= 3) return {};
  return text::trim(code.substr(3, 3));
}

int ApplicantRecord::bagNumber(const table::Record& r) {
  const std::string code = r.text("CODE");
  if (code.size() < 10) return 0;
  // For "1012360045" this takes "0045", giving 45; four digits cannot overflow stoi.
  const std::string bag = code.substr(6, 4);
  return text::isAllDigits(bag) ? std::stoi(bag) : 0;
}

}  // namespace lanshan::data

/*
 * Holds the checks made on typed applicant data: name, ID number, graduation time, age limits and
 * exemptions. Each works from its arguments alone and returns a verdict or a cleaned value,
 * leaving messages to the caller. Unit codes starting with 724 get their own age limits.
 */
#include "applicants/entry_checks.h"

#include "applicants/eligibility_input.h"
#include "data/applicant_fields.h"
#include "data/id_number.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// The text to remove must not be empty: an empty one would match everywhere without moving
// forward.
std::string removeAll(std::string_view s, std::string_view what) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s.substr(i, what.size()) == what) {
      i += what.size();
    } else {
      out += s[i];
      ++i;
    }
  }
  return out;
}

bool at724(std::string_view unit) { return text::trim(unit).starts_with("724"); }

}  // namespace

std::string EntryChecks::cleanName(std::string_view typed) {
  std::string name = removeAll(typed, " ");
  // The width is taken after the ordinary blanks are gone; a name no wider than 2 keeps its
  // full-width spaces.
  if (text::gbkWidth(name) > 2) name = removeAll(name, text::kFullWidthSpace);
  return name;
}

// On a fault only the trimmed ID and the fault are filled in. The birth date, birth year and sex
// are read only from an ID that passed the field check.
IdReading EntryChecks::readId(std::string_view id) {
  IdReading r;
  r.id = text::trim(id);
  switch (data::ApplicantFields::fault("ID", r.id)) {
    case data::FieldFault::None:
      break;
    case data::FieldFault::IdBirthDate:
      r.fault = IdReading::Fault::BirthDate;
      return r;
    default:  // blank, too long, not an ID's length
      r.fault = IdReading::Fault::Length;
      return r;
  }
  const data::IdNumber n = data::IdNumber::read(r.id);
  r.birthDate = n.birthDate();
  r.birthYear = n.birthYear();
  // The digit is dereferenced without a test, relying on the field check above; an odd digit means
  // male.
  r.male = *n.sexDigit % 2 == 1;
  return r;
}

bool EntryChecks::tooOld(int age, std::string_view mycompcode) {
  return age > 60 && !at724(mycompcode);
}

bool EntryChecks::languageAgeExemptionOffered(bool male, int age, std::string_view mycompcode) {
  const bool local = at724(mycompcode);
  // Men qualify from 55 and women from 50, each five years earlier at a 724 unit.
  const int limit = male ? (local ? 50 : 55) : (local ? 45 : 50);
  return age >= limit;
}

bool EntryChecks::computerAgeExemptionOffered(bool male, int age, std::string_view mycompcode) {
  // Only women at a 724 unit have the lower limit.
  const int limit = (!male && at724(mycompcode)) ? 45 : 50;
  return age >= limit;
}

bool EntryChecks::graduationYearOk(std::string_view year) {
  const std::string y = text::trim(year);
  return y.size() == 4 && (y.starts_with("19") || y.starts_with("20"));
}

bool EntryChecks::graduationMonthOk(std::string_view month) {
  const int m = wholeNumber(month);
  return m >= 1 && m <= 12;
}

bool EntryChecks::graduationTimeOk(std::string_view year, std::string_view month) {
  // The blank test comes on top of the range test; for the year only its length counts here, not
  // its century.
  return text::trim(year).size() == 4 && !text::trim(month).empty() && graduationMonthOk(month);
}

// A blank count reads as 0 and so passes.
bool EntryChecks::basicCompetenceOk(std::string_view pass) { return wholeNumber(pass) <= 1; }

bool EntryChecks::outerDistrict(std::string_view mycompcode) {
  const std::string unit = text::trim(mycompcode);
  // Only the first three characters count: "81002" gives 810, which lies within 808 to 813.
  const int part = wholeNumber(unit.substr(0, 3));
  return part >= 808 && part <= 813;
}

bool EntryChecks::regionalExemptionOk(std::string_view mycompcode, std::string_view level,
                                      bool male, int birthYear, int currentYear) {
  // An unknown birth year of 0 would otherwise look like an age of some two thousand years and
  // pass.
  if (!outerDistrict(mycompcode) || birthYear <= 0) return false;
  const bool senior = text::trim(level) == "01";
  // Level 01 asks for 50 years from men and 45 from women, other levels five fewer: a man born in
  // 1980 passes in 2025 unless his level is 01.
  const int limit = senior ? (male ? 50 : 45) : (male ? 45 : 40);
  return currentYear - birthYear >= limit;
}

}  // namespace lanshan::applicants

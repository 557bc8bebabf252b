#include "applicants/entry_checks.h"

#include "applicants/eligibility_input.h"
#include "data/applicant_id.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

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
  if (text::gbkWidth(name) > 2) name = removeAll(name, text::kFullWidthSpace);
  return name;
}

IdReading EntryChecks::readId(std::string_view id) {
  IdReading r;
  r.id = text::trim(id);
  if (r.id.size() != 15 && r.id.size() != 18) {
    r.fault = IdReading::Fault::Length;
    return r;
  }
  const auto date = data::ApplicantId::birthDate(r.id);
  const text::TextDate parts = text::readTextDate(date.value_or(""));
  const text::Date day{parts.year, parts.month, parts.day};
  const auto male = data::ApplicantId::male(r.id);
  // Every position of the date must be a digit: readTextDate skips others.
  const bool digits = date && text::isAllDigits(date->substr(0, 4) + date->substr(5, 2) +
                                                date->substr(8, 2));
  if (!digits || !day.isValid() || !male) {
    r.fault = IdReading::Fault::BirthDate;
    return r;
  }
  r.birthDate = *date;
  r.birthYear = parts.year;
  r.male = *male;
  return r;
}

bool EntryChecks::tooOld(int age, std::string_view mycompcode) {
  return age > 60 && !at724(mycompcode);
}

bool EntryChecks::languageAgeExemptionOffered(bool male, int age, std::string_view mycompcode) {
  const bool local = at724(mycompcode);
  const int limit = male ? (local ? 50 : 55) : (local ? 45 : 50);
  return age >= limit;
}

bool EntryChecks::computerAgeExemptionOffered(bool male, int age, std::string_view mycompcode) {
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
  return text::trim(year).size() == 4 && !text::trim(month).empty() && graduationMonthOk(month);
}

bool EntryChecks::basicCompetenceOk(std::string_view pass) { return wholeNumber(pass) <= 1; }

bool EntryChecks::outerDistrict(std::string_view mycompcode) {
  const std::string unit = text::trim(mycompcode);
  const int part = wholeNumber(unit.substr(0, 3));
  return part >= 808 && part <= 813;
}

bool EntryChecks::regionalExemptionOk(std::string_view mycompcode, std::string_view level,
                                      bool male, int birthYear, int currentYear) {
  if (!outerDistrict(mycompcode) || birthYear <= 0) return false;
  const bool senior = text::trim(level) == "01";
  const int limit = senior ? (male ? 50 : 45) : (male ? 45 : 40);
  return currentYear - birthYear >= limit;
}

}  // namespace lanshan::applicants

#include "exchange/received_id.h"

#include "applicants/eligibility_input.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

// Characters from..from+n-1 (1-based), fewer at the end of the text.
std::string at(const std::string& s, std::size_t from, std::size_t n) {
  return s.size() >= from ? s.substr(from - 1, n) : std::string();
}

bool twoDigits(const std::string& s) { return s.size() == 2 && text::isAllDigits(s); }

bool validDate(const std::string& year, const std::string& month, const std::string& day) {
  const std::string yy = year.size() == 4 ? year.substr(2) : std::string();
  if (!twoDigits(yy) || !twoDigits(month) || !twoDigits(day)) return false;
  const int m = std::stoi(month);
  const int d = std::stoi(day);
  // The two-digit year leaves the century open; it matters for 29 February
  // alone, which the whole year decides.
  const int leapYear = text::isAllDigits(year) ? std::stoi(year) : 1900 + std::stoi(yy);
  return m >= 1 && m <= 12 && d >= 1 && d <= text::daysInMonth(leapYear, m);
}

}  // namespace

ReceivedId ReceivedId::read(std::string_view typed) {
  ReceivedId r;
  r.id = text::trim(typed);
  const std::string bytes = text::toGbk(r.id).value_or(r.id);
  r.longEnough = bytes.size() >= kShortest;
  if (!r.longEnough) return r;
  const bool old = bytes.size() == kShortest;
  r.year = old ? "19" + at(bytes, 7, 2) : at(bytes, 7, 4);
  r.month = at(bytes, old ? 9 : 11, 2);
  r.day = at(bytes, old ? 11 : 13, 2);
  const std::string sex = at(bytes, old ? 15 : 17, 1);
  r.sexDigit = text::isAllDigits(sex) ? sex[0] - '0' : 0;
  r.dateValid = validDate(r.year, r.month, r.day);
  r.birthYear = applicants::wholeNumber(r.year);
  // Compared with the boxes of the record as text: back to the program's.
  for (std::string* part : {&r.year, &r.month, &r.day})
    *part = text::fromGbk(*part).value_or(std::string());
  return r;
}

}  // namespace lanshan::exchange

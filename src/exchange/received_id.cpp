/*
 * Takes the birth date and sex digit that data::IdNumber finds in an ID number and judges whether
 * the date is real. A number below kShortest bytes returns with only its id set and the other
 * members at their defaults.
 */
#include "exchange/received_id.h"

#include "data/id_number.h"
#include "text/dates.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

bool twoDigits(const std::string& s) { return s.size() == 2 && text::isAllDigits(s); }

bool validDate(const std::string& year, const std::string& month, const std::string& day) {
  const std::string yy = year.size() == 4 ? year.substr(2) : std::string();
  // This check must precede std::stoi, which throws on text without digits. A year that is not
  // four bytes long leaves yy empty and is refused here too.
  if (!twoDigits(yy) || !twoDigits(month) || !twoDigits(day)) return false;
  const int m = std::stoi(month);
  const int d = std::stoi(day);
  // The two-digit year leaves the century open; it matters for 29 February
  // alone, which the whole year decides.
  const int leapYear = text::isAllDigits(year) ? std::stoi(year) : 1900 + std::stoi(yy);
  // A year such as "1x96" has been turned into 1996 from its last two digits, so its 29 February
  // counts as real.
  return m >= 1 && m <= 12 && d >= 1 && d <= text::daysInMonth(leapYear, m);
}

}  // namespace

ReceivedId ReceivedId::read(std::string_view typed) {
  const data::IdNumber n = data::IdNumber::read(typed);
  ReceivedId r;
  r.id = n.id;
  r.longEnough = n.bytes >= kShortest;
  if (!r.longEnough) return r;
  r.year = n.year;
  r.month = n.month;
  r.day = n.day;
  r.sexDigit = n.sexDigit.value_or(0);
  r.dateValid = validDate(r.year, r.month, r.day);
  r.birthYear = n.birthYear();
  return r;
}

}  // namespace lanshan::exchange

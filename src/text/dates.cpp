/*
 * Converts dates between three integers and fixed-width texts. Field dates are parsed strictly and
 * must pass the calendar check, while text dates inside records are read by position without one,
 * so their parts may not form a real day. The writers reduce each part to the width of its column,
 * which keeps the length constant for non-negative parts.
 */
#include "dates.h"

#include <cstdio>
#include <ctime>

namespace lanshan::text {
namespace {

// One non-digit, or a range running past the end, makes the whole number 0; digits already read
// are dropped, so "7." gives 0.
int digitsAt(std::string_view s, std::size_t from, std::size_t count) {
  if (from + count > s.size()) return 0;
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // 2000 is a leap year by the 400 rule, 1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

bool Date::isValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month);
}

Date today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<Date> parseDbfDate(std::string_view text) {
  bool blank = true;
  for (char c : text)
    if (c != ' ' && c != '\0') blank = false;
  // Tested before the length, so a blank text of any length, NUL bytes included, gives the zero
  // date and not nullopt.
  if (blank) return Date{};
  if (text.size() != 8) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  // All eight characters are digits by now, so a 0 here was really written as zeros, and isValid
  // refuses it.
  Date d{digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2)};
  if (!d.isValid()) return std::nullopt;
  return d;
}

std::string toDbfDate(const Date& d) {
  if (d.isBlank()) return std::string(8, ' ');
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year % 10000, d.month % 100,
                d.day % 100);
  return buf;
}

std::string toMdy(const Date& d) {
  if (d.isBlank()) return "  /  /  ";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d.month % 100, d.day % 100,
                d.year % 100);
  return buf;
}

TextDate readTextDate(std::string_view text) {
  // The separators at offsets 4 and 7 are skipped unread. "1998.07" gives 1998, 7 and day 0,
  // because the day's range lies past the end.
  return TextDate{digitsAt(text, 0, 4), digitsAt(text, 5, 2),
                  digitsAt(text, 8, 2)};
}

std::string makeTextDate(int year, int month, int day, char separator) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%c%02d%c%02d", year % 10000, separator,
                month % 100, separator, day % 100);
  return buf;
}

std::string makeTextYearMonth(int year, int month, char separator) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%c%02d", year % 10000, separator,
                month % 100);
  return buf;
}

}  // namespace lanshan::text

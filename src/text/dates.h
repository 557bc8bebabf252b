#pragma once
// Dates of the system: date fields (YYYYMMDD in the file, blank allowed),
// the 8-character month/day/year text, and the text dates inside person
// records, read by fixed positions whatever their separator.
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::text {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  bool isBlank() const { return year == 0 && month == 0 && day == 0; }
  bool isValid() const;  // a real calendar day
  friend bool operator==(const Date&, const Date&) = default;
  friend auto operator<=>(const Date&, const Date&) = default;
};

Date today();  // from the system clock

// "YYYYMMDD" as stored in a date field; blank for eight spaces or empty.
// nullopt when the text is neither blank nor eight digits of a real day.
std::optional<Date> parseDbfDate(std::string_view text);
std::string toDbfDate(const Date& d);  // eight spaces for a blank date

// The date text of the program: "mm/dd/yy", blank as "  /  /  ".
std::string toMdy(const Date& d);

// Year from characters 1-4, month from 6-7, day from 9-10 (1-based), any
// separator; a missing part reads as 0. Only digits count.
struct TextDate {
  int year = 0;
  int month = 0;
  int day = 0;
};
TextDate readTextDate(std::string_view text);

// Builds the text date of a person record: "YYYY.MM.DD" or "YYYY.MM"
// with the given separator.
std::string makeTextDate(int year, int month, int day, char separator);
std::string makeTextYearMonth(int year, int month, char separator);

int daysInMonth(int year, int month);

}  // namespace lanshan::text

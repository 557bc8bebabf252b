#pragma once
// What the receipt audit reads from the ID number of a received record:
// the birth date and the sex digit at their positions, whatever the length
// (the entry refuses other lengths; a received file may hold them).
#include <string>
#include <string_view>

namespace lanshan::exchange {

struct ReceivedId {
  static constexpr std::size_t kShortest = 15;

  std::string id;      // trimmed
  bool longEnough = false;  // at least 15 characters
  // The birth date: for 15 characters "19" and characters 7-8, then 9-10
  // and 11-12; for any other length characters 7-10, 11-12, 13-14.
  std::string year, month, day;
  int sexDigit = 0;  // character 15 or 17; a non-digit (or none) counts as 0
  // Month, day and the last two digits of the year make a real date; a
  // 29 February is judged by the whole year.
  bool dateValid = false;
  int birthYear = 0;  // the year read as a whole number

  bool male() const { return sexDigit % 2 == 1; }

  // Positions count the GBK bytes the file holds.
  static ReceivedId read(std::string_view id);
};

}  // namespace lanshan::exchange

#pragma once
// How the post-structure record packs its numbers into text: a series
// field holds 14 numbers of six characters, right-aligned with blanks on
// the left (the 14th the sum of the first 13); TEL holds five counts of
// four digits with leading zeros. Readers are strict, since the fields
// also arrive from other offices: a slot is blanks, an optional minus and
// digits, then blanks (a number written left-aligned), or nothing at all
// (read as 0); anything else is no number.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::poststructure {

using SeriesFigures = std::array<long long, 14>;  // numbers 1 to 14 (index 0 is number 1)
using TelCounts = std::array<long long, 5>;

struct FigurePacking {
  static constexpr int kSlot = 6;
  static constexpr int kCount = 4;

  // `value` right-aligned in `width` characters (a minus sign for a
  // negative number); nullopt when it does not fit.
  static std::optional<std::string> rightAligned(long long value, int width);
  // Numbers 1 to 13 followed by their sum; nullopt when one of them, or the
  // sum, does not fit six characters.
  static std::optional<std::string> packSeries(const std::array<long long, 13>& figures);
  // All 14 numbers as given (a summary's sums); nullopt when one does not fit.
  static std::optional<std::string> packNumbers(const SeriesFigures& numbers);
  // nullopt when a count is negative or above 9999.
  static std::optional<std::string> packTel(const TelCounts& counts);

  // The 14 numbers of a field's 84 characters (a shorter field reads its
  // missing characters as blanks); nullopt when a slot holds no number.
  static std::optional<SeriesFigures> readSeries(std::string_view field);
  // The five counts; nullopt when a count is not four digits or blanks.
  static std::optional<TelCounts> readTel(std::string_view field);
  // One slot: nullopt when it is no number.
  static std::optional<long long> readSlot(std::string_view slot);

  // Whether number 14 is the sum of numbers 1 to 13.
  static bool sumHolds(const SeriesFigures& numbers);
};

}  // namespace lanshan::poststructure

#pragma once
// Chinese numerals and dates as notices write them.
#include <string>
#include <string_view>

#include "text/dates.h"

namespace lanshan::text {

struct ChineseNumerals {
  // The zero signs of dated lines: the full-width digit zero and the
  // ideographic zero.
  static constexpr std::string_view kFullWidthZero = "０";
  static constexpr std::string_view kIdeographicZero = "〇";

  // 0 to 999 in words: 0 gives "", 10 "十", 101 "一百零一", 110 "一百一十".
  // Numbers outside 0..999 are taken modulo 1000.
  static std::string words(int number);

  // The count of persons: as words(), except that a zero tens digit between
  // hundreds and units is the full-width zero (105 "一百０五").
  static std::string count(int number);

  // "二", the zero sign and the last two year digits (a digit 0 as the zero
  // sign), "年", the month in words, "月", the day in words, "日".
  // 2003-10-15 with "〇" gives "二〇〇三年十月十五日".
  static std::string date(const Date& date, std::string_view zeroSign);
};

}  // namespace lanshan::text

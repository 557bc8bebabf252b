/*
 * Spells integers and dates in Chinese characters. Both number forms share one routine and differ
 * only in the sign passed for an inner zero. The date form reuses the word form for month and day
 * but writes the year digit by digit.
 */
#include "text/chinese_numerals.h"

#include <array>

namespace lanshan::text {
namespace {

constexpr std::array<std::string_view, 10> kDigits = {"", "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};

std::string spell(int number, std::string_view innerZero) {
  // The remainder takes the sign of its operand, so a negative one is moved up into range: -5
  // becomes 995.
  number %= 1000;
  if (number < 0) number += 1000;
  const int h = number / 100, t = number / 10 % 10, u = number % 10;
  std::string out;
  if (h > 0) out += std::string(kDigits[h]) + "百";
  if (number > 9) {
    if (h > 0 && t == 0) {
      if (u > 0) out += innerZero;
    } else if (t > 1) {
      out += std::string(kDigits[t]) + "十";
    } else if (t == 1) {
      // A single ten drops its "一" unless hundreds precede it: 15 gives "十五", 115 "一百一十五".
      out += h > 0 ? "一十" : "十";
    }
  }
  if (u > 0) out += kDigits[u];
  return out;
}

}  // namespace

std::string ChineseNumerals::words(int number) { return spell(number, "零"); }

std::string ChineseNumerals::count(int number) { return spell(number, kFullWidthZero); }

std::string ChineseNumerals::date(const Date& d, std::string_view zeroSign) {
  std::string out = "二";
  out += zeroSign;
  const int y = ((d.year % 100) + 100) % 100;
  for (int digit : {y / 10, y % 10}) out += digit == 0 ? std::string(zeroSign) : std::string(kDigits[digit]);
  out += "年" + words(d.month) + "月" + words(d.day) + "日";
  return out;
}

}  // namespace lanshan::text

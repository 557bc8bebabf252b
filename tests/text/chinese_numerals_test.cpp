/*
 * Checks the Chinese wording of numbers from 0 to 999 and of dates. Two tables give exact expected
 * texts, and a sweep over the whole range checks the rule that ties words() to count(). Both
 * number tests rest on the same rule: the two wordings part only at a zero between hundreds and
 * units.
 */
#include "text/chinese_numerals.h"

#include <gtest/gtest.h>

namespace lanshan::text {
namespace {

struct NumberCase {
  int number;
  const char* words;
  const char* count;
};

// The count of persons differs from the words only where a zero tens digit
// stands between hundreds and units.
const NumberCase kNumbers[] = {
    {0, "", ""},
    {1, "一", "一"},
    {9, "九", "九"},
    {10, "十", "十"},
    {11, "十一", "十一"},
    {12, "十二", "十二"},
    {15, "十五", "十五"},
    {20, "二十", "二十"},
    {99, "九十九", "九十九"},
    {100, "一百", "一百"},
    {101, "一百零一", "一百０一"},
    {105, "一百零五", "一百０五"},
    {110, "一百一十", "一百一十"},
    {111, "一百一十一", "一百一十一"},
    {120, "一百二十", "一百二十"},
    {200, "二百", "二百"},
    {909, "九百零九", "九百０九"},
    {999, "九百九十九", "九百九十九"},
};

TEST(ChineseNumerals, WordsAndCountOfEveryKindOfNumber) {
  for (const auto& c : kNumbers) {
    EXPECT_EQ(ChineseNumerals::words(c.number), c.words) << c.number;
    EXPECT_EQ(ChineseNumerals::count(c.number), c.count) << c.number;
  }
}

TEST(ChineseNumerals, WordsAgreeWithCountExceptAtAnInnerZero) {
  for (int n = 0; n <= 999; ++n) {
    // For 105 the tens digit is 105 / 10 % 10 = 0 and the units digit is 5, so the zero is spoken.
    // 100 has no units and 110 has a tens digit, so neither counts.
    const bool innerZero = n >= 100 && n / 10 % 10 == 0 && n % 10 != 0;
    if (innerZero) {
      // This proves only that the two differ; the exact texts come from the rows for 101, 105 and
      // 909 in the table.
      EXPECT_NE(ChineseNumerals::words(n), ChineseNumerals::count(n)) << n;
    } else {
      EXPECT_EQ(ChineseNumerals::words(n), ChineseNumerals::count(n)) << n;
    }
  }
}

// The year is written digit by digit and the month and day as numbers, so the two zero signs show
// up in the year alone: the month 10 is "十" in both forms.
struct DateCase {
  Date date;
  const char* ideographic;  // with "〇"
  const char* fullWidth;    // with "０"
};

const DateCase kDates[] = {
    {{2003, 10, 15}, "二〇〇三年十月十五日", "二００三年十月十五日"},
    {{2020, 1, 1}, "二〇二〇年一月一日", "二０二０年一月一日"},
    {{2003, 12, 31}, "二〇〇三年十二月三十一日", "二００三年十二月三十一日"},
    {{2020, 10, 5}, "二〇二〇年十月五日", "二０二０年十月五日"},
    {{2000, 2, 29}, "二〇〇〇年二月二十九日", "二０００年二月二十九日"},
    {{2011, 11, 11}, "二〇一一年十一月十一日", "二０一一年十一月十一日"},
    {{2026, 6, 20}, "二〇二六年六月二十日", "二０二六年六月二十日"},
    {{2099, 9, 30}, "二〇九九年九月三十日", "二０九九年九月三十日"},
};

TEST(ChineseNumerals, DatesWithBothZeroSigns) {
  for (const auto& c : kDates) {
    SCOPED_TRACE(c.ideographic);
    EXPECT_EQ(ChineseNumerals::date(c.date, ChineseNumerals::kIdeographicZero), c.ideographic);
    EXPECT_EQ(ChineseNumerals::date(c.date, ChineseNumerals::kFullWidthZero), c.fullWidth);
  }
}

}  // namespace
}  // namespace lanshan::text

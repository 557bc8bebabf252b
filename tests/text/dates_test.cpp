/*
 * Checks reading and writing of dates in the eight-character DBF form, the month/day/year form and
 * the text form with separators, along with the calendar rules behind them.
 */
#include "text/dates.h"

#include <gtest/gtest.h>

using namespace lanshan::text;

TEST(Dates, DbfFormRoundTripsAndAllowsBlank) {
  auto d = parseDbfDate("20261225");
  ASSERT_TRUE(d);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(*d, (Date{2026, 12, 25}));
  EXPECT_EQ(toDbfDate(*d), "20261225");
  // Eight blanks parse to a blank date, which is a value; 30 February and a text of seven
  // characters give no value at all.
  EXPECT_TRUE(parseDbfDate("        ")->isBlank());
  EXPECT_EQ(toDbfDate(Date{}), "        ");
  EXPECT_FALSE(parseDbfDate("20260230"));
  EXPECT_FALSE(parseDbfDate("2026122"));
}

TEST(Dates, MonthDayYearTextHasEightCharacters) {
  EXPECT_EQ(toMdy(Date{2026, 3, 7}), "03/07/26");
  EXPECT_EQ(toMdy(Date{1999, 12, 31}), "12/31/99");
}

TEST(Dates, TextDatesReadByFixedPositionsWhateverTheSeparator) {
  for (const char* text : {"1965.04.09", "1965/04/09", "1965-04-09"}) {
    auto t = readTextDate(text);
    EXPECT_EQ(t.year, 1965) << text;
    EXPECT_EQ(t.month, 4) << text;
    EXPECT_EQ(t.day, 9) << text;
  }
  auto ym = readTextDate("1988/07");
  EXPECT_EQ(ym.year, 1988);
  EXPECT_EQ(ym.month, 7);
  // A text that ends after the month yields day 0.
  EXPECT_EQ(ym.day, 0);
  EXPECT_EQ(makeTextDate(1965, 4, 9, '.'), "1965.04.09");
  EXPECT_EQ(makeTextYearMonth(1988, 7, '/'), "1988/07");
}

TEST(Dates, LeapYears) {
  // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400 and is not.
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(1900, 2), 28);
  EXPECT_TRUE((Date{2024, 2, 29}).isValid());
  EXPECT_FALSE((Date{2023, 2, 29}).isValid());
}

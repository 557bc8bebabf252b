// What the audit reads from a received ID: the birth-date parts and the sex
// digit at their places for every length of 15 and more, and the date test
// on the month, the day and the two-digit year, with 29 February judged by
// the whole year.
#include "exchange/received_id.h"

#include <gtest/gtest.h>

namespace lanshan::exchange {
namespace {

struct IdCase {
  const char* name;
  const char* id;
  bool longEnough;
  const char* year;
  const char* month;
  const char* day;
  int sexDigit;
  bool dateValid;
};

class ReceivedIdCases : public ::testing::TestWithParam<IdCase> {};

TEST_P(ReceivedIdCases, Reads) {
  const IdCase& c = GetParam();
  const ReceivedId r = ReceivedId::read(c.id);
  EXPECT_EQ(r.longEnough, c.longEnough);
  if (!c.longEnough) return;
  EXPECT_EQ(r.year, c.year);
  EXPECT_EQ(r.month, c.month);
  EXPECT_EQ(r.day, c.day);
  EXPECT_EQ(r.sexDigit, c.sexDigit);
  EXPECT_EQ(r.dateValid, c.dateValid);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ReceivedIdCases,
    ::testing::Values(
        IdCase{"Eighteen", "110101198507150031", true, "1985", "07", "15", 3, true},
        IdCase{"FifteenTakesNineteenAndDigitsSevenEight", "110101850715003", true, "1985", "07",
               "15", 3, true},
        IdCase{"FourteenIsShort", "11010185071500", false, "", "", "", 0, false},
        IdCase{"BlanksAroundAreTrimmed", "  110101850715003  ", true, "1985", "07", "15", 3, true},
        IdCase{"FifteenWithThirtiethOfFebruary", "110101850230003", true, "1985", "02", "30", 3,
               false},
        IdCase{"MonthThirteen", "110101198513150031", true, "1985", "13", "15", 3, false},
        IdCase{"LeapDayOfALeapYear", "110101200002290031", true, "2000", "02", "29", 3, true},
        // 1900 is no leap year: the two-digit year alone would take 2000's
        // 29 February for 1900's, or the reverse.
        IdCase{"LeapDayOfNineteenHundred", "110101190002290031", true, "1900", "02", "29", 3,
               false},
        IdCase{"FifteenLeapDayIsOfNineteenHundred", "110101000229003", true, "1900", "02", "29",
               3, false},
        IdCase{"SixteenHasNoSexDigit", "1101011985071500", true, "1985", "07", "15", 0, true},
        IdCase{"LetterForSexDigitCountsAsNought", "1101011985071500A1", true, "1985", "07", "15",
               0, true},
        IdCase{"LettersInTheDate", "1101011985O7150031", true, "1985", "O7", "15", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceivedId, SexDigitParity) {
  EXPECT_TRUE(ReceivedId::read("110101198507150031").male());
  EXPECT_FALSE(ReceivedId::read("110101198507150021").male());
  EXPECT_EQ(ReceivedId::read("110101198507150031").birthYear, 1985);
}

}  // namespace
}  // namespace lanshan::exchange

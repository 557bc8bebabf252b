// The one reader of an ID: the birth date and the sex digit at their
// positions, counted in GBK bytes, with the old 15-byte form in the 1900s.
#include "data/id_number.h"

#include <gtest/gtest.h>

#include "data/applicant_id.h"

namespace lanshan::data {
namespace {

struct IdCase {
  const char* name;
  const char* id;
  std::size_t bytes;
  const char* birthDate;  // year.month.day as read
  int sexDigit;           // -1: none
  int birthYear;
};

class IdNumbers : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdNumbers, ReadTheBirthDateAndTheSexDigitByBytes) {
  const IdCase& c = GetParam();
  const IdNumber n = IdNumber::read(c.id);
  EXPECT_EQ(n.bytes, c.bytes);
  EXPECT_EQ(n.birthDate(), c.birthDate);
  EXPECT_EQ(n.sexDigit.value_or(-1), c.sexDigit);
  EXPECT_EQ(n.birthYear(), c.birthYear);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, IdNumbers,
    ::testing::Values(
        IdCase{"Eighteen", "110101198507150031", 18, "1985.07.15", 3, 1985},
        IdCase{"EighteenWithX", "11010119850715002X", 18, "1985.07.15", 2, 1985},
        IdCase{"FifteenIsOfTheNineteenHundreds", "110101000229004", 15, "1900.02.29", 4, 1900},
        IdCase{"BlanksAroundAreTrimmed", "  110101850715003 ", 15, "1985.07.15", 3, 1985},
        IdCase{"SixteenReadsAsTheLongForm", "1101011985071500", 16, "1985.07.15", -1, 1985},
        IdCase{"TenGivesTheYearOnly", "1101011985", 10, "1985..", -1, 1985},
        IdCase{"SixGivesNothing", "110101", 6, "..", -1, 0},
        IdCase{"Empty", "", 0, "..", -1, 0},
        IdCase{"LetterForTheSexDigit", "1101011985071500A1", 18, "1985.07.15", -1, 1985},
        // A wide character takes two bytes, as in the table: the date
        // stands one place earlier than a count of characters would put it.
        IdCase{"WideCharacterCountsTwoBytes", "甲1011198507150031", 18, "1985.07.15", 3, 1985},
        IdCase{"CutInsideAWideCharacterGivesNothingThere", "11010甲98507150031", 18,
               ".07.15", 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicantId, TakesTheTwoStandardLengthsFromTheReader) {
  EXPECT_EQ(ApplicantId::birthDate("110101850715003"), "1985.07.15");
  EXPECT_EQ(ApplicantId::birthDate("110101198507150031"), "1985.07.15");
  EXPECT_EQ(ApplicantId::birthDate("1101011985071500"), std::nullopt);
  EXPECT_EQ(ApplicantId::male("110101850715003"), true);
  EXPECT_EQ(ApplicantId::male("110101198507150021"), false);
  EXPECT_EQ(ApplicantId::male("1101011985071500A1"), std::nullopt);
  EXPECT_EQ(ApplicantId::male("1101011985071500"), std::nullopt);
}

}  // namespace
}  // namespace lanshan::data

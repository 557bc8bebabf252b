/*
 * Exercises the single-value rules of applicant entry through static calls on EntryChecks: reading
 * an ID, the age and district exemptions, cleaning a name, graduation dates and the basic
 * competence count. The wider rules are tables: a struct holds the inputs and the expected answer,
 * a parameterised test makes the call, and the label becomes the case name. The shorter rules are
 * plain tests. The tests share no state, so they can run in any order.
 */
#include "applicants/entry_checks.h"

#include <gtest/gtest.h>

#include "data/perbase.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::applicants {
namespace {

using Fault = IdReading::Fault;

// One ID and the reading expected from it. In a row that expects a fault, male is only a filler.
struct IdCase {
  const char* label;
  const char* id;
  Fault fault;
  const char* birthDate;
  bool male;
};

class IdReadingTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdReadingTest, LengthThenDateThenSex) {
  const IdCase& c = GetParam();
  const IdReading r = EntryChecks::readId(c.id);
  // The date is compared for faulty IDs too, because a refused ID must leave birthDate empty. The
  // sex is compared only for a readable ID.
  EXPECT_EQ(r.fault, c.fault);
  EXPECT_EQ(r.birthDate, c.birthDate);
  if (c.fault == Fault::None) {
    EXPECT_EQ(r.male, c.male);
  }
}

// Fifteen digits carry a two-digit year that is read as 19xx: in 110101850101123 the digits 850101
// give 1985.01.01 and the odd last digit gives a man. Eighteen characters carry the full year, and
// the 17th decides the sex: 11010119960229002X has a 2 there, so a woman. The dates must exist in
// the calendar: 29 February passes in 1996 and fails in 1990.
INSTANTIATE_TEST_SUITE_P(
    Ids, IdReadingTest,
    ::testing::Values(
        IdCase{"SixteenCharacters", "1101011985010112", Fault::Length, "", false},
        IdCase{"Empty", "", Fault::Length, "", false},
        IdCase{"FifteenDigitsMale", "110101850101123", Fault::None, "1985.01.01", true},
        IdCase{"FifteenDigitsFemale", "110101850101124", Fault::None, "1985.01.01", false},
        IdCase{"EighteenWithLetter", "11010119900229002X", Fault::BirthDate, "", false},
        IdCase{"EighteenLeapDay", "11010119960229002X", Fault::None, "1996.02.29", false},
        IdCase{"EighteenMale", "110101198507150031", Fault::None, "1985.07.15", true},
        IdCase{"MonthThirteen", "110101198513010031", Fault::BirthDate, "", false},
        IdCase{"DayZero", "110101198501000031", Fault::BirthDate, "", false},
        IdCase{"BlanksAroundAreTrimmed", " 110101198507150031 ", Fault::None, "1985.07.15",
               true},
        IdCase{"LetterInTheDate", "1101011985A7150031", Fault::BirthDate, "", false}),
    [](const auto& info) { return std::string(info.param.label); });

// The unit is text because longer codes count by their beginning: 724001 follows the limits of
// 724, while 7250 does not.
struct AgeCase {
  const char* label;
  bool male;
  int age;
  const char* unit;
  bool language;
  bool computer;
};

class AgeExemptionTest : public ::testing::TestWithParam<AgeCase> {};

// Each row is put to both lists, since one age can be enough for one and not the other. At 701 a
// man is offered the computer row from 50 but the language row from 55, and a woman both from 50.
// At 724 the limits are 45 for women and 50 for men in both lists.
TEST_P(AgeExemptionTest, RowOfferedFromTheAgeOfItsList) {
  const AgeCase& c = GetParam();
  EXPECT_EQ(EntryChecks::languageAgeExemptionOffered(c.male, c.age, c.unit), c.language);
  EXPECT_EQ(EntryChecks::computerAgeExemptionOffered(c.male, c.age, c.unit), c.computer);
}

// The two lists have different limits, as the offices have them.
INSTANTIATE_TEST_SUITE_P(
    Ages, AgeExemptionTest,
    ::testing::Values(AgeCase{"Woman49", false, 49, "701", false, false},
                      AgeCase{"Woman50", false, 50, "701", true, true},
                      AgeCase{"Man49", true, 49, "701", false, false},
                      AgeCase{"Man50", true, 50, "701", false, true},
                      AgeCase{"Man54", true, 54, "701", false, true},
                      AgeCase{"Man55", true, 55, "701", true, true},
                      AgeCase{"Woman44At724", false, 44, "724", false, false},
                      AgeCase{"Woman45At724", false, 45, "724", true, true},
                      AgeCase{"Man49At724001", true, 49, "724001", false, false},
                      AgeCase{"Man50At724001", true, 50, "724001", true, true},
                      AgeCase{"Woman45At7240NotBelow", false, 45, "7250", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Sixty itself is still accepted. Unit 072 shows that the exception needs a code beginning with
// 724, as 724003 does.
TEST(EntryChecks, TooOldAboveSixtyExceptAt724) {
  EXPECT_FALSE(EntryChecks::tooOld(60, "701"));
  EXPECT_TRUE(EntryChecks::tooOld(61, "701"));
  EXPECT_FALSE(EntryChecks::tooOld(61, "724"));
  EXPECT_FALSE(EntryChecks::tooOld(61, "724003"));
  EXPECT_TRUE(EntryChecks::tooOld(61, "072"));
}

struct RegionalCase {
  const char* label;
  const char* unit;
  const char* level;
  bool male;
  int age;
  bool ok;
};

class RegionalExemptionTest : public ::testing::TestWithParam<RegionalCase> {};

TEST_P(RegionalExemptionTest, OuterDistrictAndOldEnoughForTheLevel) {
  const RegionalCase& c = GetParam();
  // The birth year is worked out from the age, so 46 becomes 1980, and the current year is passed
  // in. The result therefore never depends on the clock.
  EXPECT_EQ(EntryChecks::regionalExemptionOk(c.unit, c.level, c.male, 2026 - c.age, 2026), c.ok);
}

// Level 01 asks for more years than level 02: a man of 46 passes at 02 and fails at 01, and a
// woman needs 40 at 02 but 45 at 01. Units 807 and 814 are refused even at 60, while 808, 810 and
// 813 are accepted, also with a longer code such as 810001.
INSTANTIATE_TEST_SUITE_P(
    Regional, RegionalExemptionTest,
    ::testing::Values(RegionalCase{"Man46Level02At810", "810", "02", true, 46, true},
                      RegionalCase{"Man46Level01At810", "810", "01", true, 46, false},
                      RegionalCase{"Man50Level01At810", "810001", "01", true, 50, true},
                      RegionalCase{"Man44Level02At808", "808", "02", true, 44, false},
                      RegionalCase{"Man45Level02At808", "808", "02", true, 45, true},
                      RegionalCase{"Woman40Level02At813", "813", "02", false, 40, true},
                      RegionalCase{"Woman39Level03At813", "813", "03", false, 39, false},
                      RegionalCase{"Woman45Level01At813", "813", "01", false, 45, true},
                      RegionalCase{"Woman44Level01At813", "813", "01", false, 44, false},
                      RegionalCase{"Man60At807", "807", "02", true, 60, false},
                      RegionalCase{"Man60At814", "814", "02", true, 60, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A birth year of 0 means unknown. Plain subtraction would make the applicant 2026 years old and
// pass every age limit.
TEST(EntryChecks, RegionalExemptionWithoutABirthYearIsNotOldEnough) {
  EXPECT_FALSE(EntryChecks::regionalExemptionOk("810", "02", true, 0, 2026));
}

struct NameCase {
  const char* label;
  const char* typed;
  const char* stored;
};

class NameTest : public ::testing::TestWithParam<NameCase> {};

// Half-width and full-width blanks both go, around the name as well as inside it.
TEST_P(NameTest, BlanksRemoved) {
  EXPECT_EQ(EntryChecks::cleanName(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTest,
    ::testing::Values(NameCase{"HalfWidthBetween", "张 三", "张三"},
                      NameCase{"FullWidthBetween", "张　三", "张三"},
                      NameCase{"BothKinds", " 欧阳 　修　", "欧阳修"},
                      // A name of one character keeps its full-width blank:
                      // only more than 2 bytes have them removed.
                      NameCase{"OneCharacterAndFullWidthBlank", "　", "　"},
                      NameCase{"AsciiName", "Li Lei", "LiLei"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EntryChecks, GraduationYearAndMonth) {
  EXPECT_TRUE(EntryChecks::graduationYearOk("1999"));
  EXPECT_TRUE(EntryChecks::graduationYearOk("2010"));
  // A year of two digits and two blanks has the right length but is not a number of four digits,
  // so it is refused.
  EXPECT_FALSE(EntryChecks::graduationYearOk("19  "));
  EXPECT_FALSE(EntryChecks::graduationYearOk("1899"));
  EXPECT_FALSE(EntryChecks::graduationYearOk("210"));
  // A month needs no leading zero, but it must lie between 1 and 12.
  EXPECT_TRUE(EntryChecks::graduationMonthOk("1"));
  EXPECT_TRUE(EntryChecks::graduationMonthOk("12"));
  EXPECT_FALSE(EntryChecks::graduationMonthOk("13"));
  EXPECT_FALSE(EntryChecks::graduationMonthOk("00"));
  EXPECT_FALSE(EntryChecks::graduationMonthOk(""));
}

TEST(EntryChecks, BasicCompetenceAtMostOnce) {
  EXPECT_TRUE(EntryChecks::basicCompetenceOk("0"));
  EXPECT_TRUE(EntryChecks::basicCompetenceOk("1"));
  EXPECT_FALSE(EntryChecks::basicCompetenceOk("2"));
}

}  // namespace
}  // namespace lanshan::applicants

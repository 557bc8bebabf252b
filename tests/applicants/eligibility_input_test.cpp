/*
 * Checks the conversions from stored text to numbers: codes and graduation years are read from
 * their leading digits, birth years are cut out of identity numbers, and text that yields no
 * number gives 0.
 */
#include "applicants/eligibility_input.h"

#include <gtest/gtest.h>

using namespace lanshan::applicants;

TEST(EligibilityInput, ReadsCodesAsWholeNumbers) {
  EXPECT_EQ(wholeNumber("05"), 5);
  EXPECT_EQ(wholeNumber(" 16"), 16);
  EXPECT_EQ(wholeNumber("7a"), 7);
  EXPECT_EQ(wholeNumber(""), 0);
  EXPECT_EQ(wholeNumber("  "), 0);
  EXPECT_EQ(wholeNumber("ab"), 0);
  EXPECT_EQ(wholeNumber("-3"), -3);
  // Too large for a 32-bit int, so the result stops at the largest one.
  EXPECT_EQ(wholeNumber("99999999999999"), 2147483647);
}

TEST(EligibilityInput, TakesTheGraduationYearFromTheFirstFourCharacters) {
  EXPECT_EQ(graduationYear("2010.07"), 2010);
  EXPECT_EQ(graduationYear("2010/07"), 2010);
  EXPECT_EQ(graduationYear(""), 0);
  EXPECT_EQ(graduationYear("19"), 19);
}

TEST(EligibilityInput, TakesTheBirthYearFromTheId) {
  // 15 digits carry a two-digit year after the first six: 85 becomes 1985.
  EXPECT_EQ(birthYearFromId("110101850101123"), 1985);
  EXPECT_EQ(birthYearFromId("110101198501011234"), 1985);
  EXPECT_EQ(birthYearFromId("11010119850101123X "), 1985);
  EXPECT_EQ(birthYearFromId(" 110101850101123"), 1985);
  // Ten characters are enough, since the year is the four after the sixth.
  EXPECT_EQ(birthYearFromId("1101011985"), 1985);
  EXPECT_EQ(birthYearFromId("110101"), 0);
  EXPECT_EQ(birthYearFromId(""), 0);
}

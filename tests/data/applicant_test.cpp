/*
 * Checks what is derived from an applicant's ID and from the stored record. The ID cases are a
 * table of values run through one parameterized test; the record tests build a row from a few
 * field values, store it and read it back before asking ApplicantRecord about graduation, second
 * education or the parts of the number.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/applicant_id.h"
#include "data/applicant_record.h"
#include "data/perbase.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

struct IdCase {
  const char* what;
  const char* id;
  bool wellFormed;
  std::optional<bool> male;
  std::optional<std::string> birth;
};

class ApplicantIdCases : public ::testing::TestWithParam<IdCase> {};

// The three answers are independent: an 18-character ID with a letter at character 17 is not well
// formed and gives no sex, yet still yields its birth date.
TEST_P(ApplicantIdCases, ReadsSexAndBirthDate) {
  const IdCase& c = GetParam();
  EXPECT_EQ(ApplicantId::isWellFormed(c.id), c.wellFormed) << c.what;
  EXPECT_EQ(ApplicantId::male(c.id), c.male) << c.what;
  EXPECT_EQ(ApplicantId::birthDate(c.id), c.birth) << c.what;
}

// In 110101850723153 characters 7-8 are 85, giving 1985, and character 15 is 3, odd, so male. In
// 110101200102034521 character 17 is 2, even, so female.
INSTANTIATE_TEST_SUITE_P(
    Ids, ApplicantIdCases,
    ::testing::Values(
        IdCase{"15 characters: year 19 and characters 7-8, sex from character 15",
               "110101850723153", true, true, "1985.07.23"},
        IdCase{"15 characters, even 15th character is female", "110101850723152", true, false,
               "1985.07.23"},
        IdCase{"18 characters: year from characters 7-10, sex from character 17",
               "110101200102034521", true, false, "2001.02.03"},
        IdCase{"18 characters ending in X", "11010119760815071X", true, true, "1976.08.15"},
        IdCase{"18 characters with a letter inside is not an ID", "1101011976081507AX", false,
               std::nullopt, "1976.08.15"},
        IdCase{"16 characters is neither form", "1101011976081507", false, std::nullopt,
               std::nullopt}));

class ApplicantRecordTest : public ::testing::Test {
 protected:
  ApplicantRecordTest() : t_(table::Table::create(dir_ / "PERBASE.DBF", Perbase::structure())) {}
  table::Record record(std::initializer_list<std::pair<const char*, const char*>> values) {
    table::Record r = t_.blank();
    for (const auto& [field, value] : values) r.setText(field, value);
    // Reading back the appended record means the tests see it as stored, not the values just set.
    return t_.read(t_.append(r));
  }
  testing::TempDir dir_;
  table::Table t_;
};

TEST_F(ApplicantRecordTest, GraduationReadsTheSameWithEitherSeparator) {
  const auto entered = ApplicantRecord::graduation(record({{"GRADDATE1", "2010.07"}}), 1);
  const auto modified = ApplicantRecord::graduation(record({{"GRADDATE1", "2010/07"}}), 1);
  EXPECT_EQ(entered.year, 2010);
  EXPECT_EQ(entered.month, 7);
  EXPECT_EQ(modified.year, entered.year);
  EXPECT_EQ(modified.month, entered.month);
  EXPECT_EQ(ApplicantRecord::graduation(record({{"GRADDATE2", "1998/12"}}), 2).year, 1998);
}

// A date in GRADDATE2 is no proof, not even a full one such as 2005.07; any one of the other three
// fields is enough.
TEST_F(ApplicantRecordTest, SecondEducationIsFoundByItsThreeFieldsOnly) {
  EXPECT_FALSE(ApplicantRecord::hasSecondEducation(record({{"GRADDATE2", "19"}})));
  EXPECT_FALSE(ApplicantRecord::hasSecondEducation(record({{"GRADDATE2", "2005.07"}})));
  EXPECT_TRUE(ApplicantRecord::hasSecondEducation(record({{"COLLEGE2", "东岭大学"}})));
  EXPECT_TRUE(ApplicantRecord::hasSecondEducation(record({{"SSPEC2", "法律"}})));
  EXPECT_TRUE(ApplicantRecord::hasSecondEducation(record({{"EDUC2", "06"}})));
}

// In 1014010012 characters 4-6 are the committee, 401, and 7-10 the bag, 0012, so 12. A letter
// among those four gives 0, as does an empty number.
TEST_F(ApplicantRecordTest, NumberPartsComeFromTheirPositions) {
  const auto numbered = record({{"CODE", "1014010012"}});
  EXPECT_TRUE(ApplicantRecord::isNumbered(numbered));
  EXPECT_EQ(ApplicantRecord::committeeOfNumber(numbered), "401");
  EXPECT_EQ(ApplicantRecord::bagNumber(numbered), 12);
  const auto blank = record({});
  EXPECT_FALSE(ApplicantRecord::isNumbered(blank));
  EXPECT_EQ(ApplicantRecord::committeeOfNumber(blank), "");
  EXPECT_EQ(ApplicantRecord::bagNumber(blank), 0);
  EXPECT_EQ(ApplicantRecord::bagNumber(record({{"CODE", "101401A012"}})), 0);
}

}  // namespace
}  // namespace lanshan::data

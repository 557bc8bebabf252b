// The installation's sample CHECK.DBF source agrees with the rule: the worked
// examples come out as the thresholds say.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "applicants/eligibility.h"

using namespace lanshan::applicants;

namespace {

// The parsed text file. A value in a row belongs to the field at the same position in fields.
struct Source {
  std::vector<std::string> fields;
  std::vector<std::vector<std::string>> rows;
};

// getline reports no empty value after a final bar, so it is added by hand: "1|2|" gives "1", "2"
// and an empty string. An empty line gives no values at all.
std::vector<std::string> splitBars(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string value;
  while (std::getline(in, value, '|')) out.push_back(value);
  if (!line.empty() && line.back() == '|') out.emplace_back();
  return out;
}

// The sample holds whole numbers only, so no escapes need reading.
Source readSource(const std::string& path) {
  Source s;
  std::ifstream in(path);
  std::string line;
  bool rows = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line == "ROWS") {
      rows = true;
    } else if (rows) {
      s.rows.push_back(splitBars(line));
    } else {
      std::istringstream words(line);
      std::string keyword, name, type;
      words >> keyword >> name >> type;
      EXPECT_EQ(keyword, "FIELD");
      EXPECT_EQ(type, "N") << name;
      s.fields.push_back(name);
    }
  }
  return s;
}

const std::string kSample = std::string(LANSHAN_SOURCE_DIR) + "/install/tables/CODE/CHECK.txt";

// The field name picks the cell: "B11" gives k = 11 and goes to setB. Rows count from 0 in Source
// but from 1 in Thresholds, hence the + 1. at() throws when a row is shorter than the field list,
// and stoi when a value does not start with a number.
Thresholds sampleThresholds(const Source& s) {
  Thresholds t;
  for (std::size_t r = 0; r < s.rows.size(); ++r)
    for (std::size_t f = 0; f < s.fields.size(); ++f) {
      const std::string& name = s.fields[f];
      const int k = std::stoi(name.substr(1));
      const int value = std::stoi(s.rows[r].at(f));
      if (name[0] == 'A') t.setA(static_cast<int>(r) + 1, k, value);
      else t.setB(static_cast<int>(r) + 1, k, value);
    }
  return t;
}

EligibilityInput workedApplicant() {
  EligibilityInput in;
  in.checkType = 7;
  in.applicationType = "01";
  in.level = "02";
  // Measured against A(7, 6) = 5 and B(7, 6) = 5: the specialty has three years to spare, while
  // the 5 years in post sit exactly on their minimum.
  in.yearsInSpecialty = 8;
  in.yearsInPost = 5;
  in.education1 = 6;
  in.graduationYear1 = 2010;
  in.excellent = 3;
  in.good = 2;
  in.birthYear = 1985;
  in.unitCode = "101";
  in.currentYear = 2026;
  return in;
}

}  // namespace

TEST(EligibilitySample, Holds24RecordsOfA1ToA11AndB1ToB11) {
  const Source s = readSource(kSample);
  // Stops the test on a wrong count, because the loop below indexes up to fields[21].
  ASSERT_EQ(s.fields.size(), 22u);
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(s.fields[k - 1], "A" + std::to_string(k));
    // B1 follows the eleven A fields at index 11, so B k sits at k + 10.
    EXPECT_EQ(s.fields[k + 10], "B" + std::to_string(k));
  }
  ASSERT_EQ(s.rows.size(), 24u);
  for (const auto& row : s.rows) EXPECT_EQ(row.size(), 22u);
}

TEST(EligibilitySample, CarriesTheThresholdsOfTheWorkedExamples) {
  const Thresholds t = sampleThresholds(readSource(kSample));
  EXPECT_EQ(t.a(7, 6), 5);
  EXPECT_EQ(t.b(7, 6), 5);
  EXPECT_EQ(t.a(16, 7), 5);
  EXPECT_EQ(t.b(16, 7), 3);
}

TEST(EligibilitySample, WorkedExamplesComeOutAsTheRuleSays) {
  Thresholds t = sampleThresholds(readSource(kSample));
  EligibilityInput newRule = workedApplicant();
  EXPECT_TRUE(isEligible(newRule, t));

  EligibilityInput oldRule = workedApplicant();
  oldRule.checkType = 16;
  oldRule.education1 = 7;
  oldRule.graduationYear1 = 2000;
  // The lower of 6 specialty years and 26 years since graduation is 6, which meets A(16, 7) = 5; 3
  // years in post just meet B(16, 7) = 3.
  oldRule.yearsInSpecialty = 6;
  oldRule.yearsInPost = 3;
  EXPECT_TRUE(isEligible(oldRule, t));

  // With B(7, 6) = 6 the sample's junior-middle-school column does not
  // rescue the applicant through the missing second education.
  t.setB(7, 6, 6);
  EXPECT_FALSE(isEligible(newRule, t));
}

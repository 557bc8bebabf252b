/*
 * Checks isEligible against a list of named cases. For each one the parameterised test takes the
 * worked applicant, applies the case's edit, builds a threshold table from its cells and compares
 * the decision with the expected one. Some cases turn on level, application type, age or
 * appraisals; others on which row and column are read and how many years count. A final test fixes
 * what Thresholds returns outside its loaded cells, which matters to the cases where rows or
 * columns run out.
 */
#include "applicants/eligibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/worked_applicant.h"

using namespace lanshan::applicants;

namespace {

// Cells that a case relies on; every other cell of rows 1 to 24 is out of
// reach (99), so a case passes only through the thresholds it names.
struct Cell {
  int row;
  int column;
  int value;
};
// The specialty minimum for an education number, in columns 1 to 11.
Cell A(int row, int educ, int value) { return {row, educ, value}; }
// The post minimum, 11 columns after the specialty minimum: B(7, 6, 5) puts 5 into row 7, column
// 17.
Cell B(int row, int educ, int value) { return {row, educ + 11, value}; }

// Above the years in post and in the specialty that the cases set, the largest being 40, so a
// comparison with it fails.
constexpr int kUnreachable = 99;

// Builds the table for one case. An empty list leaves rows 1 to 24 unreachable, so an applicant
// who still passes there did so without meeting a minimum in them.
Thresholds strictTable(const std::vector<Cell>& cells) {
  Thresholds t;
  // Row 25 and column 23 are left at 0 on purpose. The cases for check type 25 rely on the first,
  // and those for education 12 on the second, which is where its post minimum would be.
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 22; ++column) t.setCell(row, column, kUnreachable);
  // Runs after the fill, which would otherwise overwrite the named cells.
  for (const Cell& c : cells) t.setCell(c.row, c.column, c.value);
  return t;
}

using lanshan::testing::workedApplicant;

struct Case {
  // Also becomes the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  std::string name;
  std::vector<Cell> cells;
  // Sets only the fields the case is about; the others keep the worked applicant's values.
  std::function<void(EligibilityInput&)> edit;
  bool eligible;
};

// GoogleTest prints a failing parameter through this operator. Without it the output would show
// the object's bytes instead of the case name.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// The second worked example: check type 16, junior-college graduate of 2000.
void oldRule(EligibilityInput& in) {
  // Check type 16 or 11 together with education 7 brings in the old comparison: the lower of the
  // specialty years and the years since graduation against A, and the years in post against B.
  // Here that is min(6, 26) = 6 and 3.
  in.checkType = 16;
  in.education1 = 7;
  in.graduationYear1 = 2000;
  in.yearsInSpecialty = 6;
  in.yearsInPost = 3;
}

// Column 6 of row 7 is where the unedited applicant is measured. The 5 years in post only just
// meet B, so raising it to 6 refuses.
const std::vector<Cell> kRow7Bachelor = {A(7, 6, 5), B(7, 6, 5)};
// The old-rule applicant passes with 6 against 5 and 3 against 3, so one year less in post is
// enough to fail.
const std::vector<Cell> kRow16College = {A(16, 7, 5), B(16, 7, 3)};
// Both minimums are 0, so a refusal with these cells must come from something other than the
// years.
const std::vector<Cell> kOpenRow7 = {A(7, 6, 0), B(7, 6, 0)};

// An applicant is accepted when either education meets both minimums of its own column. To test
// one education, a case leaves the other's column unreachable. A missing second education is read
// from column 11, so cells such as A(7, 11, 8) decide whether it can stand in for a first one that
// failed.
std::vector<Case> cases() {
  // For cases where the cells alone decide and the applicant stays as he is.
  auto same = [](EligibilityInput&) {};
  // Limits are shown by cases on both sides of them. Against the year 2026, birth in 1966 gives 60
  // and passes while 1965 gives 61 and is refused; five appraisals pass and six do not; a college
  // graduate of 1972 or 1981 is read as a bachelor, one of 1971 or 1982 is not.
  return {
      // The worked examples.
      {"NewRuleWorkedExample", kRow7Bachelor, same, true},
      {"NewRuleWorkedExampleFailsWithPostMinimumSix", {A(7, 6, 5), B(7, 6, 6)}, same, false},
      {"NewRuleSecondEducationPassesWhenItsPostMinimumIsZero",
       {A(7, 6, 5), B(7, 6, 6), A(7, 11, 8), B(7, 11, 0)}, same, true},
      {"NewRuleSecondEducationNeedsTheSpecialtyYears",
       {A(7, 6, 5), B(7, 6, 6), A(7, 11, 9), B(7, 11, 0)}, same, false},
      {"OldRuleWorkedExample", kRow16College, oldRule, true},
      {"OldRuleComparesYearsInPost", kRow16College,
       [](EligibilityInput& in) { oldRule(in); in.yearsInPost = 2; }, false},
      {"OldRuleTakesTheSmallerOfSpecialtyAndGraduationYears", kRow16College,
       [](EligibilityInput& in) { oldRule(in); in.graduationYear1 = 2023; }, false},
      {"OldRuleForCheckType11WithCollege", {A(11, 7, 5), B(11, 7, 3)},
       [](EligibilityInput& in) { oldRule(in); in.checkType = 11; }, true},

      // The junior level.
      {"JuniorLevelIgnoresEveryThreshold", {},
       [](EligibilityInput& in) { in.level = "03"; in.yearsInSpecialty = 0; in.yearsInPost = 0; },
       true},
      {"JuniorLevelAcceptsThreeBasicCompetenceAppraisals", {},
       [](EligibilityInput& in) { in.level = "03"; in.excellent = 1; in.good = 1; in.pass = 3; },
       true},
      {"JuniorLevelAnyApplicationType", {},
       [](EligibilityInput& in) { in.level = "03"; in.applicationType = "06"; }, true},

      // The other application types.
      {"Type04WithoutExcellentIsRefused", {},
       [](EligibilityInput& in) { in.applicationType = "04"; in.level = "01"; in.excellent = 0; },
       false},
      {"Type04WithOneExcellent", {},
       [](EligibilityInput& in) {
         // One excellent is enough for type "04", although no threshold in the table can be met.
         in.applicationType = "04"; in.level = "01"; in.excellent = 1; in.good = 2;
       },
       true},
      {"Type05IsEligible", {}, [](EligibilityInput& in) { in.applicationType = "05"; }, true},
      {"Type07IsEligible", {}, [](EligibilityInput& in) { in.applicationType = "07"; }, true},
      {"Type05WithTwoBasicCompetenceIsRefused", {},
       [](EligibilityInput& in) { in.applicationType = "05"; in.good = 0; in.pass = 2; }, false},
      {"Type06AboveJuniorLevelIsRefused", kOpenRow7,
       [](EligibilityInput& in) { in.applicationType = "06"; }, false},
      {"UnknownTypeAboveJuniorLevelIsRefused", kOpenRow7,
       [](EligibilityInput& in) { in.applicationType = "09"; }, false},
      {"BlankTypeAboveJuniorLevelIsRefused", kOpenRow7,
       [](EligibilityInput& in) { in.applicationType = ""; }, false},

      // Type "03": row T, no shifts, at least six years.
      {"Type03NeedsSixYearsOverALowerMinimum", {A(7, 6, 0), B(7, 6, 3)},
       [](EligibilityInput& in) { in.applicationType = "03"; in.yearsInPost = 5; }, false},
      {"Type03WithSixYears", {A(7, 6, 0), B(7, 6, 3)},
       [](EligibilityInput& in) { in.applicationType = "03"; in.yearsInPost = 6; }, true},
      {"Type03NeedsTheHigherPostMinimum", {A(7, 6, 0), B(7, 6, 8)},
       [](EligibilityInput& in) { in.applicationType = "03"; in.yearsInPost = 7; }, false},
      {"Type03AllowsTwentyYearsLessInTheSpecialty", {A(7, 6, 25), B(7, 6, 6)},
       [](EligibilityInput& in) {
         // 5 years plus the allowance of 20 just reach the 25 asked for, and 6 years in post meet
         // the fixed minimum of six.
         in.applicationType = "03"; in.yearsInPost = 6; in.yearsInSpecialty = 5;
       },
       true},
      {"Type03SpecialtyAllowanceIsTwentyYears", {A(7, 6, 26), B(7, 6, 6)},
       [](EligibilityInput& in) {
         // The same 5 + 20 = 25 is one short of 26.
         in.applicationType = "03"; in.yearsInPost = 6; in.yearsInSpecialty = 5;
       },
       false},
      {"Type03HasNoQualifierShift", {A(12, 6, 0), B(12, 6, 0)},
       [](EligibilityInput& in) {
         // An ordinary application with check type 13 and this answer would be measured by row 12,
         // which is open here. The refusal shows that a transfer stays at the unreachable row 13.
         in.applicationType = "03"; in.checkType = 13; in.qualifier = "1"; in.yearsInPost = 6;
       },
       false},

      // The age veto.
      {"SixtyOneYearsOldIsRefused", kOpenRow7,
       [](EligibilityInput& in) { in.birthYear = 1965; }, false},
      {"SixtyOneYearsOldIsRefusedAtJuniorLevel", {},
       [](EligibilityInput& in) { in.birthYear = 1965; in.level = "03"; }, false},
      {"SixtyYearsOldIsNotVetoed", kOpenRow7,
       [](EligibilityInput& in) { in.birthYear = 1966; }, true},
      {"Unit724IsExemptFromTheAgeVeto", kOpenRow7,
       [](EligibilityInput& in) { in.birthYear = 1965; in.unitCode = "724"; }, true},
      {"UnitsBelow724AreExempt", kOpenRow7,
       [](EligibilityInput& in) { in.birthYear = 1950; in.unitCode = "724003"; }, true},
      {"OtherUnitsAreNotExempt", kOpenRow7,
       [](EligibilityInput& in) { in.birthYear = 1965; in.unitCode = "172400"; }, false},

      // The appraisal and basic-competence vetoes.
      {"NoAppraisalIsRefused", kOpenRow7,
       [](EligibilityInput& in) { in.excellent = 0; in.good = 0; in.pass = 0; }, false},
      {"NoAppraisalIsRefusedAtJuniorLevel", {},
       [](EligibilityInput& in) { in.level = "03"; in.excellent = 0; in.good = 0; in.pass = 0; },
       false},
      {"SixAppraisalsAreRefused", kOpenRow7,
       [](EligibilityInput& in) { in.excellent = 3; in.good = 3; }, false},
      {"FiveAppraisalsWithOneBasicCompetence", kOpenRow7,
       [](EligibilityInput& in) { in.excellent = 2; in.good = 2; in.pass = 1; }, true},
      {"TwoBasicCompetenceAboveJuniorLevelIsRefused", kOpenRow7,
       [](EligibilityInput& in) { in.excellent = 1; in.good = 1; in.pass = 2; }, false},

      // A missing second education.
      {"NewRuleMissingSecondEducationCountsNoYears", {A(7, 11, 8), B(7, 11, 1)}, same, false},
      {"NewRuleMissingSecondEducationPassesOnZeroPostMinimum", {A(7, 11, 8), B(7, 11, 0)}, same,
       true},
      {"OldRuleMissingSecondEducationKeepsLargeYears", {A(16, 11, 5), B(16, 11, 3)},
       [](EligibilityInput& in) { oldRule(in); in.graduationYear1 = 2024; }, true},
      {"OldRuleMissingSecondEducationOfATransferredCivilServant", {A(16, 11, 5), B(16, 11, 3)},
       [](EligibilityInput& in) {
         // The case before passes because a missing second education counts a large number of
         // years since graduation. For a transferred civil servant such a number counts as none,
         // which is below A(16, 11) = 5.
         oldRule(in); in.graduationYear1 = 2024; in.transferredCivilServant = true;
       },
       false},

      // The 60-year guard.
      {"NewRuleGraduatedSixtyOneYearsAgoCountsNoYears", kRow7Bachelor,
       [](EligibilityInput& in) { in.graduationYear1 = 1965; }, false},
      {"NewRuleGraduatedSixtyOneYearsAgoPassesOnZeroPostMinimum", {A(7, 6, 5), B(7, 6, 0)},
       [](EligibilityInput& in) { in.graduationYear1 = 1965; }, true},
      {"NewRuleGraduatedSixtyYearsAgoKeepsItsYears", kRow7Bachelor,
       [](EligibilityInput& in) { in.graduationYear1 = 1966; }, true},
      {"OldRuleKeepsOldGraduationYears", kRow16College,
       [](EligibilityInput& in) { oldRule(in); in.graduationYear1 = 1960; }, true},
      {"OldRuleTransferredCivilServantLosesOldGraduationYears", kRow16College,
       [](EligibilityInput& in) {
         // 2026 - 1960 = 66 is more than 60, so the years are dropped and the minimum of 5 is
         // missed. Without the flag the same graduation year passes in the case before.
         oldRule(in); in.graduationYear1 = 1960; in.transferredCivilServant = true;
       },
       false},
      {"OldRuleTransferredCivilServantKeepsRecentGraduationYears", kRow16College,
       [](EligibilityInput& in) { oldRule(in); in.transferredCivilServant = true; }, true},

      // Professional degrees and the graduate class.
      {"ProfessionalDoctorateGetsOneYearMore", {A(7, 1, 5), B(7, 1, 5)},
       [](EligibilityInput& in) { in.education1 = 21; in.yearsInSpecialty = 4; in.yearsInPost = 4; },
       true},
      {"DoctorateGetsNoAllowance", {A(7, 1, 5), B(7, 1, 5)},
       [](EligibilityInput& in) { in.education1 = 1; in.yearsInSpecialty = 4; in.yearsInPost = 4; },
       false},
      {"ProfessionalDoctorateSecondGivesTheAllowanceToBoth", kRow7Bachelor,
       [](EligibilityInput& in) { in.education2 = 21; in.yearsInSpecialty = 4; in.yearsInPost = 4; },
       true},
      {"ProfessionalMasterGetsOneYearMore", {A(7, 2, 5), B(7, 2, 5)},
       [](EligibilityInput& in) { in.education1 = 22; in.yearsInSpecialty = 4; in.yearsInPost = 4; },
       true},
      {"ProfessionalMasterBesideADoctorateGetsNoAllowance", {A(7, 2, 5), B(7, 2, 5)},
       [](EligibilityInput& in) {
         // The extra year would lift 4 to the 5 required; education 1 as the second degree takes
         // it away.
         in.education1 = 22; in.education2 = 1; in.yearsInSpecialty = 4; in.yearsInPost = 4;
       },
       false},
      {"ProfessionalMasterBesideADoctorateReadsTheMasterColumns", {A(7, 2, 4), B(7, 2, 4)},
       [](EligibilityInput& in) {
         // Same applicant, with minimums of 4 that need no extra year. Passing shows that
         // education 22 still reads column 2 when the allowance is lost.
         in.education1 = 22; in.education2 = 1; in.yearsInSpecialty = 4; in.yearsInPost = 4;
       },
       true},
      {"GraduateClassReadsTheDoubleBachelorColumns", {A(7, 4, 5), B(7, 4, 5)},
       [](EligibilityInput& in) { in.education1 = 24; }, true},

      // The 主管 shift.
      {"SupervisingPostIsMeasuredByRow4", {A(4, 6, 5), B(4, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 5; in.currentPost = "主管护师"; }, true},
      {"SupervisingPostIsNotMeasuredByRow5", {A(5, 6, 5), B(5, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 5; in.currentPost = " 主管护师 "; }, false},
      {"OtherPostIsMeasuredByRow5", {A(5, 6, 5), B(5, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 5; in.currentPost = "护师"; }, true},
      {"SupervisingPostAtOtherCheckTypesHasNoShift", {A(4, 6, 5), B(4, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 6; in.currentPost = "主管护师"; }, false},

      // Check type 25: a row of zeros.
      {"CheckType25PassesEveryYearsTest", {},
       [](EligibilityInput& in) { in.checkType = 25; in.yearsInSpecialty = 0; in.yearsInPost = 0; },
       true},
      {"CheckType25TransferStillNeedsSixYears", {},
       [](EligibilityInput& in) { in.checkType = 25; in.applicationType = "03"; in.yearsInPost = 5; },
       false},
      {"CheckType25TransferWithSixYears", {},
       [](EligibilityInput& in) { in.checkType = 25; in.applicationType = "03"; in.yearsInPost = 6; },
       true},

      // Junior-college graduates of 1972 to 1981.
      {"CheckType11CollegeOf1978IsComparedAsABachelorTheNewWay", {A(11, 6, 5), B(11, 6, 10)},
       [](EligibilityInput& in) {
         // 1978 lies in the span read as bachelor, so column 6 is used although education1 is 7;
         // column 7 of this row is unreachable.
         in.checkType = 11; in.education1 = 7; in.graduationYear1 = 1978;
         // Both figures are below B = 10, so the old comparison with years in post would refuse
         // this applicant. Passing shows that the new one is used, even at check type 11.
         in.yearsInSpecialty = 6; in.yearsInPost = 3;
       },
       true},
      {"CollegeOf1981IsReadAsABachelor", kRow7Bachelor,
       [](EligibilityInput& in) { in.education1 = 7; in.graduationYear1 = 1981; }, true},
      {"CollegeOf1972IsReadAsABachelor", kRow7Bachelor,
       [](EligibilityInput& in) { in.education1 = 7; in.graduationYear1 = 1972; }, true},
      {"CollegeOf1982StaysACollege", kRow7Bachelor,
       [](EligibilityInput& in) { in.education1 = 7; in.graduationYear1 = 1982; }, false},
      {"CollegeOf1971StaysACollege", kRow7Bachelor,
       [](EligibilityInput& in) { in.education1 = 7; in.graduationYear1 = 1971; }, false},
      {"SecondCollegeOf1975IsReadAsABachelor", kRow7Bachelor,
       [](EligibilityInput& in) {
         // Education 9 reads an unreachable column, so the result rests on the second education,
         // which 1975 turns from column 7 into column 6.
         in.education1 = 9; in.education2 = 7; in.graduationYear2 = 1975;
       },
       true},

      // The laboratory reductions: rows 18 and 9 for the first education,
      // 17 and 9 for the second.
      {"Row18TwoYearCollegeHasOneYearLess", {A(18, 7, 5), B(18, 7, 5)},
       [](EligibilityInput& in) {
         // Answer "2" marks the two-year college: 5 - 1 = 4 years, below the 5 required.
         in.checkType = 18; in.qualifier = "2"; in.education1 = 7; in.yearsInSpecialty = 5;
       },
       false},
      {"Row18ThreeYearCollegeKeepsItsYears", {A(18, 7, 5), B(18, 7, 5)},
       [](EligibilityInput& in) {
         // Answer "1" takes nothing off, so 5 years meet the minimum of 5.
         in.checkType = 18; in.qualifier = "1"; in.education1 = 7; in.yearsInSpecialty = 5;
       },
       true},
      {"Row18CollegeOf1975HasNoReduction", {A(18, 6, 5), B(18, 6, 5)},
       [](EligibilityInput& in) {
         // Graduation in 1975 makes this a bachelor in column 6, so the reduction for colleges
         // does not apply despite answer "2", and the 5 years stand.
         in.checkType = 18; in.qualifier = "2"; in.education1 = 7; in.graduationYear1 = 1975;
         in.yearsInSpecialty = 5;
       },
       true},
      {"Row9TwoYearCollegeFirstHasOneYearLess", {A(9, 7, 5), B(9, 7, 5)},
       [](EligibilityInput& in) {
         // Row 9 reduces the first education as row 18 does: 5 - 1 = 4.
         in.checkType = 9; in.qualifier = "2"; in.education1 = 7; in.yearsInSpecialty = 5;
       },
       false},
      {"Row17FirstEducationHasNoReduction", {A(17, 7, 5), B(17, 7, 5)},
       [](EligibilityInput& in) {
         // Row 17 reduces the second education only, so the first keeps its 5 years and passes.
         in.checkType = 17; in.qualifier = "2"; in.education1 = 7; in.yearsInSpecialty = 5;
       },
       true},
      {"Row17TwoYearCollegeSecondHasOneYearLess", {A(17, 7, 5), B(17, 7, 5)},
       [](EligibilityInput& in) {
         // The first education's column 6 is unreachable in row 17, so the second decides.
         // Graduation in 2012 is outside 1972 to 1981, which keeps it a college, and 5 - 1 = 4
         // fails.
         in.checkType = 17; in.qualifier = "2"; in.education2 = 7; in.graduationYear2 = 2012;
         in.yearsInSpecialty = 5;
       },
       false},
      {"Row18SecondEducationHasNoReduction", {A(18, 7, 5), B(18, 7, 5)},
       [](EligibilityInput& in) {
         // The counterpart of the row 17 cases: row 18 reduces the first education only, so the
         // second passes with its full 5 years.
         in.checkType = 18; in.qualifier = "2"; in.education2 = 7; in.graduationYear2 = 2012;
         in.yearsInSpecialty = 5;
       },
       true},
      {"Row9TwoYearCollegeSecondHasOneYearLess", {A(9, 7, 5), B(9, 7, 5)},
       [](EligibilityInput& in) {
         // Row 9 takes the year off whichever education is the college; here the second one drops
         // to 4.
         in.checkType = 9; in.qualifier = "2"; in.education2 = 7; in.graduationYear2 = 2012;
         in.yearsInSpecialty = 5;
       },
       false},

      // The qualifier shifts of ordinary applications.
      {"HighSchoolTeachingAtRow13IsMeasuredByRow12", {A(12, 6, 5), B(12, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 13; in.qualifier = "1高中语文"; }, true},
      {"HighSchoolTeachingAtRow14IsMeasuredByRow12", {A(12, 6, 5), B(12, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 14; in.qualifier = "1"; }, true},
      {"OtherTeachingAtRow13StaysAtRow13", {A(12, 6, 5), B(12, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 13; in.qualifier = "2"; }, false},
      {"Row2WithAnswer1IsMeasuredByRow6", {A(6, 6, 5), B(6, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 2; in.qualifier = "1"; }, true},
      {"Row15WithAnswer1IsMeasuredByRow13", {A(13, 6, 5), B(13, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 15; in.qualifier = "1"; }, true},
      {"NonMartialActorIsMeasuredOneRowLower", {A(7, 6, 5), B(7, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 8; in.specialty = "581"; in.qualifier = "2"; },
       true},
      {"MartialActorKeepsItsRow", {A(7, 6, 5), B(7, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 8; in.specialty = "581"; in.qualifier = "1"; },
       false},
      {"NonMartialActorAtRow3ThenStaysAtRow2", {A(2, 6, 5), B(2, 6, 5)},
       [](EligibilityInput& in) { in.checkType = 3; in.specialty = "581"; in.qualifier = "2"; },
       true},

      // Where the rows or columns run out.
      {"CheckType0IsRefused", {},
       [](EligibilityInput& in) { in.checkType = 0; in.yearsInSpecialty = 0; in.yearsInPost = 0; },
       false},
      {"CheckType26IsRefused", {},
       [](EligibilityInput& in) { in.checkType = 26; in.yearsInSpecialty = 0; in.yearsInPost = 0; },
       false},
      {"CheckType0TransferIsRefused", {},
       [](EligibilityInput& in) { in.checkType = 0; in.applicationType = "03"; in.yearsInPost = 40; },
       false},
      {"CheckType0AtJuniorLevelIsEligible", {},
       [](EligibilityInput& in) { in.checkType = 0; in.level = "03"; }, true},
      {"CheckType0ExceptionalPromotionIsEligible", {},
       [](EligibilityInput& in) { in.checkType = 0; in.applicationType = "04"; }, true},
      {"ShiftBelowRow1IsRefused", {},
       [](EligibilityInput& in) {
         // Specialty 581 with answer "2" moves the applicant one row lower, as from 8 to 7 or from
         // 3 to 2. From row 1 that leads to row 0, which does not exist.
         in.checkType = 1; in.specialty = "581"; in.qualifier = "2";
         // A cell outside the table reads as 0, and 0 years would meet a minimum of 0. The refusal
         // must therefore come from the row number itself.
         in.yearsInSpecialty = 0; in.yearsInPost = 0;
       },
       false},
      {"EducationAbove12FailsEvenOnARowOfZeros", {},
       [](EligibilityInput& in) { in.checkType = 25; in.education1 = 13; in.education2 = 14; },
       false},
      {"EducationBelow1FailsEvenOnARowOfZeros", {},
       [](EligibilityInput& in) { in.checkType = 25; in.education1 = -1; in.education2 = 30; },
       false},
      {"EducationAbove12LeavesTheSecondEducationToDecide", {},
       [](EligibilityInput& in) { in.checkType = 25; in.education1 = 13; }, true},
      {"Education12ReadsColumn12AsItsSpecialtyMinimum", {B(7, 1, 8)},
       [](EligibilityInput& in) { in.education1 = 12; in.yearsInPost = 0; }, true},
      {"Education12NeedsTheYearsOfColumn12", {B(7, 1, 9)},
       [](EligibilityInput& in) { in.education1 = 12; in.yearsInPost = 0; }, false},
  };
}

class EligibilityRule : public ::testing::TestWithParam<Case> {};

TEST_P(EligibilityRule, DecidesAsTheRuleSays) {
  const Case& c = GetParam();
  // A fresh applicant for each case, so one edit cannot carry over into the next.
  EligibilityInput in = workedApplicant();
  // Has to come before isEligible, since it turns the worked applicant into the one the case
  // describes.
  c.edit(in);
  EXPECT_EQ(isEligible(in, strictTable(c.cells)), c.eligible);
}

// The function at the end replaces GoogleTest's default numbering with the case names, so a
// failing case can be found and run by name.
INSTANTIATE_TEST_SUITE_P(Cases, EligibilityRule, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(EligibilityRule, ReadsNothingOutsideTheTable) {
  Thresholds t;
  // Writes to row 0, row 26 and column 24 must be dropped without touching other cells, and reads
  // there give 0.
  t.setCell(0, 1, 7);
  t.setCell(26, 1, 7);
  t.setCell(1, 24, 7);
  EXPECT_EQ(t.cell(0, 1), 0);
  EXPECT_EQ(t.cell(26, 1), 0);
  EXPECT_EQ(t.cell(1, 24), 0);
  EXPECT_EQ(t.cell(1, 0), 0);
  // Education 1 plus 11 is column 12, the cell that education 12 uses as its specialty minimum.
  // That is why the cases with B(7, 1, 8) and B(7, 1, 9) decide about an applicant with education
  // 12.
  t.setB(3, 1, 4);
  EXPECT_EQ(t.cell(3, 12), 4);
  EXPECT_EQ(t.b(3, 12), 0);  // column 23 is never loaded
}

}  // namespace

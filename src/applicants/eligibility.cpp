/*
 * Decides whether an applicant may apply, in three stages. The input is first turned into adjusted
 * years and education codes, then the application type picks the test to make, and finally the
 * vetoes on age and appraisals can still refuse. Ordinary and transfer applications pass when
 * either of the two educations meets its thresholds.
 */
#include "applicants/eligibility.h"

#include <algorithm>

#include "text/strings.h"

namespace lanshan::applicants {

namespace {

using text::prefixEquals;

constexpr int kAgeLimit = 60;
// A blank graduation year is 0, so in 2024 it would count as 2024 years; anything above this guard
// counts as 0 years instead.
constexpr int kGraduationGuard = 60;
constexpr int kTransferMinimumYears = 6;
constexpr int kTransferSpecialtyAllowance = 20;

// The applicant's values the rule compares, once read and adjusted.
struct Measures {
  int T = 0;   // check type, after the 主管 shift
  int D = 0;   // years in the specialty
  int P = 0;   // years in post
  int E1 = 0;  // education codes, mapped
  int E2 = 0;
  int Y1 = 0;  // years counted for each education by its series
  int Y2 = 0;
};

// These series measure years since graduation as well as years in post; the others count years in
// post only.
bool oldRuleSeries(int T, int E1) { return (T == 11 && E1 >= 7) || T == 16; }

bool hasRow(int row, int rows) { return row >= 1 && row <= std::min(rows, Thresholds::kRows); }

// Education columns 1 to 11, and 12, whose post minimum is column 23.
bool hasColumns(int educ) { return educ >= 1 && educ <= Thresholds::kEducationColumns + 1; }

int mapGraduateClass(int e) { return e == 24 ? 4 : e; }

int mapProfessionalDegree(int e) {
  if (e == 21) return 1;
  if (e == 22) return 2;
  return e;
}

bool graduatedInSeventies(int year) { return year >= 1972 && year <= 1981; }

// The order of steps matters: the degree bonus looks for codes 21 and 22, which the next mapping
// turns into 1 and 2.
Measures measure(const EligibilityInput& in) {
  Measures m;
  m.T = in.checkType;
  m.D = in.yearsInSpecialty;
  m.P = in.yearsInPost;
  const int G1 = in.currentYear - in.graduationYear1;
  const int G2 = in.currentYear - in.graduationYear2;

  if (m.T == 5 && prefixEquals(text::trim(in.currentPost), "主管")) m.T = 4;

  m.E1 = mapGraduateClass(in.education1);
  // A blank second education is measured in column 11.
  m.E2 = mapGraduateClass(in.education2 == 0 ? 11 : in.education2);
  const bool doctorate = m.E1 == 21 || m.E2 == 21;
  // The extra year is added once, even with both degrees, and a master's degree earns none beside
  // an education of code 1.
  const bool master = (m.E1 == 22 || m.E2 == 22) && std::min(m.E1, m.E2) > 1;
  if (doctorate || master) {
    ++m.D;
    ++m.P;
  }
  m.E1 = mapProfessionalDegree(m.E1);
  m.E2 = mapProfessionalDegree(m.E2);

  if (!oldRuleSeries(m.T, m.E1)) {
    m.Y1 = G1 > kGraduationGuard ? 0 : m.P;
    m.Y2 = G2 > kGraduationGuard ? 0 : m.P;
  } else if (in.transferredCivilServant) {
    m.Y1 = G1 > kGraduationGuard ? 0 : G1;
    m.Y2 = G2 > kGraduationGuard ? 0 : G2;
  } else {
    m.Y1 = G1;
    m.Y2 = G2;
  }

  // Decided after the series on purpose: the series keeps the unmapped code.
  if (m.E1 == 7 && graduatedInSeventies(in.graduationYear1)) m.E1 = 6;
  if (m.E2 == 7 && graduatedInSeventies(in.graduationYear2)) m.E2 = 6;
  return m;
}

// Each test sees the row left by the one before. With qualifier 1, row 15 becomes 13 and stays
// there, because the step from 13 to 12 has already passed. Specialty 581 with qualifier 2 moves
// row 1 to 0, which the caller then refuses.
int shiftedRow(int T, const EligibilityInput& in, char q) {
  int R = T;
  if ((R == 13 || R == 14) && q == '1') R = 12;
  if (prefixEquals(in.specialty, "581") && q == '2') R = R - 1;
  if (R == 2 && q == '1') R = 6;
  if (R == 15 && q == '1') R = 13;
  return R;
}

// Under the old rule the post minimum is met by years in post, and the specialty minimum by the
// smaller of specialty years and years since graduation: 8 and 3 years fail a minimum of 5.
bool passes(const Thresholds& th, bool oldRule, int R, int E, int Y, int D, int P) {
  if (!hasColumns(E)) return false;
  if (oldRule) return P >= th.b(R, E) && std::min(D, Y) >= th.a(R, E);
  return Y >= th.b(R, E) && D >= th.a(R, E);
}

bool ordinaryApplication(const Measures& m, const EligibilityInput& in, const Thresholds& th,
                         int rows) {
  // The check type is tested before the shift too, so type 25 is refused where there are 24 rows,
  // even if a shift would bring it to 24.
  if (!hasRow(m.T, rows)) return false;
  const char q = in.qualifier.empty() ? '\0' : in.qualifier.front();
  const int R = shiftedRow(m.T, in, q);
  if (!hasRow(R, rows)) return false;
  const bool oldRule = oldRuleSeries(m.T, m.E1);
  // The laboratory rows take one year off for a two-year college course: the
  // first education at rows 18 and 9, the second at rows 17 and 9.
  const int D1 = ((R == 18 || R == 9) && q == '2' && m.E1 == 7) ? m.D - 1 : m.D;
  const int D2 = ((R == 17 || R == 9) && q == '2' && m.E2 == 7 && m.E1 != 7) ? m.D - 1 : m.D;
  return passes(th, oldRule, R, m.E1, m.Y1, D1, m.P) ||
         passes(th, oldRule, R, m.E2, m.Y2, D2, m.P);
}

// With minimums of 25 specialty years and 5 post years, a transfer needs 5 and 6: the first drops
// by 20, the second is never below 6.
bool transferPasses(const Thresholds& th, int T, int E, int Y, int D) {
  if (!hasColumns(E)) return false;
  return Y >= std::max(kTransferMinimumYears, th.b(T, E)) &&
         D >= th.a(T, E) - kTransferSpecialtyAllowance;
}

bool transferApplication(const Measures& m, const Thresholds& th, int rows) {
  if (!hasRow(m.T, rows)) return false;
  return transferPasses(th, m.T, m.E1, m.Y1, m.D) || transferPasses(th, m.T, m.E2, m.Y2, m.D);
}

// Age is the plain difference of years. Appraisals must total 1 to 5, and above the junior level
// at most one may be a mere pass: three good and two pass are refused there.
bool vetoed(const EligibilityInput& in) {
  const bool junior = prefixEquals(in.level, "03");
  if (in.currentYear - in.birthYear > kAgeLimit && !prefixEquals(text::trim(in.unitCode), "724"))
    return true;
  const int appraisals = in.excellent + in.good + in.pass;
  if (appraisals < 1 || appraisals > 5) return true;
  return !junior && in.pass > 1;
}

}  // namespace

bool isEligible(const EligibilityInput& input, const Thresholds& thresholds) {
  return isEligible(input, thresholds, EligibilityVariant{});
}

bool isEligible(const EligibilityInput& input, const Thresholds& thresholds,
                const EligibilityVariant& variant) {
  if (variant.untestedNeedsSecondEducation && text::trim(input.abilityTest) == "02" &&
      !input.secondEducation)
    return false;
  const Measures m = measure(input);
  const std::string& type = input.applicationType;
  bool eligible = false;
  if (prefixEquals(type, "01")) {
    eligible = ordinaryApplication(m, input, thresholds, variant.rows);
  } else if (prefixEquals(type, "03")) {
    eligible = transferApplication(m, thresholds, variant.rows);
  } else if (prefixEquals(type, "04")) {
    eligible = input.excellent >= 1;
  } else if (prefixEquals(type, "05") || prefixEquals(type, "07")) {
    eligible = true;
  }
  // The junior level replaces the result of the type test, but the vetoes still apply to it.
  if (prefixEquals(input.level, "03")) eligible = true;
  return eligible && !vetoed(input);
}

}  // namespace lanshan::applicants

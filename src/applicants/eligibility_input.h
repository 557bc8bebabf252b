#pragma once
// What the eligibility rule is told about one applicant. The caller gathers
// it from the form (or, in the receipt audit, from the received record) and
// from PROFF.DBF; the rule reads nothing itself.
#include <string>
#include <string_view>

namespace lanshan::applicants {

struct EligibilityInput {
  int checkType = 0;               // CHECKID of the title's PROFF.DBF row; 0 when none
  std::string applicationType;     // CLASS
  std::string level;               // LEVEL
  std::string specialty;           // DSPEC
  std::string qualifier;           // dspec_1; only its first character counts
  std::string currentPost;         // OPROFF1
  bool transferredCivilServant = false;  // FENLIU
  int yearsInSpecialty = 0;        // DAGE
  int yearsInPost = 0;             // TOTAL1, plus TOTAL2 when the earlier post is counted
  int education1 = 0;              // EDUC1 as a number (blank 0)
  int education2 = 0;              // EDUC2 as a number (blank 0: no second education)
  int graduationYear1 = 0;         // characters 1-4 of GRADDATE1 (blank 0)
  int graduationYear2 = 0;         // characters 1-4 of GRADDATE2 (blank 0)
  int excellent = 0;               // EXCELLENT
  int good = 0;                    // GOOD
  int pass = 0;                    // PASS
  int birthYear = 0;               // birthYearFromId(ID)
  std::string unitCode;            // mycompcode of the installation
  int currentYear = 0;             // the year of the system date
  std::string abilityTest;         // NOEDUC
  bool secondEducation = false;    // a second education ticked or shown
};

// A text read as a whole number the way the system reads codes and years:
// leading blanks skipped, an optional sign, then the digits up to the first
// other character; 0 when there are none ("05" is 5, "" and "ab" are 0).
int wholeNumber(std::string_view text);

// The graduation year: characters 1-4 of a date written YYYY.MM or YYYY/MM.
int graduationYear(std::string_view date);

// The birth year from an ID number: "19" and characters 7-8 for a
// 15-character ID, characters 7-10 otherwise (blanks around the ID ignored).
int birthYearFromId(std::string_view id);

}  // namespace lanshan::applicants

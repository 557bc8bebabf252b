#pragma once
// What the applicant form shows and has chosen when it is saved: the texts
// of its boxes as they stand, the ticks and the chosen codes. The save
// checks, the eligibility input and the stored record are made from it.
#include <string>

namespace lanshan::applicants {

struct EntryEducation {
  std::string year;     // the year box, as shown ("19  " when pre-filled)
  std::string month;    // the month box
  std::string college;
  std::string subject;
  std::string code;     // educ1code / educ2code; empty when none chosen
};

struct EntrySaveInput {
  std::string name;
  std::string id;
  std::string company;
  std::string ownercode;
  std::string levelcode;
  std::string specgrpcode;
  std::string classcode;
  bool fenliu = false;  // transferred civil servant
  EntryEducation educ1;
  bool secondEducation = false;
  EntryEducation educ2;
  std::string dspeccode;
  std::string dspec_1;
  std::string dage;     // years in the specialty, as typed
  std::string oproff1;
  std::string total1;
  bool earlierPost = false;
  std::string oproff2;
  std::string total2;
  std::string nproffcode;
  bool secondTitle = false;
  std::string nproff1code;
  std::string excellent;  // the three appraisal boxes, as typed
  std::string good;
  std::string pass;
  std::string englishcode;
  std::string computercode;
  bool abilityTestShown = false;  // the ability-test list shows a row
  std::string noeduccode;
  bool reeduc = false;  // continuing education "合格"
  std::string position;
};

}  // namespace lanshan::applicants

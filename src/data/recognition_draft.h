#pragma once
// One recognised person as the entry and modification form holds it while
// the operator works on it: the texts of the boxes as they stand, the tick
// of the second education and the chosen codes of the lists. It is read
// from a PERB.DBF record (the modification) and turned back into one by
// the recognition's record composition.
#include <string>

#include "data/draft_fields.h"

namespace lanshan::table {
class Record;
}

namespace lanshan::data {

struct RecognitionEducation {
  std::string year;     // the graduation year box
  std::string month;    // the graduation month box
  std::string college;
  std::string subject;
  std::string code;     // educ1code / educ2code; empty when none chosen
};

struct RecognitionDraft {
  std::string name;
  std::string id;
  std::string sex;  // the sex box: "男", "女" or empty
  std::string birthYear, birthMonth, birthDay;
  std::string company;
  std::string ownercode;
  std::string classcode;
  std::string levelcode;
  std::string nspecgrpcode;  // the series
  std::string proffcode;     // the qualification
  std::string dateYear, dateMonth, dateDay;  // the evaluation or selection date
  std::string ospecgrp;      // the earlier committee or talent programme
  std::string dspeccode;
  std::string dspec1;        // the specialty detail
  std::string dage;          // years in the specialty, as typed
  RecognitionEducation educ1;
  bool secondEducation = false;
  RecognitionEducation educ2;

  // The draft of a stored person: codes and texts as stored (trailing
  // blanks dropped), the dates read by position (year 1-4, month 6-7, day
  // 9-10), the sex from SEX, DAGE as two characters, the second education
  // present exactly when EDUC2 is not blank. Throws table::TableError for a
  // record that is not GBK.
  static RecognitionDraft fromRecord(const table::Record& record);

  // The fields by the names of the form's editors: the PERB.DBF names, with
  // "_YEAR", "_MONTH" and "_DAY" for the boxes of BIRTHDATE, EDATE,
  // GRADDATE1 and GRADDATE2, and "EDUC2_TICK" for the second education.
  static const DraftFields<RecognitionDraft>& fields();
};

}  // namespace lanshan::data

#pragma once
// One applicant as the entry, modification and receipt forms hold it while
// the operator works on it: the texts of the boxes as they stand, the ticks
// and the chosen codes of the lists. It is read from a PERBASE.DBF record
// (the modification, the receipt audit) and written back as the 35 fields
// of the entry set; the entry joins the graduation year and month with
// ".", the modification with "/".
#include <array>
#include <optional>
#include <string>

#include "data/draft_fields.h"

namespace lanshan::table {
class Record;
}

namespace lanshan::data {

struct ApplicantEducation {
  std::string year;     // the year box, as shown ("19  " when pre-filled)
  std::string month;    // the month box
  std::string college;
  std::string subject;
  std::string code;     // educ1code / educ2code; empty when none chosen
};

struct ApplicantDraft {
  std::string name;
  std::string id;
  std::optional<bool> sex;  // sex_input: true for a man; from the ID or the record
  std::string birthdate;    // the birth-date box, YYYY.MM.DD
  std::string company;
  std::string ownercode;
  std::string levelcode;
  std::string specgrpcode;
  std::string classcode;
  bool fenliu = false;  // transferred civil servant
  ApplicantEducation educ1;
  bool secondEducation = false;
  ApplicantEducation educ2;
  std::string dspeccode;
  std::string dspec_1;  // the qualifier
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

  // The draft of a stored applicant: codes and texts as stored, the
  // graduation dates read by position whatever their separator, the second
  // education present when COLLEGE2, SSPEC2 or EDUC2 is not blank, the
  // earlier post when OPROFF2 is not blank or TOTAL2 is not 0, the numbers
  // as digits. Throws table::TableError for a record that is not GBK.
  static ApplicantDraft fromRecord(const table::Record& record);

  // The 35 fields of the entry set as found in one layout, for the reads
  // and writes of many records of it: each name is looked up once. A field
  // the layout lacks is refused when it is read or written, as by name.
  class Places {
   public:
    static Places of(const table::Record& layout);
    int operator[](std::size_t field) const { return index_[field]; }

   private:
    std::array<int, 35> index_{};
  };
  // The same, for a record of the layout `places` were found in.
  static ApplicantDraft fromRecord(const table::Record& record, const Places& places);

  // Gives the record the 35 fields of the entry set. SEX and BIRTHDATE are
  // the draft's when it has them, otherwise what the ID tells. A second
  // education or an earlier post that is not ticked leaves its fields
  // empty (GRADDATE2 then holds the year box, the separator and nothing).
  void writeTo(table::Record& record, char dateSeparator) const;
  void writeTo(table::Record& record, char dateSeparator, const Places& places) const;

  // The fields by the names of the form's editors: the PERBASE.DBF names,
  // "GRADDATE1_YEAR" and "GRADDATE1_MONTH" for the boxes of a graduation
  // date, and "EDUC2_TICK", "OPROFF2_TICK", "NPROFF1_TICK" for the ticks of
  // the second education, the earlier post and the second title. The sex,
  // the qualifier and whether the ability test shows a row are the form's
  // to give.
  static const DraftFields<ApplicantDraft>& fields();

  // A text holding a whole number, as the old programs read it: leading
  // blanks skipped, the digits up to the first other character, 0 for none.
  static int number(const std::string& text);
};

}  // namespace lanshan::data

#pragma once
// What the read-only displays show of one applicant (PSHOW, and the record
// display of the receipt audit PCHECK): every stored code turned into its
// name, the switched captions, the specialty-name box and the education
// suffixes. Plain functions of the applicant's draft and of a look-up of
// code-table names; the forms only put the texts on the screen.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "data/draft_fields.h"

namespace lanshan::table {
class Record;
}
namespace lanshan::data {
struct ApplicantDraft;
}

namespace lanshan::applicants {

// Names of stored codes. `name(table, code)`: the NAME of the first row of
// that code table whose CODE begins with the code ("" for a blank code or
// none); `committee(code)`: the name of a committee code (POINTER.DBF for a
// code beginning "4", SPECGRP.DBF otherwise).
struct CodeNameLookup {
  std::function<std::string(std::string_view table, std::string_view code)> name;
  std::function<std::string(std::string_view code)> committee;
};

struct ShownEducation {
  bool ticked = false;
  std::string year, month, college, subject, education;
};

struct ShownPost {
  bool ticked = false;
  std::string post, years;
};

struct ApplicantShown {
  std::string name, id, sex;
  std::string birthYear, birthMonth, birthDay;
  std::string company;
  bool smallCompanyFont = false;  // more than 24 bytes
  std::string owner, level, committee, klass;
  bool fenliu = false;
  ShownEducation educ1, educ2;
  std::string specialty;
  std::string specialtyName;         // the box below "从事专业", at most 16 bytes
  std::string specialtyNameCaption;  // "" or "专业名称"
  std::string years;
  std::string yearsCaption;          // "专业年限" or "执业年限"
  std::string postCaption, postYearsCaption;
  ShownPost post1, post2;
  std::string title, secondTitle;
  std::string excellent, good, pass;
  std::string english, computer;
  bool reeduc = false;
  std::string abilityTest;
  std::string position;
  std::string code, receiptDate, receiptTime;

  // The texts by the names of the display's boxes (the entry form's names,
  // "BIRTHDATE_YEAR" and its siblings for the boxes of a date; the receipt's
  // "CODE", "RCVDATE", "RCVTIME"); the captions and the font are the
  // display's to set.
  static const data::DraftFields<ApplicantShown>& fields();
};

// Where the two displays differ.
struct ShowVariant {
  // 433 shows its qualifier text under "专业名称" too (411, 432, 716 always).
  bool typedName433 = false;
  // Title 187 adds the college length too (259 and 243 always).
  bool collegeLength187 = false;
  // A blank NOEDUC is looked up as "00" instead of shown as "不需测试".
  bool blankAbilityTestLookedUp = false;
  std::size_t specialtyNameWidth = 16;

  static ShowVariant display();       // PSHOW
  static ShowVariant receiptAudit();  // PCHECK
};

class ApplicantTexts {
 public:
  static constexpr std::size_t kSpecialtyNameWidth = 16;
  static constexpr std::size_t kQualifierWidth = 36;
  // PSHOW: the draft of the record, with the number and the receipt.
  static ApplicantShown of(const table::Record& record, const CodeNameLookup& names);
  static ApplicantShown of(const data::ApplicantDraft& draft, const CodeNameLookup& names,
                           const ShowVariant& variant);
};

}  // namespace lanshan::applicants

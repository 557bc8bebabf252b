#pragma once
// What the read-only display PSHOW shows of one applicant: every stored code
// turned into its name, the switched captions, the specialty-name box and
// the education suffixes. Plain functions of the record and of a look-up of
// code-table names; the form only puts the texts on the screen.
#include <functional>
#include <string>
#include <string_view>

namespace lanshan::table {
class Record;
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
};

class ApplicantShow {
 public:
  static constexpr std::size_t kSpecialtyNameWidth = 16;
  static ApplicantShown of(const table::Record& record, const CodeNameLookup& names);
};

}  // namespace lanshan::applicants

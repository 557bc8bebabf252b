/*
 * Fills a person's table record from the text typed in a form draft. compose settles the
 * six-character unit part first, builds CODE on it, then sets the other fields in turn; its dates
 * go through date and yearMonth, which pad months and days by twoDigits. It changes only the
 * record handed in, and storing that record is left to the caller.
 */
#include "recognition/recognition_record.h"

#include "data/code_lists.h"
#include "table/record.h"
#include "text/strings.h"

namespace lanshan::recognition {

std::string RecognitionRecord::twoDigits(const std::string& typed) {
  const std::string t = text::trim(typed);
  if (t.size() == 1) return "0" + t;
  return t;
}

std::string RecognitionRecord::date(const std::string& year, const std::string& month,
                                    const std::string& day) {
  return text::trim(year) + "/" + twoDigits(month) + "/" + twoDigits(day);
}

std::string RecognitionRecord::yearMonth(const std::string& year, const std::string& month) {
  return text::trim(year) + "/" + twoDigits(month);
}

void RecognitionRecord::compose(table::Record& r, const data::RecognitionDraft& d,
                                const std::string& unitPart, bool modifying) {
  std::string unit = modifying ? r.text("CODE").substr(0, 6) : std::string();
  // A stored record without a unit part takes the own one.
  if (text::trim(unit).empty()) unit = unitPart.substr(0, 6);
  // Padding keeps the class code at character 7 even for a short unit: "110" becomes "110" and
  // three blanks. RecognitionReport::reportedCode cuts CODE at that position.
  unit.resize(6, ' ');
  r.setText("CODE", unit + text::trim(d.classcode) + text::trim(d.levelcode));
  r.setText("NAME", d.name);
  r.setText("ID", d.id);
  r.setLogical("SEX", text::trim(d.sex) == "男");
  r.setText("BIRTHDATE", date(d.birthYear, d.birthMonth, d.birthDay));
  r.setText("COMPANY", d.company);
  r.setText("OWNER", d.ownercode);
  r.setText("CLASS", d.classcode);
  r.setText("LEVEL", d.levelcode);
  r.setText("SPECGRP", d.nspecgrpcode);
  r.setText("NPROFF", d.proffcode);
  // The year alone decides: without it a typed month and day are dropped and EDATE is empty, not
  // "/03/05".
  const bool dated = !text::trim(d.dateYear).empty();
  r.setText("EDATE", dated ? date(d.dateYear, d.dateMonth, d.dateDay) : std::string());
  r.setText("OSPECGRP", text::trim(d.ospecgrp).empty() ? std::string() : d.ospecgrp);
  r.setText("DSPEC", d.dspeccode);
  r.setText("DSPEC1", d.dspec1);
  r.setNumber("DAGE", static_cast<double>(data::CodeLists::wholeNumber(d.dage)));
  r.setText("GRADDATE1", yearMonth(d.educ1.year, d.educ1.month));
  r.setText("COLLEGE1", d.educ1.college);
  r.setText("SSPEC1", d.educ1.subject);
  r.setText("EDUC1", d.educ1.code);
  // Without a second education its four fields are written empty, so that a modified record does
  // not keep old values.
  const bool second = d.secondEducation;
  r.setText("GRADDATE2", second ? yearMonth(d.educ2.year, d.educ2.month) : std::string());
  r.setText("COLLEGE2", second ? d.educ2.college : std::string());
  r.setText("SSPEC2", second ? d.educ2.subject : std::string());
  r.setText("EDUC2", second ? d.educ2.code : std::string());
}

}  // namespace lanshan::recognition

/*
 * Translates a stored applicant record into the texts of a read-only display. Plain fields are
 * copied, codes are looked up and trimmed, and captions switch with the title and owner codes. The
 * specialty-name box is built in steps where later rules replace earlier ones, and the
 * college-length suffix comes last because it is appended to education names that must already be
 * filled.
 */
#include "applicants/applicant_show.h"

#include "applicants/applicant_form_rules.h"
#include "applicants/entry_save.h"
#include "data/applicant_record.h"
#include "data/code_lists.h"
#include "table/record.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

using Rules = ApplicantFormRules;

// The length test keeps substr from throwing when a date is shorter than the wanted part:
// "2001.07" gives month "07" from position 5, while "2001" gives an empty month.
std::string part(const std::string& s, std::size_t from, std::size_t n) {
  return s.size() > from ? s.substr(from, n) : std::string();
}

// The cast drops the fraction instead of rounding, so 3.7 is shown as "3".
std::string whole(const table::Record& r, const char* field) {
  return std::to_string(static_cast<long>(r.number(field)));
}

// Only the stored code is trimmed, so the wanted code must be passed without blanks.
bool is(std::string_view code, std::string_view wanted) { return text::trim(code) == wanted; }

// The number 1 or 2 is appended to the field names, as in GRADDATE1 or GRADDATE2. The tick is set
// unconditionally, so the caller decides whether the education exists at all.
ShownEducation education(const table::Record& r, int which, const CodeNameLookup& names) {
  const std::string n = std::to_string(which);
  const std::string date = r.text("GRADDATE" + n);
  ShownEducation e;
  e.ticked = true;
  e.year = part(date, 0, 4);
  e.month = part(date, 5, 2);
  e.college = r.text("COLLEGE" + n);
  e.subject = r.text("SSPEC" + n);
  e.education = text::trim(names.name("EDUC.DBF", r.text("EDUC" + n)));
  return e;
}

// A result code "07" that its table lacks is the list's own row.
std::string result(const CodeNameLookup& names, const char* table, const std::string& code) {
  std::string name = text::trim(names.name(table, code));
  if (name.empty() && is(code, data::CodeLists::kNoPassCode)) name = data::CodeLists::kNoPassName;
  return name;
}

}  // namespace

ApplicantShown ApplicantShow::of(const table::Record& r, const CodeNameLookup& names) {
  ApplicantShown s;
  s.name = r.text("NAME");
  s.id = r.text("ID");
  s.sex = r.logical("SEX").value_or(false) ? "男" : "女";
  const std::string birth = r.text("BIRTHDATE");
  s.birthYear = part(birth, 0, 4);
  s.birthMonth = part(birth, 5, 2);
  s.birthDay = part(birth, 8, 2);
  s.company = r.text("COMPANY");
  // The width is counted in GBK bytes, two to a Chinese character: 12 characters make 24 and keep
  // the normal font, 13 make 26 and need the small one.
  s.smallCompanyFont = text::gbkWidth(text::trim(s.company)) > 24;
  s.owner = text::trim(names.name("OWNER.DBF", r.text("OWNER")));
  s.level = text::trim(names.name("LEVEL.DBF", r.text("LEVEL")));
  s.committee = text::trim(names.committee(r.text("SPECGRP")));
  s.klass = text::trim(names.name("CLASS.DBF", r.text("CLASS")));
  s.fenliu = r.logical("FENLIU").value_or(false);
  s.educ1 = education(r, 1, names);
  // Without a second education the default stays: unticked, with empty texts.
  if (data::ApplicantRecord::hasSecondEducation(r)) s.educ2 = education(r, 2, names);
  s.specialty = text::trim(names.name("SPEFIELD.DBF", r.text("DSPEC")));

  const std::string dspec = text::trim(r.text("DSPEC"));
  const std::string dspec_1 = r.text("DSPEC1");
  const std::string nproff = text::trim(r.text("NPROFF"));
  const std::string specgrp = text::trim(r.text("SPECGRP"));
  // Any qualifier not beginning with "1", an empty one included, is shown as "(非武功类)".
  if (dspec == "581") s.specialtyName = dspec_1.substr(0, 1) == "1" ? "(武功类)" : "(非武功类)";
  if (Rules::typedName(dspec)) {
    s.specialtyName = dspec_1;
    s.specialtyNameCaption = "专业名称";
  }
  const bool teacher = (nproff == "149" && specgrp == "123") || nproff == "249";
  // The teacher rule runs last and replaces whatever the box holds, but leaves it alone when the
  // qualifier names no stage. The leading character only selects the stage, so it is cut from the
  // shown text.
  if (teacher && !Rules::stageSuffix(dspec_1).empty())
    s.specialtyName = text::trim(dspec_1.substr(1)) + Rules::stageSuffix(dspec_1);
  // Cutting after all the rules makes the suffix count towards the width too.
  s.specialtyName = text::cutToWidth(s.specialtyName, kSpecialtyNameWidth);

  s.years = whole(r, "DAGE");
  s.yearsCaption = EntrySave::practisingTitle(nproff) ? "执业年限" : "专业年限";
  // One owner code switches both captions of the posts together.
  const bool held = is(r.text("OWNER"), "04");
  s.postCaption = held ? " 现有资格" : "现受聘职务";
  s.postYearsCaption = held ? "取得年限" : "受聘年限";
  s.post1 = {true, r.text("OPROFF1"), whole(r, "TOTAL1")};
  // Either a post text or a number of years other than zero is enough to show the second post.
  if (!text::trim(r.text("OPROFF2")).empty() || r.number("TOTAL2") != 0)
    s.post2 = {true, r.text("OPROFF2"), whole(r, "TOTAL2")};
  s.title = text::trim(names.name("PROFF.DBF", nproff));
  s.secondTitle = text::trim(names.name("PROFF1.DBF", r.text("NPROFF1")));
  s.excellent = whole(r, "EXCELLENT");
  s.good = whole(r, "GOOD");
  s.pass = whole(r, "PASS");
  s.english = result(names, "ENGLISH.DBF", r.text("ENGLISH"));
  s.computer = result(names, "COMPUTER.DBF", r.text("COMPUTER"));
  s.reeduc = r.logical("REEDUC").value_or(false);
  const std::string noeduc = text::trim(r.text("NOEDUC"));
  // A blank code is answered with a fixed text and never reaches the look-up.
  s.abilityTest = noeduc.empty() ? "不需测试" : text::trim(names.name("NOANS.DBF", noeduc));
  s.position = r.text("POSITION");
  s.code = r.text("CODE");
  const text::Date received = r.date("RCVDATE");
  s.receiptDate = received.isBlank() ? "" : text::toMdy(received);
  s.receiptTime = r.text("RCVTIME");

  // The college length of a junior-college education, after its name.
  if ((nproff == "259" || nproff == "243")) {
    const std::string suffix = dspec_1.substr(0, 1) == "1"   ? "(三年制)"
                               : dspec_1.substr(0, 1) == "2" ? "(二年制)"
                                                             : "";
    // At most one education takes the suffix, and the first has precedence when both are "07". An
    // empty suffix changes nothing.
    if (is(r.text("EDUC1"), "07"))
      s.educ1.education += suffix;
    else if (is(r.text("EDUC2"), "07"))
      s.educ2.education += suffix;
  }
  return s;
}

}  // namespace lanshan::applicants

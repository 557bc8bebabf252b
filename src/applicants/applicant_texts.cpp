/*
 * Produces the display texts of an applicant from a draft, for two displays whose differences are
 * carried in a variant instead of in separate code. The record version turns the record into a
 * draft, runs the draft version with the plain variant, and then adds the number and receipt,
 * which the draft version leaves empty. A table of named accessors then lets the finished texts be
 * read and written by box name.
 */
#include "applicants/applicant_texts.h"

#include "applicants/applicant_form_rules.h"
#include "applicants/entry_save.h"
#include "data/applicant_draft.h"
#include "data/code_lists.h"
#include "data/table_catalogue.h"
#include "table/record.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

using Rules = ApplicantFormRules;

// Dates are cut by position: year from 0, month from 5, day from 8. A date that ends before a part
// gives an empty text for it, where substr could throw.
std::string part(const std::string& s, std::size_t from, std::size_t n) {
  return s.size() > from ? s.substr(from, n) : std::string();
}

// Works on an empty text too, since substr at position 0 is allowed there and gives an empty
// result.
std::string first(const std::string& s) { return s.substr(0, 1); }

// Marks the education as ticked in every case, so it must be called only for one that is to be
// shown.
ShownEducation education(const data::ApplicantEducation& e, const CodeNameLookup& names) {
  ShownEducation s;
  s.ticked = true;
  s.year = e.year;
  s.month = e.month;
  s.college = e.college;
  s.subject = e.subject;
  s.education = text::trim(names.name(data::TableCatalogue::kEduc.file, e.code));
  return s;
}

// A result code "07" that its table lacks is the list's own row.
std::string result(const CodeNameLookup& names, const char* table, const std::string& code) {
  std::string name = text::trim(names.name(table, code));
  if (name.empty() && text::sameIdentity(code, data::CodeLists::kNoPassCode))
    name = data::CodeLists::kNoPassName;
  return name;
}

// Applies the rules in a fixed order: the "581" text, the typed qualifier, then the teacher's
// stage, each replacing the one before. The caption is written only for a typed qualifier;
// otherwise the caller's text stays, which is empty in a fresh result.
std::string specialtyName(const data::ApplicantDraft& d, const ShowVariant& v,
                          std::string& caption) {
  const std::string& dspec = d.dspeccode;
  const std::string& dspec_1 = d.dspec_1;
  std::string shown;
  if (dspec == "581") shown = first(dspec_1) == "1" ? "(武功类)" : "(非武功类)";
  // Specialty 433 counts as typed only when the variant asks for it; without that its box stays
  // empty unless the teacher rule fills it.
  if (Rules::typedName(dspec) || (v.typedName433 && dspec == "433")) {
    shown = dspec_1;
    caption = "专业名称";
  }
  const bool teacher =
      (d.nproffcode == "149" && d.specgrpcode == "123") || d.nproffcode == "249";
  // A qualifier without a stage leaves the earlier text in place. With a stage, its first
  // character is dropped from the text, having served to choose the suffix.
  if (teacher && !Rules::stageSuffix(dspec_1).empty())
    shown = text::trim(dspec_1.substr(1)) + Rules::stageSuffix(dspec_1);
  // The limit comes from the variant: 16 bytes hold 8 Chinese characters, 36 bytes hold 18. The
  // suffix is part of what is measured.
  return text::cutToWidth(shown, v.specialtyNameWidth);
}

}  // namespace

// The empty braces take the defaults declared in the struct, so a change to those defaults changes
// this display.
ShowVariant ShowVariant::display() { return {}; }

// Starts from the same defaults and switches every difference on, so a switch added to the struct
// stays off here until it is set.
ShowVariant ShowVariant::receiptAudit() {
  ShowVariant v;
  v.typedName433 = true;
  v.collegeLength187 = true;
  v.blankAbilityTestLookedUp = true;
  v.specialtyNameWidth = ApplicantTexts::kQualifierWidth;
  return v;
}

// The number and the receipt are read from the record itself, after the shared work is done; a
// blank receipt date becomes an empty text instead of being formatted.
ApplicantShown ApplicantTexts::of(const table::Record& r, const CodeNameLookup& names) {
  ApplicantShown s = of(data::ApplicantDraft::fromRecord(r), names, ShowVariant::display());
  s.code = r.text("CODE");
  const text::Date received = r.date("RCVDATE");
  s.receiptDate = received.isBlank() ? "" : text::toMdy(received);
  s.receiptTime = r.text("RCVTIME");
  return s;
}

// Everything is taken from the draft, so an applicant that has no record can be shown as well. The
// order matters in one place: the education names must be filled before the length suffix is added
// to them.
ApplicantShown ApplicantTexts::of(const data::ApplicantDraft& d, const CodeNameLookup& names,
                                 const ShowVariant& v) {
  ApplicantShown s;
  s.name = d.name;
  s.id = d.id;
  // An unset sex is shown as "女", the same as a stored false.
  s.sex = d.sex.value_or(false) ? "男" : "女";
  s.birthYear = part(d.birthdate, 0, 4);
  s.birthMonth = part(d.birthdate, 5, 2);
  s.birthDay = part(d.birthdate, 8, 2);
  s.company = d.company;
  s.smallCompanyFont = text::gbkWidth(text::trim(s.company)) > 24;
  s.owner = text::trim(names.name(data::TableCatalogue::kOwner.file, d.ownercode));
  s.level = text::trim(names.name(data::TableCatalogue::kLevel.file, d.levelcode));
  s.committee = text::trim(names.committee(d.specgrpcode));
  s.klass = text::trim(names.name(data::TableCatalogue::kClass.file, d.classcode));
  s.fenliu = d.fenliu;
  s.educ1 = education(d.educ1, names);
  // The draft's own flag decides, not the contents of the fields; without it the second education
  // keeps its unticked, empty default. The earlier post below works the same way.
  if (d.secondEducation) s.educ2 = education(d.educ2, names);
  s.specialty = text::trim(names.name(data::TableCatalogue::kSpefield.file, d.dspeccode));
  s.specialtyName = specialtyName(d, v, s.specialtyNameCaption);

  // The years pass through a number and back to text, unlike the years of the posts, which are
  // shown just as the draft holds them.
  s.years = std::to_string(data::ApplicantDraft::number(d.dage));
  s.yearsCaption = EntrySave::practisingTitle(d.nproffcode) ? "执业年限" : "专业年限";
  const bool held = text::sameIdentity(d.ownercode, "04");
  s.postCaption = held ? " 现有资格" : "现受聘职务";
  s.postYearsCaption = held ? "取得年限" : "受聘年限";
  s.post1 = {true, d.oproff1, d.total1};
  if (d.earlierPost) s.post2 = {true, d.oproff2, d.total2};
  s.title = text::trim(names.name(data::TableCatalogue::kProff.file, d.nproffcode));
  s.secondTitle = text::trim(names.name(data::TableCatalogue::kProff1.file, d.nproff1code));
  s.excellent = d.excellent;
  s.good = d.good;
  s.pass = d.pass;
  s.english = result(names, data::TableCatalogue::kEnglish.file, d.englishcode);
  s.computer = result(names, data::TableCatalogue::kComputer.file, d.computercode);
  s.reeduc = d.reeduc;
  const std::string& noeduc = d.noeduccode;
  // There are three results: a given code is looked up, a blank one is looked up as "00" for the
  // variant that wants it, and otherwise the fixed text stands.
  if (!noeduc.empty())
    s.abilityTest = text::trim(names.name(data::TableCatalogue::kNoans.file, noeduc));
  else
    s.abilityTest = v.blankAbilityTestLookedUp
                        ? text::trim(names.name(data::TableCatalogue::kNoans.file, "00"))
                        : "不需测试";
  s.position = d.position;

  // The college length of a junior-college education, after its name.
  const std::string& nproff = d.nproffcode;
  // With title "187" the suffix appears only in the variant that asks for it. For example, title
  // "259", a qualifier beginning with "2" and "07" as the first education put "(二年制)" after the
  // first education's name.
  if (nproff == "259" || nproff == "243" || (v.collegeLength187 && nproff == "187")) {
    const std::string suffix = first(d.dspec_1) == "1"   ? "(三年制)"
                               : first(d.dspec_1) == "2" ? "(二年制)"
                                                         : "";
    // The first education is tried before the second, so only one of them gets the suffix; the
    // second is considered only if the draft has one.
    if (text::sameIdentity(d.educ1.code, "07"))
      s.educ1.education += suffix;
    else if (d.secondEducation && text::sameIdentity(d.educ2.code, "07"))
      s.educ2.education += suffix;
  }
  return s;
}

// The names are those of the boxes and can differ from the members behind them: "NPROFF" reaches
// the title and "NOEDUC" the ability-test text.
const data::DraftFields<ApplicantShown>& ApplicantShown::fields() {
  using S = ApplicantShown;
  using F = data::DraftFields<S>;
  // Builds a field for a text inside one of the educations from two member pointers: the first
  // picks the education, the second the text in it. Both are captured by value, because the
  // accessors outlive this call.
  auto educ = [](const char* name, ShownEducation S::*which, std::string ShownEducation::*part) {
    return F::Field{name, [which, part](const S& s) { return s.*which.*part; },
                    [which, part](S& s, const std::string& v) { s.*which.*part = v; }};
  };
  // A tick travels as "T" or "F"; on writing, every text other than "T" clears it.
  auto educTick = [](const char* name, ShownEducation S::*which) {
    return F::Field{name, [which](const S& s) { return std::string((s.*which).ticked ? "T" : "F"); },
                    [which](S& s, const std::string& v) { (s.*which).ticked = v == "T"; }};
  };
  // The same two-step access for the posts, which need their own helper because the member
  // pointers have another type.
  auto post = [](const char* name, ShownPost S::*which, std::string ShownPost::*part) {
    return F::Field{name, [which, part](const S& s) { return s.*which.*part; },
                    [which, part](S& s, const std::string& v) { s.*which.*part = v; }};
  };
  auto postTick = [](const char* name, ShownPost S::*which) {
    return F::Field{name, [which](const S& s) { return std::string((s.*which).ticked ? "T" : "F"); },
                    [which](S& s, const std::string& v) { (s.*which).ticked = v == "T"; }};
  };
  using E = ShownEducation;
  using P = ShownPost;
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid and every caller shares one table.
  static const F fields{
      F::text("NAME", &S::name), F::text("ID", &S::id), F::text("SEX", &S::sex),
      F::text("BIRTHDATE_YEAR", &S::birthYear), F::text("BIRTHDATE_MONTH", &S::birthMonth),
      F::text("BIRTHDATE_DAY", &S::birthDay), F::text("COMPANY", &S::company),
      F::text("OWNER", &S::owner), F::text("LEVEL", &S::level), F::text("SPECGRP", &S::committee),
      F::text("CLASS", &S::klass), F::text("NOEDUC", &S::abilityTest),
      F::tick("FENLIU", &S::fenliu),
      educTick("EDUC1_TICK", &S::educ1), educ("GRADDATE1_YEAR", &S::educ1, &E::year),
      educ("GRADDATE1_MONTH", &S::educ1, &E::month), educ("COLLEGE1", &S::educ1, &E::college),
      educ("SSPEC1", &S::educ1, &E::subject), educ("EDUC1", &S::educ1, &E::education),
      educTick("EDUC2_TICK", &S::educ2), educ("GRADDATE2_YEAR", &S::educ2, &E::year),
      educ("GRADDATE2_MONTH", &S::educ2, &E::month), educ("COLLEGE2", &S::educ2, &E::college),
      educ("SSPEC2", &S::educ2, &E::subject), educ("EDUC2", &S::educ2, &E::education),
      F::text("DSPEC", &S::specialty), F::text("DSPEC1", &S::specialtyName),
      F::text("DAGE", &S::years),
      postTick("OPROFF1_TICK", &S::post1), post("OPROFF1", &S::post1, &P::post),
      post("TOTAL1", &S::post1, &P::years),
      postTick("OPROFF2_TICK", &S::post2), post("OPROFF2", &S::post2, &P::post),
      post("TOTAL2", &S::post2, &P::years),
      F::text("NPROFF", &S::title), F::text("NPROFF1", &S::secondTitle),
      F::text("POSITION", &S::position), F::text("EXCELLENT", &S::excellent),
      F::text("GOOD", &S::good), F::text("PASS", &S::pass), F::text("ENGLISH", &S::english),
      F::text("COMPUTER", &S::computer), F::tick("REEDUC", &S::reeduc),
      F::text("CODE", &S::code), F::text("RCVDATE", &S::receiptDate),
      F::text("RCVTIME", &S::receiptTime),
  };
  return fields;
}

}  // namespace lanshan::applicants

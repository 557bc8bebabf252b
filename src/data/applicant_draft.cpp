#include "data/applicant_draft.h"

#include "data/applicant_id.h"
#include "data/applicant_record.h"
#include "data/code_lists.h"
#include "table/record.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// POSITION holds 20 bytes.
constexpr std::size_t kPositionWidth = 20;

std::string digitsOf(double n) {
  const long whole = static_cast<long>(n);
  return std::to_string(whole);
}

ApplicantEducation educationOf(const table::Record& r, int which) {
  const std::string n = std::to_string(which);
  const std::string stored = r.text("GRADDATE" + n);
  ApplicantEducation e;
  e.year = stored.substr(0, std::min<std::size_t>(4, stored.size()));
  e.month = stored.size() > 5 ? stored.substr(5, 2) : std::string();
  e.college = r.text("COLLEGE" + n);
  e.subject = r.text("SSPEC" + n);
  e.code = text::trim(r.text("EDUC" + n));
  return e;
}

std::string gradDate(const ApplicantEducation& e, char sep) { return e.year + sep + e.month; }

using Fields = DraftFields<ApplicantDraft>;

template <std::string ApplicantEducation::*Part>
Fields::Field education(std::string_view name, ApplicantEducation ApplicantDraft::*which) {
  return {name, [which](const ApplicantDraft& d) { return d.*which.*Part; },
          [which](ApplicantDraft& d, const std::string& v) { d.*which.*Part = v; }};
}

}  // namespace

const DraftFields<ApplicantDraft>& ApplicantDraft::fields() {
  using D = ApplicantDraft;
  using E = ApplicantEducation;
  static const Fields fields{
      Fields::text("NAME", &D::name),
      Fields::text("ID", &D::id),
      Fields::text("BIRTHDATE", &D::birthdate),
      Fields::text("COMPANY", &D::company),
      Fields::text("OWNER", &D::ownercode),
      Fields::text("LEVEL", &D::levelcode),
      Fields::text("SPECGRP", &D::specgrpcode),
      Fields::text("CLASS", &D::classcode),
      Fields::tick("FENLIU", &D::fenliu),
      education<&E::year>("GRADDATE1_YEAR", &D::educ1),
      education<&E::month>("GRADDATE1_MONTH", &D::educ1),
      education<&E::college>("COLLEGE1", &D::educ1),
      education<&E::subject>("SSPEC1", &D::educ1),
      education<&E::code>("EDUC1", &D::educ1),
      Fields::tick("EDUC2_TICK", &D::secondEducation),
      education<&E::year>("GRADDATE2_YEAR", &D::educ2),
      education<&E::month>("GRADDATE2_MONTH", &D::educ2),
      education<&E::college>("COLLEGE2", &D::educ2),
      education<&E::subject>("SSPEC2", &D::educ2),
      education<&E::code>("EDUC2", &D::educ2),
      Fields::text("DSPEC", &D::dspeccode),
      Fields::text("DAGE", &D::dage),
      Fields::text("OPROFF1", &D::oproff1),
      Fields::text("TOTAL1", &D::total1),
      Fields::tick("OPROFF2_TICK", &D::earlierPost),
      Fields::text("OPROFF2", &D::oproff2),
      Fields::text("TOTAL2", &D::total2),
      Fields::text("NPROFF", &D::nproffcode),
      Fields::tick("NPROFF1_TICK", &D::secondTitle),
      Fields::text("NPROFF1", &D::nproff1code),
      Fields::text("EXCELLENT", &D::excellent),
      Fields::text("GOOD", &D::good),
      Fields::text("PASS", &D::pass),
      Fields::text("ENGLISH", &D::englishcode),
      Fields::text("COMPUTER", &D::computercode),
      Fields::text("NOEDUC", &D::noeduccode),
      Fields::tick("REEDUC", &D::reeduc),
      Fields::text("POSITION", &D::position),
  };
  return fields;
}

int ApplicantDraft::number(const std::string& t) {
  return static_cast<int>(CodeLists::wholeNumber(t));
}

ApplicantDraft ApplicantDraft::fromRecord(const table::Record& r) {
  ApplicantDraft d;
  d.name = r.text("NAME");
  d.id = r.text("ID");
  d.sex = r.logical("SEX").value_or(false);
  d.birthdate = r.text("BIRTHDATE");
  d.company = r.text("COMPANY");
  d.ownercode = text::trim(r.text("OWNER"));
  d.levelcode = text::trim(r.text("LEVEL"));
  d.specgrpcode = text::trim(r.text("SPECGRP"));
  d.classcode = text::trim(r.text("CLASS"));
  d.fenliu = r.logical("FENLIU").value_or(false);
  d.educ1 = educationOf(r, 1);
  d.secondEducation = ApplicantRecord::hasSecondEducation(r);
  if (d.secondEducation) d.educ2 = educationOf(r, 2);
  d.dspeccode = text::trim(r.text("DSPEC"));
  d.dspec_1 = r.text("DSPEC1");
  d.dage = digitsOf(r.number("DAGE"));
  d.oproff1 = r.text("OPROFF1");
  d.total1 = digitsOf(r.number("TOTAL1"));
  d.earlierPost = !text::trim(r.text("OPROFF2")).empty() || r.number("TOTAL2") != 0;
  if (d.earlierPost) {
    d.oproff2 = r.text("OPROFF2");
    d.total2 = digitsOf(r.number("TOTAL2"));
  }
  d.nproffcode = text::trim(r.text("NPROFF"));
  d.nproff1code = text::trim(r.text("NPROFF1"));
  d.secondTitle = !d.nproff1code.empty();
  d.excellent = digitsOf(r.number("EXCELLENT"));
  d.good = digitsOf(r.number("GOOD"));
  d.pass = digitsOf(r.number("PASS"));
  d.englishcode = text::trim(r.text("ENGLISH"));
  d.computercode = text::trim(r.text("COMPUTER"));
  d.noeduccode = text::trim(r.text("NOEDUC"));
  d.abilityTestShown = !d.noeduccode.empty();
  d.reeduc = r.logical("REEDUC").value_or(false);
  d.position = text::trim(r.text("POSITION"));
  return d;
}

void ApplicantDraft::writeTo(table::Record& r, char sep) const {
  const std::string trimmedId = text::trim(id);
  r.setText("NAME", text::trim(name));
  r.setText("ID", trimmedId);
  r.setLogical("SEX", sex ? sex : ApplicantId::male(trimmedId));
  r.setText("BIRTHDATE", !text::trim(birthdate).empty()
                             ? text::trim(birthdate)
                             : ApplicantId::birthDate(trimmedId).value_or(""));
  r.setText("COMPANY", text::trim(company));
  r.setText("OWNER", text::trim(ownercode));
  r.setText("LEVEL", text::trim(levelcode));
  r.setText("SPECGRP", text::trim(specgrpcode));
  r.setText("CLASS", text::trim(classcode));
  r.setLogical("FENLIU", fenliu);
  r.setText("GRADDATE1", gradDate(educ1, sep));
  r.setText("COLLEGE1", text::trim(educ1.college));
  r.setText("SSPEC1", text::trim(educ1.subject));
  r.setText("EDUC1", text::trim(educ1.code));
  // GRADDATE2 is written also without a second education: the year box as
  // it stands, the separator and the empty month.
  const ApplicantEducation none{educ2.year, "", "", "", ""};
  const ApplicantEducation& e2 = secondEducation ? educ2 : none;
  r.setText("GRADDATE2", gradDate(e2, sep));
  r.setText("COLLEGE2", text::trim(e2.college));
  r.setText("SSPEC2", text::trim(e2.subject));
  r.setText("EDUC2", text::trim(e2.code));
  r.setText("DSPEC", text::trim(dspeccode));
  r.setText("DSPEC1", dspec_1);
  r.setNumber("DAGE", number(dage));
  r.setText("OPROFF1", text::trim(oproff1));
  r.setNumber("TOTAL1", number(total1));
  r.setText("OPROFF2", earlierPost ? text::trim(oproff2) : "");
  r.setNumber("TOTAL2", earlierPost ? number(total2) : 0);
  r.setText("NPROFF", text::trim(nproffcode));
  r.setText("NPROFF1", secondTitle ? text::trim(nproff1code) : "");
  r.setNumber("EXCELLENT", number(excellent));
  r.setNumber("GOOD", number(good));
  r.setNumber("PASS", number(pass));
  r.setText("ENGLISH", text::trim(englishcode));
  r.setText("COMPUTER", text::trim(computercode));
  const std::string noeduc = text::trim(noeduccode);
  r.setText("NOEDUC", noeduc.empty() ? "00" : noeduc);
  r.setLogical("REEDUC", reeduc);
  r.setText("POSITION", text::cutToWidth(text::trim(position), kPositionWidth));
}

}  // namespace lanshan::data

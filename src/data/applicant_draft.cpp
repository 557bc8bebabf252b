/*
 * Carries one applicant between a PERBASE.DBF record and the texts, ticks and codes the forms
 * edit. Field names are resolved once into Places; fromRecord then reads through At and writeTo
 * writes through SetAt, both using EntryField as the index. Ticks are worked out from the stored
 * fields on reading, and on writing they decide whether the dependent fields are stored or
 * emptied. A separate table of accessors gives the form's editors the same draft by name.
 */
#include "data/applicant_draft.h"

#include "data/applicant_id.h"
#include "data/code_lists.h"
#include "table/record.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// POSITION holds 20 bytes.
constexpr std::size_t kPositionWidth = 20;

// The cast drops the fraction: 12.7 gives "12", and 0 gives "0", not an empty box.
std::string digitsOf(double n) {
  const long whole = static_cast<long>(n);
  return std::to_string(whole);
}

// The entry set, in the order Places holds it.
enum EntryField : std::size_t {
  // The position of each enumerator is the index into both kFieldNames and Places: kGraddate1 is
  // 10, and so is "GRADDATE1". A field added or moved here must be added or moved there too, and
  // Places::index_, sized 35, must grow with kFieldCount.
  kName, kId, kSex, kBirthdate, kCompany, kOwner, kLevel, kSpecgrp, kClass, kFenliu,
  kGraddate1, kCollege1, kSspec1, kEduc1, kGraddate2, kCollege2, kSspec2, kEduc2,
  kDspec, kDspec1, kDage, kOproff1, kTotal1, kOproff2, kTotal2, kNproff, kNproff1,
  kExcellent, kGood, kPass, kEnglish, kComputer, kNoeduc, kReeduc, kPosition, kFieldCount
};
constexpr const char* kFieldNames[kFieldCount] = {
    "NAME", "ID", "SEX", "BIRTHDATE", "COMPANY", "OWNER", "LEVEL", "SPECGRP", "CLASS",
    "FENLIU", "GRADDATE1", "COLLEGE1", "SSPEC1", "EDUC1", "GRADDATE2", "COLLEGE2", "SSPEC2",
    "EDUC2", "DSPEC", "DSPEC1", "DAGE", "OPROFF1", "TOTAL1", "OPROFF2", "TOTAL2", "NPROFF",
    "NPROFF1", "EXCELLENT", "GOOD", "PASS", "ENGLISH", "COMPUTER", "NOEDUC", "REEDUC",
    "POSITION"};

// One record's fields through the places found for its layout; a field the
// layout lacks goes by its name, which refuses it.
class At {
 public:
  At(const table::Record& r, const ApplicantDraft::Places& places) : r_(r), places_(places) {}
  std::string text(EntryField f) const {
    // A negative place marks a field the layout lacks; number() and logical() treat it the same
    // way.
    const int i = places_[f];
    return i >= 0 ? r_.text(i) : r_.text(kFieldNames[f]);
  }
  double number(EntryField f) const {
    const int i = places_[f];
    return i >= 0 ? r_.number(i) : r_.number(kFieldNames[f]);
  }
  std::optional<bool> logical(EntryField f) const {
    const int i = places_[f];
    return i >= 0 ? r_.logical(i) : r_.logical(kFieldNames[f]);
  }

 private:
  // Held by reference, so the record and the places must outlive this object.
  const table::Record& r_;
  const ApplicantDraft::Places& places_;
};

// The writing counterpart of At, with the same fallback to the name. Its methods are const because
// they change the record referred to, not the object itself.
class SetAt {
 public:
  SetAt(table::Record& r, const ApplicantDraft::Places& places) : r_(r), places_(places) {}
  void text(EntryField f, std::string_view v) const {
    const int i = places_[f];
    if (i >= 0)
      r_.setText(i, v);
    else
      r_.setText(kFieldNames[f], v);
  }
  void number(EntryField f, double v) const {
    const int i = places_[f];
    if (i >= 0)
      r_.setNumber(i, v);
    else
      r_.setNumber(kFieldNames[f], v);
  }
  void logical(EntryField f, std::optional<bool> v) const {
    const int i = places_[f];
    if (i >= 0)
      r_.setLogical(i, v);
    else
      r_.setLogical(kFieldNames[f], v);
  }

 private:
  table::Record& r_;
  const ApplicantDraft::Places& places_;
};

ApplicantEducation educationOf(const At& r, int which) {
  const bool first = which == 1;
  const std::string stored = r.text(first ? kGraddate1 : kGraddate2);
  ApplicantEducation e;
  // Read by position: "2010.07" gives year "2010" and, from offset 5, month "07". Shorter text
  // gives what there is of the year.
  e.year = stored.substr(0, std::min<std::size_t>(4, stored.size()));
  // The length test keeps substr from throwing on a text shorter than five characters; such a text
  // has no month.
  e.month = stored.size() > 5 ? stored.substr(5, 2) : std::string();
  e.college = r.text(first ? kCollege1 : kCollege2);
  e.subject = r.text(first ? kSspec1 : kSspec2);
  e.code = text::trim(r.text(first ? kEduc1 : kEduc2));
  return e;
}

// A second education is held when COLLEGE2, SSPEC2 or EDUC2 is not blank.
bool hasSecondEducation(const At& r) {
  for (const EntryField f : {kCollege2, kSspec2, kEduc2})
    if (!text::trim(r.text(f)).empty()) return true;
  return false;
}

// Nothing is trimmed or padded. The pre-filled year "19  " is four characters long, so the
// separator still lands at offset 4, where educationOf skips it.
std::string gradDate(const ApplicantEducation& e, char sep) { return e.year + sep + e.month; }

using Fields = DraftFields<ApplicantDraft>;

// Builds the reader and the writer of one text inside an education. Part picks the text at compile
// time, while `which` picks educ1 or educ2 and is captured by value, since the lambdas outlive
// this call.
template <std::string ApplicantEducation::*Part>
Fields::Field education(std::string_view name, ApplicantEducation ApplicantDraft::*which) {
  return {name, [which](const ApplicantDraft& d) { return d.*which.*Part; },
          [which](ApplicantDraft& d, const std::string& v) { d.*which.*Part = v; }};
}

}  // namespace

const DraftFields<ApplicantDraft>& ApplicantDraft::fields() {
  using D = ApplicantDraft;
  using E = ApplicantEducation;
  // Built on the first call and shared afterwards. The names must agree with those
  // ApplicantCascade returns, such as "NPROFF1_TICK" and "NOEDUC", or the form could not match a
  // cleared field to its editor.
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

ApplicantDraft::Places ApplicantDraft::Places::of(const table::Record& layout) {
  Places p;
  // A name not found is kept as a negative index rather than refused here, so a layout lacking a
  // field can still serve for the others.
  for (std::size_t f = 0; f < kFieldCount; ++f) p.index_[f] = layout.fieldIndex(kFieldNames[f]);
  return p;
}

ApplicantDraft ApplicantDraft::fromRecord(const table::Record& r) {
  // Looks up the 35 names anew for each call; a loop over many records should find the places once
  // and pass them in.
  return fromRecord(r, Places::of(r));
}

ApplicantDraft ApplicantDraft::fromRecord(const table::Record& record, const Places& places) {
  const At r(record, places);
  ApplicantDraft d;
  d.name = r.text(kName);
  d.id = r.text(kId);
  // A SEX without a value becomes false, so a draft read from a record has a sex and writeTo does
  // not turn to the ID for it.
  d.sex = r.logical(kSex).value_or(false);
  d.birthdate = r.text(kBirthdate);
  d.company = r.text(kCompany);
  d.ownercode = text::trim(r.text(kOwner));
  d.levelcode = text::trim(r.text(kLevel));
  d.specgrpcode = text::trim(r.text(kSpecgrp));
  d.classcode = text::trim(r.text(kClass));
  d.fenliu = r.logical(kFenliu).value_or(false);
  d.educ1 = educationOf(r, 1);
  d.secondEducation = hasSecondEducation(r);
  // Without a second education educ2 stays empty, even when GRADDATE2 holds something.
  if (d.secondEducation) d.educ2 = educationOf(r, 2);
  d.dspeccode = text::trim(r.text(kDspec));
  // Kept untrimmed, unlike the codes, because blanks are a value here: the entry sets two of them.
  d.dspec_1 = r.text(kDspec1);
  d.dage = digitsOf(r.number(kDage));
  d.oproff1 = r.text(kOproff1);
  d.total1 = digitsOf(r.number(kTotal1));
  // Either field is enough: a blank OPROFF2 with TOTAL2 at 3 still counts, and total2 becomes "3".
  d.earlierPost = !text::trim(r.text(kOproff2)).empty() || r.number(kTotal2) != 0;
  if (d.earlierPost) {
    d.oproff2 = r.text(kOproff2);
    d.total2 = digitsOf(r.number(kTotal2));
  }
  d.nproffcode = text::trim(r.text(kNproff));
  d.nproff1code = text::trim(r.text(kNproff1));
  // The record has no field for the tick, so a stored code stands for it; abilityTestShown is
  // derived the same way below.
  d.secondTitle = !d.nproff1code.empty();
  d.excellent = digitsOf(r.number(kExcellent));
  d.good = digitsOf(r.number(kGood));
  d.pass = digitsOf(r.number(kPass));
  d.englishcode = text::trim(r.text(kEnglish));
  d.computercode = text::trim(r.text(kComputer));
  d.noeduccode = text::trim(r.text(kNoeduc));
  d.abilityTestShown = !d.noeduccode.empty();
  d.reeduc = r.logical(kReeduc).value_or(false);
  d.position = text::trim(r.text(kPosition));
  return d;
}

void ApplicantDraft::writeTo(table::Record& r, char sep) const {
  writeTo(r, sep, Places::of(r));
}

void ApplicantDraft::writeTo(table::Record& record, char sep, const Places& places) const {
  const SetAt r(record, places);
  const std::string trimmedId = text::trim(id);
  r.text(kName, text::trim(name));
  r.text(kId, trimmedId);
  // Tests whether a sex is present, not whether it is true: a stored false is kept. Only an absent
  // one is read from the ID, and if the ID does not tell either, the field is written without a
  // value.
  r.logical(kSex, sex ? sex : ApplicantId::male(trimmedId));
  // A box of blanks counts as empty and lets the ID give the date; an ID of another length leaves
  // the field empty.
  r.text(kBirthdate, !text::trim(birthdate).empty()
                        ? text::trim(birthdate)
                        : ApplicantId::birthDate(trimmedId).value_or(""));
  r.text(kCompany, text::trim(company));
  r.text(kOwner, text::trim(ownercode));
  r.text(kLevel, text::trim(levelcode));
  r.text(kSpecgrp, text::trim(specgrpcode));
  r.text(kClass, text::trim(classcode));
  r.logical(kFenliu, fenliu);
  r.text(kGraddate1, gradDate(educ1, sep));
  r.text(kCollege1, text::trim(educ1.college));
  r.text(kSspec1, text::trim(educ1.subject));
  r.text(kEduc1, text::trim(educ1.code));
  // GRADDATE2 is written also without a second education: the year box as
  // it stands, the separator and the empty month.
  const ApplicantEducation none{educ2.year, "", "", "", ""};
  // Both operands are const objects of one type, so this binds without a copy; `none` lives until
  // the function ends.
  const ApplicantEducation& e2 = secondEducation ? educ2 : none;
  r.text(kGraddate2, gradDate(e2, sep));
  r.text(kCollege2, text::trim(e2.college));
  r.text(kSspec2, text::trim(e2.subject));
  r.text(kEduc2, text::trim(e2.code));
  r.text(kDspec, text::trim(dspeccode));
  r.text(kDspec1, dspec_1);
  // The box text becomes a number here: "12" gives 12 and an empty box gives 0.
  r.number(kDage, number(dage));
  r.text(kOproff1, text::trim(oproff1));
  r.number(kTotal1, number(total1));
  r.text(kOproff2, earlierPost ? text::trim(oproff2) : "");
  // Together with the blank OPROFF2 this 0 makes fromRecord find no earlier post when the record
  // is read back.
  r.number(kTotal2, earlierPost ? number(total2) : 0);
  r.text(kNproff, text::trim(nproffcode));
  // The tick decides: a code still in the draft is not stored once the second title is unticked.
  r.text(kNproff1, secondTitle ? text::trim(nproff1code) : "");
  r.number(kExcellent, number(excellent));
  r.number(kGood, number(good));
  r.number(kPass, number(pass));
  r.text(kEnglish, text::trim(englishcode));
  r.text(kComputer, text::trim(computercode));
  const std::string noeduc = text::trim(noeduccode);
  // No choice is stored as "00", so reading the record back gives that code and not an empty one.
  r.text(kNoeduc, noeduc.empty() ? "00" : noeduc);
  r.logical(kReeduc, reeduc);
  // Trimmed before the cut, so the blanks removed do not use up the width.
  r.text(kPosition, text::cutToWidth(text::trim(position), kPositionWidth));
}

}  // namespace lanshan::data

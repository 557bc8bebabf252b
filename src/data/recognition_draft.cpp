/*
 * Carries a stored person into the form's draft and names the draft's members for the editors.
 * fromRecord() splits the dates by position and trims codes on both sides, but free texts only at
 * the end. fields() pairs each editor name with a way to read and write its member, so both work
 * on the same RecognitionDraft. A new box needs a member, a line in fromRecord() and an entry in
 * fields().
 */
#include "data/recognition_draft.h"

#include "table/record.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// Characters `from` (1-based) for `count` of a stored text; shorter where
// it ends.
std::string part(const std::string& s, std::size_t from, std::size_t count) {
  // substr() throws when the start lies past the end, so a short or empty date must leave here
  // first. With "2021", part 1 for 4 gives "2021" and part 6 for 2 gives an empty text.
  if (s.size() < from) return {};
  return text::trim(s.substr(from - 1, count));
}

std::string stored(const table::Record& r, const char* field) { return text::trimRight(r.text(field)); }

RecognitionEducation education(const table::Record& r, const char* date, const char* college,
                               const char* subject, const char* code) {
  const std::string d = r.text(date);
  // Filled by position, in the order RecognitionEducation declares its members. They are all
  // strings, so reordering the struct would swap texts without a compile error.
  return {part(d, 1, 4), part(d, 6, 2), stored(r, college), stored(r, subject),
          text::trim(r.text(code))};
}

}  // namespace

RecognitionDraft RecognitionDraft::fromRecord(const table::Record& r) {
  RecognitionDraft d;
  d.name = stored(r, "NAME");
  d.id = text::trim(r.text("ID"));
  // A blank logical field has no value, and the sex box then stays empty.
  if (const auto male = r.logical("SEX")) d.sex = *male ? "男" : "女";
  const std::string birth = r.text("BIRTHDATE");
  d.birthYear = part(birth, 1, 4);
  d.birthMonth = part(birth, 6, 2);
  d.birthDay = part(birth, 9, 2);
  d.company = stored(r, "COMPANY");
  d.ownercode = text::trim(r.text("OWNER"));
  d.classcode = text::trim(r.text("CLASS"));
  d.levelcode = text::trim(r.text("LEVEL"));
  d.nspecgrpcode = text::trim(r.text("SPECGRP"));
  d.proffcode = text::trim(r.text("NPROFF"));
  const std::string edate = r.text("EDATE");
  d.dateYear = part(edate, 1, 4);
  d.dateMonth = part(edate, 6, 2);
  d.dateDay = part(edate, 9, 2);
  d.ospecgrp = stored(r, "OSPECGRP");
  d.dspeccode = text::trim(r.text("DSPEC"));
  d.dspec1 = stored(r, "DSPEC1");
  const std::string dage = text::trim(r.text("DAGE"));
  // "5" becomes " 5" and "12" stays; an empty value stays empty rather than turning into blanks,
  // so that it still reads as not entered.
  d.dage = dage.empty() ? std::string() : (dage.size() < 2 ? " " + dage : dage);
  d.educ1 = education(r, "GRADDATE1", "COLLEGE1", "SSPEC1", "EDUC1");
  // The code alone decides the tick. The other texts of the second education are read below in
  // either case, so a college stored without a code still reaches the draft.
  d.secondEducation = !text::trim(r.text("EDUC2")).empty();
  d.educ2 = education(r, "GRADDATE2", "COLLEGE2", "SSPEC2", "EDUC2");
  return d;
}

const DraftFields<RecognitionDraft>& RecognitionDraft::fields() {
  using F = DraftFields<RecognitionDraft>;
  using D = RecognitionDraft;
  // Two member pointers lead to one text: e picks the education in the draft, member the text
  // within it. Both are captured by value, since the closures live on in the static list after
  // this call has returned.
  auto educ = [](std::string_view name, RecognitionEducation D::*e,
                 std::string RecognitionEducation::*member) {
    return F::Field{name, [e, member](const D& d) { return d.*e.*member; },
                    [e, member](D& d, const std::string& v) { d.*e.*member = v; }};
  };
  // Built on the first call and shared after that; the entries hold no draft, and the one to work
  // on is passed in at each use.
  static const F fields = {
      F::text("NAME", &D::name),
      F::text("ID", &D::id),
      F::text("SEX", &D::sex),
      F::text("BIRTHDATE_YEAR", &D::birthYear),
      F::text("BIRTHDATE_MONTH", &D::birthMonth),
      F::text("BIRTHDATE_DAY", &D::birthDay),
      F::text("COMPANY", &D::company),
      F::text("OWNER", &D::ownercode),
      F::text("CLASS", &D::classcode),
      F::text("LEVEL", &D::levelcode),
      F::text("SPECGRP", &D::nspecgrpcode),
      F::text("NPROFF", &D::proffcode),
      F::text("EDATE_YEAR", &D::dateYear),
      F::text("EDATE_MONTH", &D::dateMonth),
      F::text("EDATE_DAY", &D::dateDay),
      F::text("OSPECGRP", &D::ospecgrp),
      F::text("DSPEC", &D::dspeccode),
      F::text("DSPEC1", &D::dspec1),
      F::text("DAGE", &D::dage),
      educ("GRADDATE1_YEAR", &D::educ1, &RecognitionEducation::year),
      educ("GRADDATE1_MONTH", &D::educ1, &RecognitionEducation::month),
      educ("COLLEGE1", &D::educ1, &RecognitionEducation::college),
      educ("SSPEC1", &D::educ1, &RecognitionEducation::subject),
      educ("EDUC1", &D::educ1, &RecognitionEducation::code),
      F::tick("EDUC2_TICK", &D::secondEducation),
      educ("GRADDATE2_YEAR", &D::educ2, &RecognitionEducation::year),
      educ("GRADDATE2_MONTH", &D::educ2, &RecognitionEducation::month),
      educ("COLLEGE2", &D::educ2, &RecognitionEducation::college),
      educ("SSPEC2", &D::educ2, &RecognitionEducation::subject),
      educ("EDUC2", &D::educ2, &RecognitionEducation::code),
  };
  return fields;
}

}  // namespace lanshan::data

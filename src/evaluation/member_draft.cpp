/*
 * Carries a member between an EXPERT1.DBF record and a draft made wholly of strings. One table of
 * names and member pointers drives both directions for the plain text fields, while LEADER,
 * WORKAGE and the values derived from the ID are handled one by one around it. The separate list
 * from fields() is what the form's binding uses to match editors to members, so a new text field
 * belongs in both.
 */
#include "evaluation/member_draft.h"

#include "data/code_lists.h"
#include "evaluation/member_id.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

using F = data::DraftFields<MemberDraft>;

// The text fields of the record with their members, in table order (CODE
// and LEADER apart).
struct TextField {
  const char* name;
  std::string MemberDraft::*member;
};
// WORKAGE is left out too, because the table holds it as a number and both directions convert it
// by hand.
constexpr TextField kTexts[] = {
    {"NAME", &MemberDraft::name},         {"ID", &MemberDraft::id},
    {"POLITIC", &MemberDraft::politic},   {"NATION", &MemberDraft::nation},
    {"COMPANY", &MemberDraft::company},   {"CTEL", &MemberDraft::ctel},
    {"TEL", &MemberDraft::tel},           {"EMAIL", &MemberDraft::email},
    {"PTEL", &MemberDraft::ptel},         {"COLLEGE", &MemberDraft::college},
    {"GRADDATE", &MemberDraft::graddate}, {"EDUC", &MemberDraft::educ},
    {"SSPEC1", &MemberDraft::sspec1},     {"EDUC1", &MemberDraft::educ1},
    {"SPECDATE", &MemberDraft::specdate}, {"JOBDATE", &MemberDraft::jobdate},
    {"POSITION", &MemberDraft::position}, {"DSPEC", &MemberDraft::dspec},
    {"DSPEC1", &MemberDraft::dspec1},     {"DSPECA", &MemberDraft::dspeca},
    {"DSPEC2", &MemberDraft::dspec2},     {"DSPECB", &MemberDraft::dspecb},
    {"DSPEC3", &MemberDraft::dspec3},     {"PROFF", &MemberDraft::proff},
    {"GW", &MemberDraft::gw},             {"ACADEMIC", &MemberDraft::academic},
    {"SCORE", &MemberDraft::score},
};

// Codes are kept trimmed; texts as typed, without the blanks of the field.
bool isCode(std::string_view name) {
  // Trimming matters because the form compares these codes exactly: a DSPECA of blanks must become
  // "" to count as no specialty.
  return text::isOneOf(name, {"POLITIC", "EDUC", "DSPEC", "DSPECA", "DSPECB", "PROFF"});
}

}  // namespace

const data::DraftFields<MemberDraft>& MemberDraft::fields() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const F f = {
      F::text("CODE", &MemberDraft::code),         F::text("NAME", &MemberDraft::name),
      F::text("ID", &MemberDraft::id),             F::text("LEADER", &MemberDraft::leader),
      F::text("POLITIC", &MemberDraft::politic),   F::text("NATION", &MemberDraft::nation),
      F::text("COMPANY", &MemberDraft::company),   F::text("CTEL", &MemberDraft::ctel),
      F::text("TEL", &MemberDraft::tel),           F::text("EMAIL", &MemberDraft::email),
      F::text("PTEL", &MemberDraft::ptel),         F::text("COLLEGE", &MemberDraft::college),
      F::text("GRADDATE", &MemberDraft::graddate), F::text("EDUC", &MemberDraft::educ),
      F::text("SSPEC1", &MemberDraft::sspec1),     F::text("EDUC1", &MemberDraft::educ1),
      F::text("SPECDATE", &MemberDraft::specdate), F::text("JOBDATE", &MemberDraft::jobdate),
      F::text("POSITION", &MemberDraft::position), F::text("DSPEC", &MemberDraft::dspec),
      F::text("DSPEC1", &MemberDraft::dspec1),     F::text("DSPECA", &MemberDraft::dspeca),
      F::text("DSPEC2", &MemberDraft::dspec2),     F::text("DSPECB", &MemberDraft::dspecb),
      F::text("DSPEC3", &MemberDraft::dspec3),     F::text("WORKAGE", &MemberDraft::workage),
      F::text("PROFF", &MemberDraft::proff),       F::text("GW", &MemberDraft::gw),
      F::text("ACADEMIC", &MemberDraft::academic), F::text("SCORE", &MemberDraft::score),
  };
  return f;
}

MemberDraft MemberDraft::of(const table::Record& r) {
  MemberDraft d;
  d.code = text::trim(r.text("CODE"));
  for (const TextField& t : kTexts) {
    const std::string v = r.text(t.name);
    d.*t.member = isCode(t.name) ? text::trim(v) : v;
  }
  const std::string leader = text::trim(r.text("LEADER"));
  // Not just a blank but any value other than "1" and "2" is read as "3".
  d.leader = leader == "1" || leader == "2" ? leader : "3";
  const double age = r.number("WORKAGE");
  // Fractions are cut off and zero or less becomes an empty text: 12 gives "12", 0 gives "".
  d.workage = age > 0 ? std::to_string(static_cast<int>(age)) : std::string();
  return d;
}

void MemberDraft::writeTo(table::Record& r, const std::string& usercode,
                          const text::Date& today) const {
  r.setText("NAME", name);
  r.setText("ID", id);
  // SEX and BIRTHDATE have no member in the draft; taking them from the ID at each save keeps them
  // in step with it. Bytes 7 to 14 reading "19800512" give "1980.05.12".
  r.setLogical("SEX", MemberId::male(id));
  r.setText("LEADER", leader == "1" || leader == "2" ? leader : "3");
  r.setText("BIRTHDATE", MemberId::birthDate(id));
  for (const TextField& t : kTexts) r.setText(t.name, this->*t.member);
  const long age = data::CodeLists::wholeNumber(workage);
  // Capped at two digits: a text of "120" is stored as 99.
  r.setNumber("WORKAGE", static_cast<double>(age > 99 ? 99 : age));
  r.setText("USERID", usercode);
  r.setDate("DEALDATE", today);
}

}  // namespace lanshan::evaluation

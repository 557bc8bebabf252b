/*
 * Builds the printed form of one applicant as an ordered list of field and value texts. The
 * record's raw codes go through the code-name tables, and the names of the educations and the
 * specialty then pass through two rule functions that look at the title code and at the first
 * character of the qualifier DSPEC1. Those two functions see only their arguments, so they can be
 * called without a record.
 */
#include "applicants/applicant_print_row.h"

#include <cmath>

#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// An empty qualifier gives NUL, which matches no case label, so the switches below fall to their
// default; calling front() on an empty view would be undefined.
char first(std::string_view s) { return s.empty() ? '\0' : s.front(); }

// Rounds to the nearest whole number with halves away from zero, so 2.5 prints as "3" and 2.4 as
// "2".
std::string whole(double v) { return std::to_string(std::llround(v)); }
// A period of zero years prints as a single space.
std::string years(double v) { return std::llround(v) == 0 ? std::string(" ") : whole(v); }

}  // namespace

// The name comes back untrimmed when no suffix applies; it is trimmed only where a suffix must
// follow it directly.
std::string ApplicantPrintRow::education(std::string_view name, std::string_view educ,
                                         std::string_view nproff, std::string_view dspec1) {
  if (!text::isOneOf(nproff, {"259", "243"}) || !text::sameIdentity(educ, "07"))
    return std::string(name);
  switch (first(dspec1)) {
    case '1': return text::trim(name) + "三";
    case '2': return text::trim(name) + "二";
    default: return std::string(name);
  }
}

std::string ApplicantPrintRow::specialty(std::string_view name, std::string_view dspec,
                                         std::string_view dspec1, std::string_view nproff,
                                         std::string_view specgrp) {
  // The steps build on each other: the name, its "581" suffix, the replacement by the qualifier,
  // then the teacher's stage, so a later step can overwrite an earlier one.
  std::string out(name);
  if (text::sameIdentity(dspec, "581")) {
    if (first(dspec1) == '1') out = text::trim(out) + "(武功类)";
    if (first(dspec1) == '2') out = text::trim(out) + "(非武功类)";
  }
  // The qualifier is taken whole here, leading digit included; for a teacher of "716" it is set
  // again below without that digit.
  if (text::isOneOf(dspec, {"411", "432", "716"})) out = std::string(dspec1);
  const bool teacher = (text::sameIdentity(nproff, "149") && text::sameIdentity(specgrp, "123")) ||
                       text::sameIdentity(nproff, "249");
  if (!teacher) return out;
  const char* stage = nullptr;
  switch (first(dspec1)) {
    case '1': stage = "(高中)"; break;
    case '2': stage = "(初中)"; break;
    case '3': stage = "(小学)"; break;
    default: return out;
  }
  // Cutting from position 1 cannot throw, because a stage was found and the qualifier therefore
  // has a first character. With title "249", specialty "716" and qualifier "2数学" the result is
  // "数学(初中)".
  if (text::sameIdentity(dspec, "716")) out = std::string(dspec1.substr(1));
  return text::trim(out) + stage;
}

ApplicantPrintRow::Values ApplicantPrintRow::of(const table::Record& r, int position,
                                                const PrintCodeNames& names) {
  const std::string nproff = r.text("NPROFF");
  const std::string dspec1 = r.text("DSPEC1");
  // A logical without a value counts as false, so it prints as "女" here, and as " 不合格" or two
  // blanks for the next two fields.
  const bool sex = r.logical("SEX").value_or(false);
  const bool reeduc = r.logical("REEDUC").value_or(false);
  const bool fenliu = r.logical("FENLIU").value_or(false);
  const std::string noeduc = text::trim(r.text("NOEDUC"));
  // The order of the pairs is the order in which the fields are handed on. Where a TMP field
  // stands beside a field, it keeps the raw code and the other carries the name.
  return {
      {"XH", std::to_string(position)},
      {"NAME", r.text("NAME")},
      {"SEX", sex ? "男" : "女"},
      {"BIRTHDATE", r.text("BIRTHDATE")},
      {"COMPANY", r.text("COMPANY")},
      {"LEVELTMP", r.text("LEVEL")},
      {"LEVEL", PrintCodeNames::of(names.level, r.text("LEVEL"))},
      {"SPECGRPTMP", r.text("SPECGRP")},
      {"SPECGRP", names.committee(r.text("SPECGRP"))},
      {"CLASSTMP", r.text("CLASS")},
      {"CLASS", PrintCodeNames::of(names.klass, r.text("CLASS"))},
      {"GRADDATE1", r.text("GRADDATE1")},
      {"COLLEGE1", r.text("COLLEGE1")},
      {"SSPEC1", r.text("SSPEC1")},
      {"EDUC1",
       education(PrintCodeNames::of(names.educ, r.text("EDUC1")), r.text("EDUC1"), nproff, dspec1)},
      {"GRADDATE2", r.text("GRADDATE2")},
      {"COLLEGE2", r.text("COLLEGE2")},
      {"SSPEC2", r.text("SSPEC2")},
      {"EDUC2",
       education(PrintCodeNames::of(names.educ, r.text("EDUC2")), r.text("EDUC2"), nproff, dspec1)},
      {"DSPEC", specialty(PrintCodeNames::of(names.spefield, r.text("DSPEC")), r.text("DSPEC"),
                          dspec1, nproff, r.text("SPECGRP"))},
      {"DAGE", whole(r.number("DAGE"))},
      {"DAGE1", text::isOneOf(nproff, {"120", "125", "220", "224", "225"}) ? "执" : ""},
      {"OPROFF1", r.text("OPROFF1")},
      {"TOTAL1", years(r.number("TOTAL1"))},
      {"OPROFF2", r.text("OPROFF2")},
      {"TOTAL2", years(r.number("TOTAL2"))},
      {"NPROFF", PrintCodeNames::of(names.proff, nproff)},
      {"NPROFF1", PrintCodeNames::of(names.proff1, r.text("NPROFF1"))},
      {"EXCELLENT", whole(r.number("EXCELLENT"))},
      {"GOOD", whole(r.number("GOOD"))},
      {"PASS", whole(r.number("PASS"))},
      {"ENGLISH", PrintCodeNames::result(names.english, r.text("ENGLISH"))},
      {"COMPUTER", PrintCodeNames::result(names.computer, r.text("COMPUTER"))},
      {"NOEDUC", noeduc == "00" ? " " : PrintCodeNames::of(names.noans, noeduc)},
      {"REEDUC", reeduc ? " 合格" : " 不合格"},
      {"FENLIU", fenliu ? "是" : "  "},
  };
}

}  // namespace lanshan::applicants

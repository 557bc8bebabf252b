/*
 * Turns one applicant's record into the named columns of a print row. of() reads the fields, has
 * codes replaced by names through ZhbCodeNames, and lets specialty() and education() adjust the
 * names that depend on other fields. Most columns are common to both tables; the test columns and
 * the vote counts depend on the ZhbTable argument.
 */
#include "evaluation/zhb_row.h"

#include <cmath>

#include "evaluation/bag_number.h"
#include "evaluation/result_wording.h"
#include "evaluation/stage_suffix.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

const std::string kBlank = " ";

// A missing name prints as one blank, while a name that was found is returned as it is, even when
// empty.
std::string orBlank(const std::optional<std::string>& name) { return name ? *name : kBlank; }

long whole(const table::Record& r, const char* field) {
  return std::lround(r.number(field));
}

// "0" for 0.
std::string count(const table::Record& r, const char* field) {
  return std::to_string(whole(r, field));
}

// A single blank for 0.
std::string countOrBlank(const table::Record& r, const char* field) {
  const long n = whole(r, field);
  return n == 0 ? kBlank : std::to_string(n);
}

// Right-aligned in two characters: " 0" for 0.
std::string twoWide(const table::Record& r, const char* field) {
  // 7 gives " 7" and 12 stays "12"; a longer number is kept whole, not cut.
  std::string n = std::to_string(whole(r, field));
  return n.size() < 2 ? std::string(2 - n.size(), ' ') + n : n;
}

// Year and month: the first 7 bytes of the stored date, cut at a whole
// character.
std::string yearMonth(const table::Record& r) {
  // The cut is made on the raw GBK bytes before decoding, since the limit counts bytes, not
  // characters. Bytes that cannot be decoded give an empty string.
  return text::fromGbk(text::cutGbkBytes(r.raw("BIRTHDATE"), 7)).value_or(std::string());
}

// A logical field without a value counts as false, so a blank SEX prints "女" and a blank REEDUC
// prints " 不合格".
bool isTrue(const table::Record& r, const char* field) { return r.logical(field).value_or(false); }

// The titles whose years of service are years of practice.
bool practiceTitle(std::string_view nproff) {
  const std::string t = text::trim(nproff);
  return t == "120" || t == "125" || t == "220" || t == "224" || t == "225";
}

}  // namespace

// Works in three steps on one string: start from the code's name, adjust or replace it for certain
// codes, then let the stage rule have the last word. The order matters because StageSuffix::apply
// receives the text the earlier steps made.
std::string ZhbRow::specialty(const ZhbSpecialtyApplicant& a,
                              const std::optional<std::string>& name) {
  const std::string dspec = text::trim(a.dspec);
  std::string out = orBlank(name);
  // The first character of dspec1 picks the suffix, and any other character leaves the name alone.
  // The name is trimmed first so the suffix follows it directly; with no name the blank trims away
  // and only the suffix prints.
  if (dspec == "351") {
    if (a.dspec1.starts_with("1")) out = text::trim(out) + "(武功类)";
    else if (a.dspec1.starts_with("2")) out = text::trim(out) + "(非武功类)";
  }
  // For these codes the applicant's own dspec1 text replaces the name, even when the code table
  // has one.
  if (dspec == "411" || dspec == "432" || dspec == "433" || dspec == "716")
    out = std::string(a.dspec1);
  // No value from apply() means the rule does not concern this applicant, and the text from the
  // steps above stands.
  if (auto staged = StageSuffix::apply(StageRule::comprehensiveTables(),
                                       {a.nproff, a.committee, a.dspec, a.dspec1}, out))
    out = *staged;
  return out;
}

// Adds a character only when the title, the education code and the start of dspec1 all fit: title
// "259", code "07" and dspec1 "1" give the trimmed name followed by "三". With no name the
// character stands alone. In every other case the name is returned untrimmed, or one blank.
std::string ZhbRow::education(const std::optional<std::string>& name, std::string_view educ,
                              std::string_view nproff, std::string_view dspec1) {
  const std::string title = text::trim(nproff);
  if ((title == "259" || title == "243") && text::trim(educ) == "07") {
    const std::string trimmed = name ? text::trim(*name) : std::string();
    if (dspec1.starts_with("1")) return trimmed + "三";
    if (dspec1.starts_with("2")) return trimmed + "二";
  }
  return orBlank(name);
}

// Called once for each chosen applicant with the same loaded names. An unknown code shows as a
// blank and does not stop the print.
PrintWorkTable::Row ZhbRow::of(const table::Record& a, const ZhbCodeNames& names,
                               ZhbTable table) {
  auto name = [&](const data::CodeList& list, const char* field) {
    return ZhbCodeNames::nameIn(list, a.text(field));
  };
  const std::string nproff = a.text("NPROFF");
  const std::string dspec1 = a.text("DSPEC1");
  const std::string noeduc = text::trim(a.text("NOEDUC"));
  const ResultWording test = ResultWording::tableTest();

  std::string testColumn;
  // The NOEDUC column has two meanings. In the comprehensive table it holds the name of the test
  // status, blank for "00"; in the passed list it holds the wording of DBRESULT, or "不需测试" for
  // "00".
  if (table == ZhbTable::Comprehensive)
    testColumn = noeduc == "00" ? kBlank : orBlank(name(names.testStatus, "NOEDUC"));
  else
    testColumn = noeduc == "00" ? std::string("不需测试") : test.words(a.text("DBRESULT"));

  // Each value is paired with its column name. The education and specialty columns also receive
  // nproff and dspec1, because their wording depends on those fields and not on their own code
  // alone.
  PrintWorkTable::Row row = {
      {"BAGNO", bagNumber(a.raw("CODE"))},
      {"NAME", a.text("NAME")},
      {"SEX", isTrue(a, "SEX") ? "男" : "女"},
      {"BIRTHDATE", yearMonth(a)},
      {"COMPANY", a.text("COMPANY")},
      {"CLASS", orBlank(name(names.classes, "CLASS"))},
      {"GRADDATE1", a.text("GRADDATE1")},
      {"COLLEGE1", a.text("COLLEGE1")},
      {"SSPEC1", a.text("SSPEC1")},
      {"EDUC1", education(name(names.education, "EDUC1"), a.text("EDUC1"), nproff, dspec1)},
      {"GRADDATE2", a.text("GRADDATE2")},
      {"COLLEGE2", a.text("COLLEGE2")},
      {"SSPEC2", a.text("SSPEC2")},
      {"EDUC2", education(name(names.education, "EDUC2"), a.text("EDUC2"), nproff, dspec1)},
      {"DSPEC", specialty({a.text("DSPEC"), dspec1, nproff, a.text("SPECGRP")},
                          name(names.specialty, "DSPEC"))},
      {"DAGE", count(a, "DAGE")},
      {"DAGE1", practiceTitle(nproff) ? "执" : ""},
      {"OPROFF1", a.text("OPROFF1")},
      {"TOTAL1", countOrBlank(a, "TOTAL1")},
      {"OPROFF2", a.text("OPROFF2")},
      {"TOTAL2", countOrBlank(a, "TOTAL2")},
      {"NPROFF", orBlank(name(names.title, "NPROFF"))},
      {"NPROFF1", orBlank(name(names.secondTitle, "NPROFF1"))},
      {"EXCELLENT", count(a, "EXCELLENT")},
      {"GOOD", count(a, "GOOD")},
      {"PASS", count(a, "PASS")},
      {"ENGLISH", orBlank(name(names.english, "ENGLISH"))},
      {"COMPUTER", orBlank(name(names.computer, "COMPUTER"))},
      {"NOEDUC", testColumn},
      {"REEDUC", isTrue(a, "REEDUC") ? " 合格" : " 不合格"},
      {"PGRESULT", ResultWording::printedVerdict().words(a.text("PGRESULT"))},
  };
  // The comprehensive table gets DBRESULT as a column of its own. The passed list has already
  // shown it under NOEDUC and gets the committee total and the votes for instead.
  if (table == ZhbTable::Comprehensive) {
    row.push_back({"DBRESULT", test.words(a.text("DBRESULT"))});
  } else {
    row.push_back({"PWNO", twoWide(a, "PWNO")});
    row.push_back({"PASSNO", twoWide(a, "PASSNO")});
  }
  row.push_back({"FENLIU", isTrue(a, "FENLIU") ? "是" : ""});
  return row;
}

}  // namespace lanshan::evaluation

/*
 * Fills the print table with one finished row for each record number handed in. The lookup tables
 * are read into maps and name lists first, then the applicants are read afresh from their table,
 * so ZC_FILENO and ZC_MID must have been stored there by the numbering beforehand. The print table
 * is emptied before the first row goes in, and two or more rows are put in number order by way of
 * a second file.
 */
#include "documents/przs1_certificates.h"

#include <cstdio>
#include <map>

#include "data/table_catalogue.h"
#include "documents/b3eno_notice_type.h"
#include "documents/certificate_print_layout.h"
#include "documents/exact_names.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;
using L = CertificatePrintLayout;

// Unit "101", document number "20010012" and serial "7" give "10120010007". The serial is read up
// to its first non-digit, so a blank one prints as 0000.
std::string Przs1Certificates::printedNumber(const std::string& unit, const std::string& fileno,
                                             const std::string& serial) {
  int v = 0;
  for (char c : text::trim(serial)) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", v);
  return text::trim(unit) + fileno.substr(0, std::min<std::size_t>(4, fileno.size())) + buf;
}

// "20010012" gives "青职任[2001]0012号". A number too short for a part leaves that part empty, as
// substr would throw for a start beyond the end.
std::string Przs1Certificates::documentReference(const std::string& fileno) {
  const auto part = [&](std::size_t from, std::size_t n) {
    return from < fileno.size() ? fileno.substr(from, n) : std::string();
  };
  return std::string(kPrefixWord) + "[" + part(0, 4) + "]" + part(4, 4) + "号";
}

int Przs1Certificates::fill(const platform::Places& places, const data::FolderSettings& folders,
                            const std::string& unit, Przs1Numbering::Level level,
                            const std::vector<std::uint32_t>& recnos, const text::Date& today) {
  // try_emplace keeps the first record met for a key, so later duplicates in these tables have no
  // effect.
  std::map<std::string, text::Date> dates, assessed;
  TableCatalogue::open(places, folders, TableCatalogue::kEnddate).forEach([&](const table::Record& r) {
    dates.try_emplace(text::trim(r.text("SPECGRP")), r.date("ENDDATE"));
  });
  TableCatalogue::open(places, folders, TableCatalogue::kZcFdate).forEach([&](const table::Record& r) {
    assessed.try_emplace(text::trim(r.text("FILENO")), r.date("KDATE"));
  });
  std::map<std::string, std::string> types;
  const ExactNames committees =
      ExactNames::load(TableCatalogue::open(places, folders, TableCatalogue::kSpecgrp));
  TableCatalogue::open(places, folders, TableCatalogue::kSpecgrp).forEach([&](const table::Record& r) {
    types.try_emplace(text::trim(r.text("CODE")), text::trim(r.text("PTYPE")));
  });
  const ExactNames titles = ExactNames::load(TableCatalogue::open(places, folders, TableCatalogue::kProff));
  const ExactNames specialties =
      ExactNames::load(TableCatalogue::open(places, folders, TableCatalogue::kSpefield));
  const auto perbase = TableCatalogue::open(places, folders, TableCatalogue::kPerbase);

  // Opened for exclusive use because the table is emptied and rebuilt here.
  auto t = TableCatalogue::open(places, folders, TableCatalogue::kPrzs, table::Access::Exclusive);
  t.zap();
  const std::string issuer = "\u3000 " + std::string(kIssuer);
  for (std::uint32_t recno : recnos) {
    const table::Record a = perbase.read(recno);
    const std::string fileno = text::trim(a.text("ZC_FILENO"));
    const std::string group = text::trim(a.text("SPECGRP"));
    // Assessed intermediate applicants have a date of their own, looked up by document number; the
    // others take their committee's date, looked up by SPECGRP. When the key is not found, the
    // evaluation date stays as default-constructed.
    const bool byAssessment = level == Przs1Numbering::Level::Intermediate &&
                              B3enoNoticeType::kindOf(types[group]) == B3enoNoticeType::Kind::Assessment;
    text::Date evaluated;
    if (const auto& from = byAssessment ? assessed : dates; from.count(byAssessment ? fileno : group))
      evaluated = from.at(byAssessment ? fileno : group);
    auto r = t.blank();
    const std::string number = printedNumber(unit, fileno, a.text("ZC_MID"));
    r.setText("NAME", L::name(a.text("NAME")));
    r.setText("ID", a.text("ID"));
    r.setText("ISSUEDATE", L::issueDate(today));
    r.setText("ZGB", issuer);
    r.setText("ADMINNO", number);
    r.setText("ADMINNO13", number);
    r.setText("ZC_FILENO1", documentReference(fileno));
    r.setText("EDATE", L::evaluationDate(evaluated));
    r.setText("DSPEC1", L::specialty(a.text("DSPEC"), a.text("DSPEC1"), specialties.of(a.text("DSPEC"))));
    r.setText("NPROFF1", titles.of(a.text("NPROFF")));
    r.setText("EV_ORG", committees.of(group));
    // The field has three states: an unset value prints as empty text and not as either sex.
    const auto male = a.logical("SEX");
    r.setText("SEX", male ? (*male ? "男" : "女") : "");
    r.setText("BIRTHDATE", a.text("BIRTHDATE"));
    t.append(r);
  }
  // The sorted copy must be complete before the table is emptied, since the rows are then read
  // back from it. Comparing ADMINNO as text follows the serials because they are padded to four
  // digits: 0009 comes before 0010.
  if (recnos.size() > 1) {
    const auto sorted = TableCatalogue::path(places, folders, TableCatalogue::kPrzs0);
    t.sortTo(sorted, [](const table::Record& r) { return std::string(r.raw("ADMINNO")); });
    t.zap();
    t.appendFrom(TableCatalogue::openFile(sorted));
  }
  return static_cast<int>(recnos.size());
}

}  // namespace lanshan::documents

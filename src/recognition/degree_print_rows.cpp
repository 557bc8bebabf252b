/*
 * Builds the print list in two stages: matching persons are gathered from the register, then each
 * is turned into a row of names and written to the print table. fill drives this, loading the code
 * tables once into Names and calling compose for each person, which uses nameOf, specialty and
 * title for the coded fields. All rows are ready in memory before the print table is emptied. The
 * outcome tells the caller whether rows were written, nobody matched or the table was locked.
 */
#include "recognition/degree_print_rows.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "data/print_tables.h"
#include "data/table_catalogue.h"
#include "table/error.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;

std::vector<data::CodeName> read(const platform::Places& places,
                                 const data::FolderSettings& folders, const data::CatalogueTable& t) {
  return data::readCodeNames(C::path(places, folders, t));
}

}  // namespace

DegreePrintRows::Names DegreePrintRows::Names::load(const platform::Places& places,
                                                    const data::FolderSettings& folders) {
  Names n;
  n.level = read(places, folders, C::kDglevel);
  n.specgrp = read(places, folders, C::kDggrp);
  n.klass = read(places, folders, C::kDgclass);
  n.educ = read(places, folders, C::kEduc);
  n.owner = read(places, folders, C::kOwner);
  n.proff = read(places, folders, C::kProff);
  n.spefield = read(places, folders, C::kSpefield);
  return n;
}

// Both sides are trimmed before comparing, and the first matching entry wins. A blank code comes
// back with its blanks as stored, while an unknown code gives four blanks.
std::string DegreePrintRows::nameOf(const std::vector<data::CodeName>& list,
                                    std::string_view code) {
  const std::string wanted = text::trim(code);
  if (wanted.empty()) return std::string(code);
  for (const data::CodeName& e : list)
    if (text::trim(e.code) == wanted) return e.name;
  return "    ";
}

std::string DegreePrintRows::specialty(const Names& names, std::string_view dspec,
                                       const std::string& dspec1) {
  // Only the right side is trimmed, so a leading blank counts as part of the code and affects both
  // the prefix and the length tests.
  const std::string code = text::trimRight(dspec);
  // This is a prefix test made before the length test: "4112" also takes the typed specialty,
  // while "41" falls through and gives an empty string.
  for (const char* freeText : {"411", "432", "716"})
    if (code.rfind(freeText, 0) == 0) return dspec1;
  // Codes longer than three characters are looked up too, and must match an entry in full.
  if (code.size() < 3) return {};
  for (const data::CodeName& e : names.spefield)
    if (text::trim(e.code) == code) return e.name;
  return std::string(24, ' ');
}

std::string DegreePrintRows::title(const Names& names, std::string_view nproff) {
  const std::string code = text::trim(nproff);
  // The length is taken after trimming, but the value returned for any other length is the
  // untrimmed original.
  if (code.size() != 3) return std::string(nproff);
  for (const data::CodeName& e : names.proff)
    if (text::trim(e.code) == code) return e.name;
  return "    ";
}

void DegreePrintRows::compose(const Names& names, const table::Record& p, table::Record& row) {
  // These fields go across as raw stored bytes, without decoding; the fields set below pass
  // through setText because their values are composed as text.
  for (const char* same : {"ID", "COMPANY", "NAME", "DSPEC1", "BIRTHDATE", "EDATE", "OSPECGRP",
                           "POSITION", "GRADDATE1", "COLLEGE1", "SSPEC1", "GRADDATE2", "COLLEGE2",
                           "SSPEC2"})
    row.setRaw(same, p.raw(same));
  // A sex field without a logical value is treated as false and prints as 女.
  row.setText("SEX", p.logical("SEX").value_or(false) ? "男" : "女");
  // The names are text; a code of its own (blank, or NPROFF kept) is
  // plain ASCII, the free-text specialty is taken as text too.
  row.setText("DSPEC", specialty(names, p.raw("DSPEC"), p.text("DSPEC1")));
  row.setText("NPROFF", title(names, p.raw("NPROFF")));
  row.setText("OWNER", nameOf(names.owner, p.raw("OWNER")));
  row.setText("CLASS", nameOf(names.klass, p.raw("CLASS")));
  row.setText("LEVEL", nameOf(names.level, p.raw("LEVEL")));
  row.setText("SPECGRP", nameOf(names.specgrp, p.raw("SPECGRP")));
  row.setText("EDUC1", nameOf(names.educ, p.raw("EDUC1")));
  row.setText("EDUC2", nameOf(names.educ, p.raw("EDUC2")));
  // The age is a number in the register and text in the print table; 35.6 becomes "36", and halves
  // round away from zero.
  const double dage = p.number("DAGE");
  row.setText("DAGE", std::to_string(static_cast<long long>(std::llround(dage))));
}

// An empty level or series sets no condition, so two empty ones take every person the register
// yields. Table errors other than a locked print table pass to the caller.
DegreeFill DegreePrintRows::fill(const platform::Places& places,
                                 const data::FolderSettings& folders, std::string_view level,
                                 std::string_view series) {
  DegreeFill out;
  const std::string lv = text::trim(level);
  const std::string sg = text::trim(series);
  std::vector<table::Record> persons;
  {
    // The block ends the register's table object before the code tables and the print table are
    // opened; the copied records outlive it.
    const table::Table perb = C::open(places, folders, C::kPerb);
    perb.forEach([&](const table::Record& r) {
      if (!lv.empty() && text::trim(r.raw("LEVEL")) != lv) return;
      if (!sg.empty() && text::trim(r.raw("SPECGRP")) != sg) return;
      persons.push_back(r);
    });
  }
  // Returning here leaves the print table untouched, with the default outcome Nobody and zero
  // rows.
  if (persons.empty()) return out;
  const Names names = Names::load(places, folders);

  const std::filesystem::path path = C::path(places, folders, C::kDegree);
  std::optional<table::Table> degree;
  try {
    if (!std::filesystem::exists(path))
      degree.emplace(table::Table::create(path, data::PrintTables::degreeStructure()));
    else
      degree.emplace(C::openFile(path, table::Access::Exclusive));
  } catch (const table::TableError& e) {
    // A lock means that another user holds the print table, which is an expected outcome; other
    // errors are thrown on.
    if (e.kind() != table::ErrorKind::Locked) throw;
    out.kind = DegreeFill::Kind::Busy;
    return out;
  }
  std::vector<table::Record> rows;
  rows.reserve(persons.size());
  for (const table::Record& p : persons) {
    // A row starts as a blank of the print table, so the table must be open before composing
    // begins.
    table::Record row = degree->blank();
    compose(names, p, row);
    rows.push_back(std::move(row));
  }
  // Emptying comes after all rows are composed, so an error while naming a person leaves the
  // previous print rows in place.
  degree->zap();
  degree->appendMany(rows);
  out.kind = DegreeFill::Kind::Filled;
  out.rows = rows.size();
  return out;
}

}  // namespace lanshan::recognition

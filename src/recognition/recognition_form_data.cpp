/*
 * Gathers what the recognition form shows from the code tables. load() fetches the fixed lists at
 * once, while qualifications and specialties are read later, when a series is known: its row in
 * DGGRP gives a range of codes, and inRange() collects the rows of the other table that fall into
 * it. No table is kept open as a member, so each lookup sees the tables as they are at that
 * moment.
 */
#include "recognition/recognition_form_data.h"

#include "data/code_lists.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

// Gives 0 when the table has no NAME field.
int nameWidth(const table::Table& t) {
  const int i = t.fieldIndex("NAME");
  return i < 0 ? 0 : t.fields()[static_cast<std::size_t>(i)].length;
}

data::CodeList inRange(const table::Table& rows, long from, long to) {
  data::CodeList list;
  list.setNameWidth(nameWidth(rows));
  rows.forEach([&](const table::Record& r) {
    const long n = data::CodeLists::wholeNumber(r.text("CODE"));
    // Both ends belong to the range: with 201 to 205, code 205 is kept and 206 is not. The test is
    // on numbers, but the list receives the code as trimmed text.
    if (n >= from && n <= to) list.add(text::trim(r.text("CODE")), r.text("NAME"));
  });
  return list;
}

std::string nameOf(const table::Table& t, std::string_view code) {
  const std::string wanted = text::trim(code);
  // Answers a blank code, or one that GBK cannot express, before any search is made.
  if (wanted.empty() || !text::isGbkEncodable(wanted)) return {};
  const auto row = t.locate(table::TextMatch::exact(t, "CODE", wanted));
  return row ? text::trim(t.read(*row).text("NAME")) : std::string();
}

}  // namespace

RecognitionLists RecognitionFormData::load() const {
  auto open = [this](const data::CatalogueTable& t) {
    return data::TableCatalogue::open(places_, folders_, t);
  };
  using C = data::TableCatalogue;
  RecognitionLists l;
  l.owners = data::CodeLists::load(open(C::kOwner));
  l.classes = data::CodeLists::load(open(C::kDgclass));
  l.levels = data::CodeLists::load(open(C::kDglevel));
  l.series = data::CodeLists::load(open(C::kDggrp));
  l.educs = data::CodeLists::load(open(C::kEduc));
  // The temporary table lives until the end of the whole statement, so forEach can read from it.
  open(C::kSecondarySpecialties).forEach([&l](const table::Record& r) {
    // Text that does not decode from GBK becomes empty, and the course still enters the list.
    l.courses.push_back({text::fromGbk(r.raw("CODE1")).value_or(""),
                         text::fromGbk(r.raw("NAME")).value_or("")});
  });
  // For these two tables just the column width is taken here; their rows depend on the series.
  l.qualificationNameWidth = nameWidth(open(C::kProff));
  l.specialtyNameWidth = nameWidth(open(C::kSpefield));
  return l;
}

data::CodeList RecognitionFormData::qualifications(std::string_view series) const {
  const auto dggrp = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kDggrp);
  const auto range = data::CodeLists::range(dggrp, series);
  // Without a range there is nothing to select, and PROFF is not opened.
  if (!range) return {};
  return inRange(data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kProff),
                 range->startProff, range->endProff);
}

data::CodeList RecognitionFormData::specialties(std::string_view series) const {
  const auto dggrp = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kDggrp);
  const auto range = data::CodeLists::range(dggrp, series);
  if (!range) return {};
  // Works as qualifications() does, with the specialty bounds of the same DGGRP row.
  return inRange(data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpefield),
                 range->startSpec, range->endSpec);
}

std::string RecognitionFormData::qualificationName(std::string_view code) const {
  return nameOf(data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kProff), code);
}

std::string RecognitionFormData::specialtyName(std::string_view code) const {
  return nameOf(data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpefield),
                code);
}

data::Photo RecognitionFormData::photo(std::string_view id, std::string_view name) const {
  return data::PhotoLookup::find(places_, folders_, id, name);
}

}  // namespace lanshan::recognition

/*
 * Looks up and stores one evaluation date per committee code, opening the table anew for each
 * call.
 */
#include "documents/evaluation_dates.h"

#include <string>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"

namespace lanshan::documents {

using data::TableCatalogue;

namespace {

table::Predicate committee(std::string_view specgrp) {
  // The code is copied into the predicate, so it does not depend on the caller's view staying
  // alive.
  return [code = std::string(specgrp)](const table::Record& r) {
    return r.text("SPECGRP") == code;
  };
}

}  // namespace

EvaluationDates::EvaluationDates(const platform::Places& places,
                                 const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::optional<text::Date> EvaluationDates::of(std::string_view specgrp) const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kEnddate);
  const auto at = t.locate(committee(specgrp));
  if (!at) return std::nullopt;
  return t.read(*at).date("ENDDATE");
}

bool EvaluationDates::addIfMissing(std::string_view specgrp, const text::Date& date) const {
  // The lock comes before the search: otherwise two stations could both find no row and both
  // append one. Being declared first, it is also released last, after the table object is gone.
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "保存评审日期");
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kEnddate);
  if (t.locate(committee(specgrp))) return false;
  auto r = t.blank();
  r.setText("SPECGRP", specgrp);
  r.setDate("ENDDATE", date);
  t.append(r);
  return true;
}

}  // namespace lanshan::documents

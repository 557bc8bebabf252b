/*
 * Moves the own unit's record between OwnUnitRecord and the company table, and loads the unit
 * lists the forms offer. The same five column names appear in fields(), fill() and stored(), and
 * must be kept in step when one changes. The table is opened again for each operation, so a read
 * always starts from what is stored.
 */
#include "admin/own_unit_store.h"

#include "admin/password_store.h"
#include "admin/unit_code.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::admin {

const data::DraftFields<OwnUnitRecord>& OwnUnitRecord::fields() {
  using F = data::DraftFields<OwnUnitRecord>;
  // Built once on first use and then shared; the returned reference stays valid, so bindings can
  // keep it.
  static const F f{F::text("DEPART", &OwnUnitRecord::depart),
                   F::text("ADDRESS", &OwnUnitRecord::address),
                   F::text("POST", &OwnUnitRecord::post), F::text("TEL", &OwnUnitRecord::tel),
                   F::text("PERSON", &OwnUnitRecord::person)};
  return f;
}
namespace {

void fill(table::Record& r, const OwnUnitRecord& unit) {
  r.setText("DEPART", unit.depart);
  r.setText("ADDRESS", unit.address);
  r.setText("POST", unit.post);
  r.setText("TEL", unit.tel);
  r.setText("PERSON", unit.person);
}

}  // namespace

// Folder and file name are joined as they stand, with no separator added between them.
std::filesystem::path OwnUnitStore::code(const std::string& file) const {
  return places_.native(folders_.code_path + file);
}

std::vector<UnitRow> OwnUnitStore::entryRows() const {
  return loadUnitRows(
      data::TableCatalogue::path(places_, folders_, data::TableCatalogue::kCompname));
}

std::vector<UnitRow> OwnUnitStore::modifyRows(const std::string& storedCode) const {
  // The stored code decides which list is offered, unlike entryRows, which always uses the same
  // one.
  return loadUnitRows(code(unitListFile(modifyUnitList(storedCode))));
}

std::optional<OwnUnitRecord> OwnUnitStore::stored() const {
  const auto company =
      data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kCompany);
  const auto first = firstRecord(company);
  if (!first) return std::nullopt;
  const table::Record r = company.read(*first);
  // Only the unit code is trimmed here, as it serves as a key for finding rows; the other texts
  // are passed on as read.
  return OwnUnitRecord{text::trim(r.text("DEPART")), r.text("ADDRESS"), r.text("POST"),
                       r.text("TEL"), r.text("PERSON")};
}

void OwnUnitStore::append(const OwnUnitRecord& unit) const {
  auto company = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kCompany);
  table::Record r = company.blank();
  fill(r, unit);
  company.append(r);
}

void OwnUnitStore::rewrite(const OwnUnitRecord& unit) const {
  auto company = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kCompany);
  const auto first = firstRecord(company);
  // Starting from the existing record keeps the columns that fill does not set. A blank one is
  // used only when there is nothing to rewrite, and the same test then picks append over write.
  table::Record r = first ? company.read(*first) : company.blank();
  fill(r, unit);
  if (first)
    company.write(r);
  else
    company.append(r);
}

}  // namespace lanshan::admin

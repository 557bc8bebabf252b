/*
 * Reads and stores unit records in the ST_DATA table, opening it anew in each call so that no
 * state is kept between calls. codes and find only read. save takes the table exclusively,
 * prepares the new row, clears the own unit's record where needed and then updates or appends.
 * Codes are compared after trimming on both sides.
 */
#include "poststructure/structure_store.h"

#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::poststructure {

using data::TableCatalogue;

std::vector<CodeAndFlag> StructureStore::codes() const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kStData);
  std::vector<CodeAndFlag> out;
  t.forEach([&](const table::Record& r) {
    const auto code = StructureRecordIo::code(r);
    out.push_back({code.value_or(""), r.logical("CORRECT").value_or(false)});
  });
  return out;
}

LoadedRecord StructureStore::find(const std::string& code) const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kStData);
  const std::string wanted = text::trim(code);
  const auto at = t.locate([&](const table::Record& r) {
    return StructureRecordIo::code(r).value_or("") == wanted;
  });
  // Both members empty means no record has the code.
  LoadedRecord out;
  if (!at) return out;
  StructureRecord rec;
  if (auto fault = StructureRecordIo::read(t.read(*at), TableCatalogue::kStData.file, rec))
    out.fault = fault;
  else
    out.record = std::move(rec);
  return out;
}

std::optional<std::string> StructureStore::save(const StructureRecord& record,
                                                const std::string& mycompcode,
                                                bool update) const {
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kStData, table::Access::Exclusive);
  // Everything is made ready before the table changes.
  table::Record r = t.blank();
  // The row is filled and tested first; a field that does not fit returns here, before anything is
  // deleted.
  if (auto fault = StructureRecordIo::write(record, r)) return fault;
  const std::string unit = text::trim(record.compcode);
  const std::string own = text::trim(mycompcode);
  const auto codeOf = [](const table::Record& x) { return StructureRecordIo::code(x).value_or(""); };
  if (unit != own) {
    const auto ownRecords = t.select([&](const table::Record& x) { return codeOf(x) == own; });
    if (!ownRecords.empty()) {
      for (auto recno : ownRecords) t.setDeleted(recno, true);
      // Packing renumbers the records, so the unit's record must be located after this step, not
      // before.
      t.pack();
    }
  }
  // An update that finds no record falls through to append; without `update` no search is made and
  // the row is appended.
  const auto at = update ? t.locate([&](const table::Record& x) { return codeOf(x) == unit; })
                         : std::nullopt;
  if (at) {
    table::Record stored = t.read(*at);
    stored.copyMatchingFields(r);
    t.write(stored);
  } else {
    t.append(r);
  }
  return std::nullopt;
}

}  // namespace lanshan::poststructure

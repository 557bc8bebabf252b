/*
 * Reads and stores the signing parameters that notices take from the first two records of one
 * table. Each call opens the table afresh and nothing is kept between calls, so a reader gets what
 * the table holds at that moment. Only write() asks for exclusive use; reading and the print check
 * do not.
 */
#include "documents/document_parameters.h"

#include "data/table_catalogue.h"
#include "table/error.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

std::vector<std::string> DocumentParameters::authorities() const {
  // With no record stored this gives one empty line, not an empty list.
  std::vector<std::string> out{authority};
  if (secondLine) out.push_back(*secondLine);
  return out;
}

DocumentParameters DocumentParameters::read(const platform::Places& places,
                                            const data::FolderSettings& folders) {
  DocumentParameters p;
  const auto t = TableCatalogue::open(places, folders, TableCatalogue::kSetfile);
  std::vector<std::string> feet;
  t.forEach([&](const table::Record& r) {
    // An empty list of feet marks the first record, the only one that supplies the prefix word and
    // the issuing body.
    if (feet.empty()) {
      p.prefixWord = text::trim(r.text("TITLE"));
      p.issuingBody = text::trim(r.text("ZGB"));
    }
    feet.push_back(text::trim(r.text("FOOT")));
  });
  p.present = !feet.empty();
  if (p.present) p.authority = feet[0];
  if (feet.size() == 2) p.secondLine = feet[1];
  return p;
}

std::optional<std::string> DocumentParameters::printRefusal(const platform::Places& places,
                                                           const data::FolderSettings& folders) {
  if (TableCatalogue::open(places, folders, TableCatalogue::kSetfile).count() > 0)
    return std::nullopt;
  return std::string(kNotSet);
}

bool DocumentParameters::countsAsLine(const std::string& secondLine) {
  const std::string t = text::trim(secondLine);
  // Length is counted in GBK: one Chinese character is two bytes and counts, a lone Latin letter
  // is one and does not. Text without a GBK form is measured as it stands.
  const auto gbk = text::toGbk(t);
  return (gbk ? gbk->size() : t.size()) > 1;
}

DocumentParameters::Written DocumentParameters::write(const platform::Places& places,
                                                      const data::FolderSettings& folders,
                                                      const std::string& prefixWord,
                                                      const std::string& authority,
                                                      const std::optional<std::string>& second) {
  std::optional<table::Table> opened;
  try {
    opened.emplace(TableCatalogue::open(places, folders, TableCatalogue::kSetfile,
                                        table::Access::Exclusive));
  } catch (const table::TableError& e) {
    if (e.kind() == table::ErrorKind::Locked) return Written::Busy;
    throw;
  }
  table::Table& t = *opened;
  auto live = t.select();
  // Taken before record 1 may be appended, so it describes the table as found and decides between
  // rewriting, appending and deleting record 2.
  const bool heldTwo = live.size() >= 2;
  // An existing record is read before it is changed, so fields not set here, such as ZGB, keep
  // their values.
  auto first = live.empty() ? t.blank() : t.read(live[0]);
  first.setText("TITLE", text::trim(prefixWord));
  first.setText("FOOT", text::trim(authority));
  if (live.empty()) live.push_back(t.append(first));
  else t.write(first);

  if (second && countsAsLine(*second)) {
    auto next = heldTwo ? t.read(live[1]) : t.blank();
    next.setText("TITLE", text::trim(prefixWord));
    next.setText("FOOT", text::trim(*second));
    if (heldTwo) t.write(next);
    else t.append(next);
  } else if (heldTwo) {
    // Left live, the old continuation would make two records again and read() would still return
    // it as the second line.
    t.setDeleted(live[1], true);
    t.pack();
  }
  return Written::Done;
}

}  // namespace lanshan::documents

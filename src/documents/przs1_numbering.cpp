/*
 * Gives a unit's waiting applicants consecutive certificate serials and remembers the last one in
 * the unit's counter row. One run goes from the counter to the applicant table, on to the backup
 * copy and back to the counter, all while the installation lock is held. The first counter record
 * belongs to another numbering, so both the run and the unit listing treat it apart.
 */
#include "documents/przs1_numbering.h"

#include <algorithm>
#include <map>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "documents/certificate_number.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

namespace {

// Reads the leading digits only: "12" gives 12, and a blank field gives 0, so a new unit starts at
// serial 1.
int serialOf(const std::string& stored) {
  int v = 0;
  for (char c : text::trim(stored)) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::filesystem::path Przs1Numbering::backCopy() const {
  return data::TableCatalogue::perbaseBackCopy(places_);
}

Przs1Numbering::Numbered Przs1Numbering::number(const std::string& unit,
                                                const std::string& unitName, Level level) const {
  const std::string code = text::trim(unit);
  const char* levelCode = level == Level::Senior ? "01" : "02";
  const char* lastField = level == Level::Senior ? "CODE1" : "CODE2";
  Numbered out;
  // Held until return, so that no other holder of the lock can read the same last serial between
  // the reading and the storing of the counter.
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "编排证书号");

  auto counters = TableCatalogue::open(places_, folders_, TableCatalogue::kPrzc1);
  if (!counters.locate({})) {
    auto seed = counters.blank();
    seed.setText("NAME", CertificateNumber::seed(mycompcode_, year_));
    counters.append(seed);
  }
  // The first record is handed to the search so that the junior counter is not taken for a unit's
  // row. A unit without a row starts from a blank one, appended at the end.
  const auto first = counters.locate({});
  const auto row = counters.locate(
      [&](const table::Record& r) { return text::trim(r.text("CODE")) == code; }, *first);
  table::Record unitRow = row ? counters.read(*row) : counters.blank();
  int serial = serialOf(unitRow.text(lastField));

  auto perbase = TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase);
  // The records are chosen before any is written, because writing ZC_MID makes a record fail this
  // very test. A unit code that is not three characters long selects nobody.
  const auto due = perbase.select([&](const table::Record& r) {
    return text::trim(r.text("CODE")).substr(0, 3) == code && code.size() == 3 &&
           text::trim(r.text("LEVEL")) == levelCode && !r.isBlank("ZC_FILENO") &&
           r.isBlank("ZC_MID");
  });
  std::map<std::string, std::string> byId;
  // With a last serial of 12 and three applicants due, they get 13, 14 and 15; first becomes 13
  // and last 15. With nobody due, first stays 0 and last stays 12.
  for (std::uint32_t recno : due) {
    auto r = perbase.read(recno);
    const std::string mid = std::to_string(++serial);
    r.setText("ZC_MID", mid);
    perbase.write(r);
    byId[text::trim(r.text("ID"))] = mid;
    if (out.first == 0) out.first = serial;
    out.recnos.push_back(recno);
  }
  out.count = static_cast<int>(due.size());
  out.last = serial;

  // Records are matched by ID, not by record number, and a number already present in the copy is
  // kept.
  if (const auto back = backCopy(); !byId.empty() && std::filesystem::is_regular_file(back)) {
    auto copy = TableCatalogue::openFile(back);
    for (std::uint32_t recno : copy.select([&](const table::Record& r) {
           return byId.count(text::trim(r.text("ID"))) && r.isBlank("ZC_MID");
         })) {
      auto r = copy.read(recno);
      r.setText("ZC_MID", byId[text::trim(r.text("ID"))]);
      copy.write(r);
    }
  }

  unitRow.setText("CODE", code);
  unitRow.setText("NAME", unitName);
  unitRow.setText(lastField, std::to_string(serial));
  if (row)
    counters.write(unitRow);
  else
    counters.append(unitRow);
  return out;
}

std::vector<std::pair<std::string, std::string>> Przs1Numbering::numberedUnits() const {
  const auto counters = TableCatalogue::open(places_, folders_, TableCatalogue::kPrzc1);
  std::vector<std::pair<std::string, std::string>> out;
  bool first = true;
  counters.forEach([&](const table::Record& r) {
    if (first) {
      first = false;  // the junior counter
      return;
    }
    out.emplace_back(text::trim(r.text("CODE")), text::trim(r.text("NAME")));
  });
  // The sort is stable, so rows with equal codes stay in table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace lanshan::documents

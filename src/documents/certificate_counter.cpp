/*
 * Reads, seeds and advances the certificate number kept in the first record of the counter table.
 * Both writing paths work under the installation's lock and look at the table again before
 * changing it, so a value read earlier by the caller is never relied on.
 */
#include "documents/certificate_counter.h"

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "documents/certificate_number.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

CertificateCounter::CertificateCounter(const platform::Places& places,
                                       const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::optional<std::string> CertificateCounter::last() const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPrzc1);
  std::optional<std::string> out;
  t.forEachWhile([&](const table::Record& r) {
    out = text::trim(r.text("NAME"));
    // Returning false ends the walk after the first record; later records do not matter.
    return false;
  });
  return out;
}

std::string CertificateCounter::seedIfEmpty(std::string_view mycompcode,
                                            std::string_view year) const {
  // The lock comes before the look at the table. Otherwise two stations could both find it empty
  // and each append a seed.
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "编排证书号");
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPrzc1);
  if (const auto first = t.locate({})) return text::trim(t.read(*first).text("NAME"));
  auto r = t.blank();
  const std::string seed = CertificateNumber::seed(mycompcode, year);
  r.setText("NAME", seed);
  t.append(r);
  return text::trim(seed);
}

void CertificateCounter::storeLast(std::string_view counterValue) const {
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "编排证书号");
  // The overload takes the held lock as a parameter to make callers prove they have it; it does
  // not lock again.
  storeLast(counterValue, lock);
}

void CertificateCounter::storeLast(std::string_view counterValue,
                                   const data::InstallationLock& /*held*/) const {
  const auto serial = CertificateNumber::serial(counterValue);
  // A value without a readable serial leaves the counter as it is.
  if (!serial) return;
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPrzc1);
  const auto first = t.locate({});
  auto r = first ? t.read(*first) : t.blank();
  if (first) {
    const auto stored = CertificateNumber::serial(text::trim(r.text("NAME")));
    // With 20 stored, an offered 17 or 20 changes nothing, while 21 is written. A stored text
    // without a readable serial is overwritten.
    if (stored && *stored >= *serial) return;
  }
  r.setText("NAME", counterValue);
  if (first) t.write(r);
  else t.append(r);
}

}  // namespace lanshan::documents

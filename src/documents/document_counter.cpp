/*
 * Reads and moves the single stored number from which issuing runs take their next one. The
 * advance methods turn the last number used into the next free one and end in raiseHeld, which
 * compares and writes. Variants without a lock argument take the installation lock themselves; the
 * others rely on the caller's, so the read and the write stay under one lock.
 */
#include "documents/document_counter.h"

#include <cstdio>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

DocumentCounter::DocumentCounter(const platform::Places& places,
                                 const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::optional<std::string> DocumentCounter::next() const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kFileno);
  std::optional<std::string> out;
  // Returning false stops the walk after the first record, the only one that counts.
  t.forEachWhile([&](const table::Record& r) {
    out = text::trim(r.text("FILENO"));
    return false;
  });
  return out;
}

std::optional<long> DocumentCounter::value(std::string_view number) {
  const std::string t = text::trim(number);
  // Eight digits at most keep the value, and the value plus one, within a 32-bit long.
  if (t.empty() || t.size() > 8) return std::nullopt;
  long v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Plain addition carries into the year: "20039999" gives "20040000". Leading zeros are not kept,
// so "00000009" gives "10".
std::string DocumentCounter::after(std::string_view number) {
  const auto v = value(number);
  return v ? std::to_string(*v + 1) : std::string();
}

// No comparison with the stored value is made here, unlike in raiseHeld, so this can move the
// counter down.
void DocumentCounter::set(std::string_view text) const {
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "设定文号");
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kFileno);
  const auto first = t.locate({});
  if (!first) return;
  auto r = t.read(*first);
  r.setText("FILENO", text::trim(text));
  t.write(r);
}

void DocumentCounter::advanceAfterApplicants(std::string_view last) const {
  if (const auto v = value(last)) raiseTo(*v + 1, false);
}

void DocumentCounter::advanceAfterRecognised(std::string_view last) const {
  if (const auto v = value(last)) raiseTo(*v + 1, true);
}

// The lock argument is not used; it makes the caller show that it holds one. Calling the variant
// without it from inside such a run would ask for the lock a second time.
void DocumentCounter::advanceAfterApplicants(std::string_view last,
                                             const data::InstallationLock& /*held*/) const {
  if (const auto v = value(last)) raiseHeld(*v + 1, false);
}

void DocumentCounter::advanceAfterRecognised(std::string_view last,
                                             const data::InstallationLock& /*held*/) const {
  if (const auto v = value(last)) raiseHeld(*v + 1, true);
}

void DocumentCounter::raiseTo(long next, bool rightAligned) const {
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "发放文号");
  raiseHeld(next, rightAligned);
}

// The caller must hold the installation lock. With last 20030012, next is 20030013: a stored
// 20030010 is raised, while 20030013 or more is left alone.
void DocumentCounter::raiseHeld(long next, bool rightAligned) const {
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kFileno);
  const auto first = t.locate({});
  if (!first) return;
  auto r = t.read(*first);
  const auto stored = value(r.text("FILENO"));
  // A stored value that is not a number is replaced; a higher one, left by
  // another run, stays.
  if (stored && *stored >= next) return;
  std::string text = std::to_string(next);
  // The text is padded on the left, so 124 becomes five blanks and "124". It is written raw to
  // keep those blanks, and value trims them when the counter is read again.
  if (rightAligned && text.size() < 8) text.insert(0, 8 - text.size(), ' ');
  r.setRaw("FILENO", text);
  t.write(r);
}

}  // namespace lanshan::documents

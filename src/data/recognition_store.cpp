/*
 * Reads and writes the recognised persons' table for the entry form. Each read opens the table for
 * itself, so nothing read stays guarded once the method returns. The write therefore repeats the
 * tests under the installation's lock with the table open exclusively, then lets the caller's
 * function fill the record and stores it. Refusals and table errors come back as a
 * RecognitionWrite, while the reads let table errors through to the caller.
 */
#include "data/recognition_store.h"

#include <thread>

#include "data/installation_lock.h"
#include "data/perb.h"
#include "data/table_catalogue.h"
#include "table/error.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// Leaves recno at 0, which no stored record has, as record numbers start at 1.
RecognitionWrite failed(RecognitionWrite::Kind kind, std::string failure) {
  RecognitionWrite out;
  out.kind = kind;
  out.failure = std::move(failure);
  return out;
}

}  // namespace

RecognitionStore::RecognitionStore(const platform::Places& places, const FolderSettings& folders)
    : places_(places), folders_(folders), wait_(InstallationLock::kDefaultTimeout) {}

std::optional<table::Record> RecognitionStore::live(std::uint32_t recno) const {
  const auto perb = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  // Record numbers run from 1 to recordCount(), so the range is tested before the read. With an
  // empty table every number gives nullopt.
  if (recno < 1 || recno > perb.recordCount()) return std::nullopt;
  auto record = perb.read(recno);
  if (record.deleted()) return std::nullopt;
  return record;
}

bool RecognitionStore::holds(std::uint32_t recno, const std::string& id) const {
  const auto record = live(recno);
  return record && text::sameIdentity(record->text("ID"), id);
}

std::optional<RecognisedUnit> RecognitionStore::lastUnit() const {
  const auto perb = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  // Counts down so that the first live record met is the last one stored. The unsigned counter
  // ends the loop at 0 and never wraps; an empty table starts at 0 and skips the loop.
  for (std::uint32_t n = perb.recordCount(); n >= 1; --n) {
    const auto r = perb.read(n);
    if (r.deleted()) continue;
    return RecognisedUnit{text::trimRight(r.text("COMPANY")), text::trim(r.text("OWNER"))};
  }
  return std::nullopt;
}

bool RecognitionStore::idTaken(const std::string& id, std::optional<std::uint32_t> except) const {
  const auto perb = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  return Perb::idTaken(perb, id, except);
}

std::string RecognitionStore::unitPart() const {
  const auto company = TableCatalogue::open(places_, folders_, TableCatalogue::kCompany);
  std::string depart;
  // Returning false ends the walk after the first record, so later ones have no influence.
  company.forEachWhile([&](const table::Record& r) {
    depart = r.text("DEPART");
    return false;
  });
  // Pads and cuts alike: a 3-character code gains three blanks, a 9-character one keeps its first
  // six.
  depart.resize(6, ' ');
  return depart;
}

RecognitionWrite RecognitionStore::write(const std::string& id, const Compose& compose,
                                         std::optional<std::uint32_t> recno,
                                         const std::string& loadedId) const {
  try {
    // Taken before the table is opened and held until the function returns, so that the tests and
    // the write form one step for every program that takes this lock.
    const InstallationLock lock(InstallationLock::fileFor(places_, folders_), "保存认定人员数据",
                                wait_);
    // The table to itself: another operator's form holds it only for a
    // moment (each of its reads opens and closes it), so the open is tried
    // again within the wait.
    const auto until = std::chrono::steady_clock::now() + wait_;
    // The time limit starts only once the lock is held, so a call can wait for about twice wait_
    // in all.
    std::optional<table::Table> opened;
    while (!opened) {
      try {
        opened = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb,
                                      table::Access::Exclusive);
      } catch (const table::TableError& e) {
        if (e.kind() != table::ErrorKind::Locked) throw;
        // Tested after a failed attempt, so the table is tried at least once even with a wait of
        // zero. Errors other than Locked are not retried and go to the outer handler.
        if (std::chrono::steady_clock::now() >= until)
          return failed(RecognitionWrite::Kind::Failed, kBusy);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
      }
    }
    table::Table& perb = *opened;
    if (recno) {
      const bool present = *recno >= 1 && *recno <= perb.recordCount();
      // A blank record stands in when the number is out of range, so that read() is never given
      // such a number; the next test then refuses it through present.
      const auto stored = present ? perb.read(*recno) : perb.blank();
      if (!present || stored.deleted() || !text::sameIdentity(stored.text("ID"), loadedId))
        return failed(RecognitionWrite::Kind::Stale, kStale);
    }
    // The record being modified is left out of the search; otherwise saving a person with an
    // unchanged ID would be refused as a duplicate of itself.
    if (Perb::idTaken(perb, id, recno)) return failed(RecognitionWrite::Kind::Duplicate, {});
    RecognitionWrite out;
    // A modification starts from the stored record, so fields that compose does not touch keep
    // their values.
    auto record = recno ? perb.read(*recno) : perb.blank();
    compose(record);
    if (recno) {
      perb.write(record);
      out.recno = *recno;
    } else {
      out.recno = perb.append(record);
    }
    return out;
  } catch (const table::TableError& e) {
    return failed(RecognitionWrite::Kind::Failed, e.what());
  } catch (const InstallationBusy& e) {
    return failed(RecognitionWrite::Kind::Failed, e.what());
  }
}

}  // namespace lanshan::data

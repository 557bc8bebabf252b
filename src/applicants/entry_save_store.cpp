/*
 * Runs one applicant's save from lock to write. Entry and modification both go through save, which
 * takes the installation's lock, opens PERBASE.DBF, confirms the record to rewrite, runs the
 * checks and then writes. The field checks come before the eligibility rule, and the first stage
 * that fails decides the outcome's kind. Table errors and a busy lock inside save come back as
 * outcomes, while the two public lookups let them through to their caller.
 */
#include "applicants/entry_save_store.h"

#include "applicants/eligibility.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "data/installation_lock.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/strings.h"

namespace lanshan::applicants {

// Places, login state and thresholds are kept as references, so they must outlive the store; a
// later change to them is seen by the next call.
EntrySaveStore::EntrySaveStore(const platform::Places& places, const data::LoginState& state,
                               const Thresholds& thresholds)
    : places_(places),
      state_(state),
      thresholds_(thresholds),
      lockTimeout_(data::InstallationLock::kDefaultTimeout) {}

std::filesystem::path EntrySaveStore::perbase() const {
  return data::TableCatalogue::path(places_, state_.folders, data::TableCatalogue::kPerbase);
}

// Opens the table for itself and takes no lock, so its answer may be out of date by the time of a
// save. The save therefore searches again under the lock.
bool EntrySaveStore::idTaken(const std::string& id, std::optional<std::uint32_t> except) const {
  const auto table = data::TableCatalogue::openFile(perbase());
  return data::Perbase::idTaken(table, id, except);
}

// A blank title gives 0 without opening PROFF.DBF, and a title with no matching row gives 0 as
// well.
int EntrySaveStore::checkType(const std::string& nproffcode) const {
  const std::string wanted = text::trim(nproffcode);
  if (wanted.empty()) return 0;
  const auto proff =
      data::TableCatalogue::open(places_, state_.folders, data::TableCatalogue::kProff);
  const auto row = proff.locate(table::TextMatch::exact(proff, "CODE", wanted));
  return row ? wholeNumber(proff.read(*row).text("CHECKID")) : 0;
}

EntrySaveOutcome EntrySaveStore::check(const table::Table& perbase, const EntrySaveInput& in,
                                       int currentYear,
                                       std::optional<std::uint32_t> except,
                                       bool searched) const {
  EntrySaveOutcome out;
  // When the search is not wanted the table is not scanned, and the duplicate line cannot appear.
  const bool taken = searched && data::Perbase::idTaken(perbase, in.id, except);
  out.lines = EntrySave::errors(in, EntrySaveSetting{state_.mycompcode, currentYear, taken});
  // Returning here keeps the eligibility rule, and the reading of PROFF.DBF for it, away from a
  // draft with field errors.
  if (!out.lines.empty()) {
    out.kind = EntrySaveOutcome::Kind::FieldErrors;
    return out;
  }
  const auto input =
      EntrySave::eligibility(in, checkType(in.nproffcode), state_.mycompcode, currentYear);
  if (!isEligible(input, thresholds_)) out.kind = EntrySaveOutcome::Kind::NotEligible;
  return out;
}

EntrySaveOutcome EntrySaveStore::save(const EntrySaveInput& in, int currentYear,
                                      std::optional<std::uint32_t> recno,
                                      const std::string& loadedId) const {
  auto failed = [](EntrySaveOutcome::Kind kind, const std::string& failure) {
    EntrySaveOutcome out;
    out.kind = kind;
    out.failure = failure;
    return out;
  };
  try {
    // The lock lives until the try block is left, so it covers the duplicate search and the write
    // together. Opening the table before taking it would let another operator's save slip in
    // between.
    const data::InstallationLock lock(data::InstallationLock::fileFor(places_, state_.folders),
                                      "保存申报人员数据", lockTimeout_);
    auto table = data::TableCatalogue::openFile(perbase());
    if (recno) {
      // A pack elsewhere renumbers the records: the number may now hold
      // another applicant, or none. That is told before anything else, since
      // the checks of such a save would be about another record.
      const bool present = *recno >= 1 && *recno <= table.recordCount();
      // Record numbers start at 1. A number out of range gets a blank record instead of a read, so
      // the test below can be written as one condition.
      const auto record = present ? table.read(*recno) : table.blank();
      // A non-empty CODE means the applicant has been numbered since the form loaded, which bars
      // the rewrite just as deletion or another ID does.
      if (!present || record.deleted() || !text::sameIdentity(record.text("ID"), loadedId) ||
          !text::trim(record.text("CODE")).empty())
        return failed(EntrySaveOutcome::Kind::Stale, kStaleRecord);
    }
    // An append has no loaded ID, so it is searched every time.
    const bool idChanged = !recno || !text::sameIdentity(in.id, loadedId);
    EntrySaveOutcome out = check(table, in, currentYear, recno, idChanged);
    // Saved is the default kind, so here it means that nothing objected; any other kind goes back
    // before a write.
    if (out.kind != EntrySaveOutcome::Kind::Saved) return out;
    if (recno) {
      // Starting from the stored record keeps the values of fields that the draft does not set.
      auto record = table.read(*recno);
      EntrySave::compose(record, in, '/');
      table.write(record);
      out.recno = *recno;
    } else {
      auto record = table.blank();
      // A new applicant's sex and birth date are what the ID tells.
      EntrySaveInput fromId = in;
      // Cleared in a copy and only after the check, because the check reports an ID as wrong when
      // sex or birth date is empty.
      fromId.sex.reset();
      fromId.birthdate.clear();
      EntrySave::compose(record, fromId, '.');
      record.setLogical("PRINTID", false);
      out.recno = table.append(record);
    }
    return out;
  } catch (const table::TableError& e) {
    return failed(EntrySaveOutcome::Kind::WriteFailed, e.what());
  } catch (const data::InstallationBusy& e) {
    return failed(EntrySaveOutcome::Kind::WriteFailed, e.what());
  }
}

// No record number and an empty loaded ID make save take its append branch.
EntrySaveOutcome EntrySaveStore::append(const EntrySaveInput& in, int currentYear) const {
  return save(in, currentYear, std::nullopt, {});
}

EntrySaveOutcome EntrySaveStore::rewrite(std::uint32_t recno, const std::string& loadedId,
                                         const EntrySaveInput& in, int currentYear) const {
  return save(in, currentYear, recno, loadedId);
}

}  // namespace lanshan::applicants

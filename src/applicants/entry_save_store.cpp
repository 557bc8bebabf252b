#include "applicants/entry_save_store.h"

#include "applicants/eligibility.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "data/perbase.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {

EntrySaveStore::EntrySaveStore(const platform::Places& places, const data::LoginState& state,
                               const Thresholds& thresholds)
    : places_(places), state_(state), thresholds_(thresholds) {}

std::filesystem::path EntrySaveStore::perbase() const {
  return data::TablePaths::dbf(places_, state_.folders, data::Perbase::kFileName);
}

bool EntrySaveStore::idTaken(const std::string& id, std::optional<std::uint32_t> except) const {
  try {
    const auto table = table::Table::open(perbase());
    return EntryChecks::idTaken(table, id, except);
  } catch (const table::TableError&) {
    return false;
  }
}

int EntrySaveStore::checkType(const std::string& nproffcode) const {
  const std::string wanted = text::trim(nproffcode);
  if (wanted.empty()) return 0;
  const auto proff = table::Table::open(data::TablePaths::code(places_, state_.folders, "PROFF.DBF"));
  int type = 0;
  proff.forEachWhile([&](const table::Record& r) {
    if (!text::sameIdentity(r.text("CODE"), wanted)) return true;
    type = wholeNumber(r.text("CHECKID"));
    return false;
  });
  return type;
}

EntrySaveOutcome EntrySaveStore::check(const EntrySaveInput& in, int currentYear,
                                       std::optional<std::uint32_t> except) const {
  EntrySaveOutcome out;
  try {
    const auto table = table::Table::open(perbase());
    const bool taken = EntryChecks::idTaken(table, in.id, except);
    out.lines = EntrySave::errors(in, EntrySaveSetting{state_.mycompcode, currentYear, taken});
    if (!out.lines.empty()) {
      out.kind = EntrySaveOutcome::Kind::FieldErrors;
      return out;
    }
    const auto input =
        EntrySave::eligibility(in, checkType(in.nproffcode), state_.mycompcode, currentYear);
    if (!isEligible(input, thresholds_)) out.kind = EntrySaveOutcome::Kind::NotEligible;
  } catch (const table::TableError& e) {
    out.kind = EntrySaveOutcome::Kind::WriteFailed;
    out.failure = e.what();
  }
  return out;
}

EntrySaveOutcome EntrySaveStore::append(const EntrySaveInput& in, int currentYear) const {
  EntrySaveOutcome out = check(in, currentYear, std::nullopt);
  if (out.kind != EntrySaveOutcome::Kind::Saved) return out;
  try {
    auto table = table::Table::open(perbase());
    auto record = table.blank();
    // A new applicant's sex and birth date are what the ID tells.
    EntrySaveInput fromId = in;
    fromId.sex.reset();
    fromId.birthdate.clear();
    EntrySave::compose(record, fromId, '.');
    record.setLogical("PRINTID", false);
    out.recno = table.append(record);
  } catch (const table::TableError& e) {
    out.kind = EntrySaveOutcome::Kind::WriteFailed;
    out.failure = e.what();
  }
  return out;
}

EntrySaveOutcome EntrySaveStore::rewrite(std::uint32_t recno, const std::string& loadedId,
                                         const EntrySaveInput& in, int currentYear) const {
  EntrySaveOutcome out;
  try {
    // A pack elsewhere renumbers the records: the number may now hold
    // another applicant, or none. That is told before anything else, since
    // the checks of such a save would be about another record.
    auto table = table::Table::open(perbase());
    const bool present = recno >= 1 && recno <= table.recordCount();
    auto record = present ? table.read(recno) : table.blank();
    if (!present || record.deleted() || !text::sameIdentity(record.text("ID"), loadedId) ||
        !text::trim(record.text("CODE")).empty()) {
      out.kind = EntrySaveOutcome::Kind::Stale;
      out.failure = kStaleRecord;
      return out;
    }
    out = check(in, currentYear, recno);
    if (out.kind != EntrySaveOutcome::Kind::Saved) return out;
    EntrySave::compose(record, in, '/');
    table.write(record);
    out.recno = recno;
  } catch (const table::TableError& e) {
    out.kind = EntrySaveOutcome::Kind::WriteFailed;
    out.failure = e.what();
  }
  return out;
}

}  // namespace lanshan::applicants

#pragma once
// The save of one applicant against the installation's tables: the checks
// (with the duplicate ID searched in PERBASE.DBF), the eligibility rule with
// the title's check type from PROFF.DBF, and the append of the 35 fields,
// or for the modification the rewrite of one record. Nothing is written
// unless every step before it passed; a table that cannot be opened or
// written gives the engine's message and leaves the table as it was.
//
// The duplicate test and the write run under the installation's lock, in
// one open of PERBASE.DBF and one scan, so two operators saving one ID at
// once store it once; when the lock cannot be had the save is WriteFailed
// with the message that says what is busy.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "applicants/eligibility_thresholds.h"
#include "applicants/entry_save_input.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::applicants {

struct EntrySaveOutcome {
  // Stale: the record to rewrite is no longer the applicant the form
  // loaded (deleted, packed away, numbered or given another ID meanwhile).
  enum class Kind { Saved, FieldErrors, NotEligible, WriteFailed, Stale };
  Kind kind = Kind::Saved;
  std::vector<std::string> lines;  // FieldErrors: the lines in order
  std::string failure;             // WriteFailed, Stale: what the operator is told
  std::uint32_t recno = 0;         // Saved: the record written
};

class EntrySaveStore {
 public:
  EntrySaveStore(const platform::Places& places, const data::LoginState& state,
                 const Thresholds& thresholds);

  // Whether a record other than `except` holds the ID. Throws
  // table::TableError when the table cannot be read (locked or damaged).
  bool idTaken(const std::string& id, std::optional<std::uint32_t> except = std::nullopt) const;
  // CHECKID of the first PROFF.DBF row with the title's code, as a number.
  int checkType(const std::string& nproffcode) const;

  // The entry's save: appends a new record with '.' in the graduation dates.
  EntrySaveOutcome append(const EntrySaveInput& in, int currentYear) const;
  // The modification's save: rewrites record `recno` with '/' in the
  // graduation dates; the duplicate search runs only for an ID other than
  // `loadedId` (a record that shared its ID with another before IDs were
  // unique can be saved unchanged) and leaves that record out. The
  // record is read again first and written only while it is live, still
  // holds `loadedId` and is still unnumbered.
  EntrySaveOutcome rewrite(std::uint32_t recno, const std::string& loadedId,
                           const EntrySaveInput& in, int currentYear) const;

  static constexpr const char* kStaleRecord =
      "该申报人员已被删除、编码或改变，本次修改未存盘，请重新选择！";

  // How long a save waits for the installation's lock.
  void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

 private:
  // The checks and the write; `recno` is the record the modification
  // rewrites (opened on `loadedId`), nullopt for the entry's append.
  EntrySaveOutcome save(const EntrySaveInput& in, int currentYear,
                        std::optional<std::uint32_t> recno, const std::string& loadedId) const;
  // `except`: the record rewritten, never a duplicate of itself; `searched`
  // false skips the duplicate search (the ID is the one loaded).
  EntrySaveOutcome check(const table::Table& perbase, const EntrySaveInput& in, int currentYear,
                         std::optional<std::uint32_t> except, bool searched) const;
  std::filesystem::path perbase() const;

  const platform::Places& places_;
  const data::LoginState& state_;
  const Thresholds& thresholds_;
  std::chrono::milliseconds lockTimeout_;
};

}  // namespace lanshan::applicants

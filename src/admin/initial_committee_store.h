#pragma once
// The rules of the initial evaluation committees over FIRSTGRP.DBF and
// POINTER.DBF: which sub-committees may be chosen, the duplicate tests,
// and saving, modifying and deleting a committee with its counter.
//
// Committee codes are "4" and the typed digits and are compared exactly. A
// committee's counter restarts at 0 only while none of its applicants is
// numbered; otherwise it keeps the highest bag number already issued, so no
// bag number is issued twice. A junior sub-committee belongs to at most one
// committee.
//
// Add, modify and delete run their tests and their writes under the
// installation's lock, so two windows or two copies of the program can
// never both pass a test; modify and delete work on the committee as it is
// then, and refuse when it is no longer there. FIRSTGRP.DBF and POINTER.DBF
// change together or not at all: both are written whole beside their files
// and put in place together (data::TableReplacement). Every table a change
// writes is opened before any of them is written; when one cannot be opened
// nothing changes.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "admin/initial_committee_mover.h"
#include "data/draft_fields.h"
#include "data/installation_lock.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::admin {

// One committee as FIRSTCHOI lists it and FIRSTMOD receives it.
struct InitialCommittee {
  std::string code;
  std::string name;
  friend bool operator==(const InitialCommittee&, const InitialCommittee&) = default;
};

// What the operator typed: the two digits after the fixed "4", the name,
// and the codes of the chosen sub-committees in list order.
struct CommitteeDraft {
  std::string digits;
  std::string name;
  std::vector<std::string> members;

  // The typed fields by the names of their editors: "CODE" (the two digits
  // after the "4") and "NAME"; the members are the lists' to give.
  static const data::DraftFields<CommitteeDraft>& fields();
};

struct CommitteeOutcome {
  enum class Kind { Done, Refused, Gone, Failed };
  Kind kind = Kind::Done;
  // Refused: the collected lines, each followed by a line feed. Gone: the
  // committee to modify or delete is no longer in the tables. Failed: the
  // sentence that says which table could not be opened or written, or what
  // holds the installation's lock.
  std::string message;
  bool done() const { return kind == Kind::Done; }
};

class InitialCommitteeStore {
 public:
  struct Paths {
    std::filesystem::path specgrp;
    std::filesystem::path firstgrp;
    std::filesystem::path pointer;
    std::filesystem::path perbase;
    std::filesystem::path lock;  // the installation's lock file
  };
  static Paths pathsFor(const platform::Places& places, const data::FolderSettings& folders);

  explicit InitialCommitteeStore(Paths paths) : paths_(std::move(paths)) {}

  // "4" followed by the typed digits, trimmed.
  static std::string codeOf(std::string_view digits);

  // The lists "可选的小类评委会": junior sub-committees (code beginning "3")
  // in SPECGRP.DBF order that belong to no committee; when adding, "360",
  // "362" and "363" are not offered.
  std::vector<SubCommitteeRow> candidatesForAdd() const;
  std::vector<SubCommitteeRow> candidatesForModify() const;
  // The committee's sub-committees in FIRSTGRP.DBF order, each named from
  // SPECGRP.DBF by exact code (empty when not found).
  std::vector<SubCommitteeRow> membersOf(const InitialCommittee& committee) const;
  // One entry per run of consecutive FIRSTGRP.DBF rows with the same code,
  // named by the run's first row; in code order when FIRSTGRP.CDX exists.
  std::vector<InitialCommittee> committees() const;
  std::uint32_t firstgrpCount() const;

  CommitteeOutcome add(const CommitteeDraft& draft) const;
  // `old` is the committee as the form was opened on it.
  CommitteeOutcome modify(const InitialCommittee& old, const CommitteeDraft& draft) const;
  CommitteeOutcome remove(const InitialCommittee& committee) const;

  // How long a change waits for the installation's lock.
  void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

  // The highest bag number issued in PERBASE.DBF to an applicant whose
  // number carries `code` as its committee part; 0 when none is numbered.
  static int highestIssued(const table::Table& perbase, std::string_view code);
  // The counter a modification saves under `code`: 0 when no applicant is
  // numbered under it; else the highest bag number issued, which for an
  // unchanged code is also never below the committee's counter.
  static int counterAfterModify(const table::Table& pointer, const table::Table& perbase,
                                const InitialCommittee& old, std::string_view code);

 private:
  std::string refusals(const table::Table& firstgrp, const table::Table& pointer,
                       const CommitteeDraft& draft, const InitialCommittee* old) const;

  Paths paths_;
  std::chrono::milliseconds lockTimeout_ = data::InstallationLock::kDefaultTimeout;
};

}  // namespace lanshan::admin

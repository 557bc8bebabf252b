#pragma once
// "接收": the shown record appended to the installation's PERBASE.DBF with
// the receipt fields, numbered on receipt when it belongs to one of the
// installation's initial committees and comes from a department. The
// duplicate-ID test, the counter's advance and the append run under the
// installation's lock, so two operators receiving at once can give neither
// one ID twice nor one bag number twice; they run in PERBASE.DBF's append
// turn as well, so that no one else appends between the test and the
// append. Nothing is written unless every step before it passed. A store
// keeps the lock file open across its receipts (each still takes the lock
// and lets it go).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/applicant_draft.h"
#include "data/installation_lock.h"
#include "data/login_state.h"
#include "exchange/held_ids.h"
#include "platform/places.h"
#include "table/table.h"
#include "text/dates.h"

namespace lanshan::exchange {

inline constexpr const char* kDuplicateIdMessage = "系统发现该身份证号已存在，系统拒绝接收！";
inline constexpr const char* kDuplicateIdTitle = "系统提示";

struct ReceiptMoment {
  text::Date date;
  std::string time;  // hh:mm:ss of the 24-hour clock
  static ReceiptMoment now();
};

struct ReceiptOutcome {
  enum class Kind {
    Received,
    DuplicateId,  // a live applicant holds the ID: nothing written
    BagNumberFull,  // the committee's counter is at 9999: nothing written
    Failed,         // a table or the lock: `failure` says what, nothing written
    NotEligible,    // the audit's verdict refuses the record: nothing written
  };
  Kind kind = Kind::Received;
  std::string code;            // Received: the applicant number, empty when not numbered
  bool counterMissing = false;  // Received unnumbered: an own committee without its counter
  std::uint32_t recno = 0;     // Received: the record appended
  std::string failure;

  static constexpr const char* kFullMessage =
      "该初评会的材料袋号已编至9999，不能再编号，该申报人员未接收！";
  static constexpr const char* kCounterMissingMessage =
      "本系统初评会的袋号计数表POINTER.DBF中没有该初评会，该申报人员已接收但未编号！";
};

class ReceiptStore {
 public:
  ReceiptStore(const platform::Places& places, const data::LoginState& state);

  // `shown`: the record as the audit shows it (it passed the checks);
  // `sender`: "NONE" or the sending department's code. One store serves
  // the receipts of one audit: the IDs held are read once for them all.
  ReceiptOutcome receive(const data::ApplicantDraft& shown, const std::string& sender,
                         const ReceiptMoment& moment);

  void setLockTimeout(std::chrono::milliseconds timeout) { lockTimeout_ = timeout; }

  // An audit's store: PERBASE.DBF, opened (shared) by the first receipt,
  // stays open for the next ones until release(); a file put in its place
  // meanwhile is opened afresh. Otherwise each receipt opens it itself.
  void keepPerbaseOpen() { keepOpen_ = true; }
  void release() {
    perbase_.reset();
    draftPlaces_.reset();
    lockFile_.reset();
  }

 private:
  const platform::Places& places_;
  const data::LoginState& state_;
  std::chrono::milliseconds lockTimeout_;
  HeldIds held_;
  std::optional<data::InstallationLockFile> lockFile_;
  std::optional<std::filesystem::path> perbasePath_;
  bool keepOpen_ = false;
  std::optional<table::Table> perbase_;  // keepOpen_: open since the first receipt
  std::optional<table::FileStamp> opened_;  // the file perbase_ has open
  // The entry set's fields in perbase_'s layout, found at its first receipt.
  std::optional<data::ApplicantDraft::Places> draftPlaces_;

  table::Table& openPerbase(std::optional<table::Table>& own,
                            std::optional<table::FileStamp>& now);
};

}  // namespace lanshan::exchange

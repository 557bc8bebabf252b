#pragma once
// The receipt audit of one received applicant file, without its window:
// the opening (thresholds, the first activation that reduces and packs the
// file), the record shown with its checks and its verdict, "接收" and
// "拒绝" with the step to the next record, and the end with the receipt
// list. PCHECK shows what it returns; tests drive it alone. The received
// file is read once, at the opening; PERBASE.DBF stays open (shared) from
// the first "接收" until the last record is done or the audit goes, as an
// open form keeps its table open, so an exclusive open of it elsewhere is
// refused meanwhile (each "接收" still takes the installation's lock alone).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "applicants/applicant_texts.h"
#include "applicants/eligibility_thresholds.h"
#include "data/applicant_draft.h"
#include "data/login_state.h"
#include "data/photo_library.h"
#include "exchange/audit_code_tables.h"
#include "exchange/receipt_list.h"
#include "exchange/receipt_store.h"
#include "exchange/received_file.h"
#include "platform/places.h"

namespace lanshan::exchange {

inline constexpr const char* kEligibleVerdict = "通　过";
inline constexpr const char* kNotEligibleVerdict = "未通过";
inline constexpr const char* kNotEligibleRefusal = "申报人员不满足申报条件，系统拒绝接收！";

// The record on the screen, as the audit judged it.
struct AuditedRecord {
  data::ApplicantDraft draft;
  applicants::ApplicantShown shown;
  std::optional<std::filesystem::path> photo;  // when the photo file exists
  std::vector<std::string> lines;  // the failed checks, in order
  bool malformed = false;  // lines say which values cannot be received
  bool eligible = false;
};

struct AuditOpening {
  enum class Kind { Ready, Empty, Failed };
  Kind kind = Kind::Ready;
  std::string message;  // Failed: what the operator is told
};

class ReceiptAudit {
 public:
  ReceiptAudit(const platform::Places& places, data::LoginState& state, std::string sender,
               std::filesystem::path perbName);
  // Stays where it is made: its look-ups of names refer to its own tables.
  ReceiptAudit(const ReceiptAudit&) = delete;
  ReceiptAudit& operator=(const ReceiptAudit&) = delete;

  // The opening and the first activation; Ready leaves record 1 to show.
  AuditOpening open();

  // Reads, shows and judges the current record; a record whose values
  // cannot be received is shown with what is wrong with them and is not
  // eligible. Throws ReceivedFileFault or table::TableError when it cannot
  // be read at all (the operator is told and the audit ends).
  const AuditedRecord& show();
  const AuditedRecord* shownRecord() const { return shown_ ? &*shown_ : nullptr; }

  std::uint32_t current() const { return k_; }
  std::uint32_t total() const { return n_; }
  int received() const { return received_; }
  bool finished() const { return k_ > n_; }
  const std::string& sender() const { return sender_; }

  // "接收" of the shown record; on Received the audit steps to the next.
  ReceiptOutcome accept(const ReceiptMoment& moment);
  // "拒绝": nothing is written; the audit steps to the next record.
  void refuse();

  // The end after the last record: the list is filled when someone was
  // received in this run (nullopt otherwise).
  std::optional<ReceiptListFill> fillList() const;

  // The end message: "数据汇总完毕！", two line feeds, "本次接收总人数：" and the count.
  std::string endMessage() const;

  // Tests: the current year of the checks and the rule.
  void setCurrentYear(int year) { currentYear_ = year; }
  ReceiptStore& store() { return store_; }

 private:
  void step();
  void takeBackDraft();

  const platform::Places& places_;
  data::LoginState& state_;
  std::string sender_;
  ReceivedFile file_;
  ReceiptStore store_;
  applicants::Thresholds thresholds_;
  std::uint32_t k_ = 1;
  std::uint32_t n_ = 0;
  int received_ = 0;
  bool firstJudged_ = false;  // the first activation's record has been judged
  int currentYear_ = 0;
  std::optional<AuditedRecord> shown_;
  std::uint32_t lentTo_ = 0;  // the record whose draft shown_ holds; 0 for none
  AuditCodeTables codes_;
  std::optional<applicants::CodeNameLookup> names_;  // codes_'s, made at the first display
  std::optional<data::PhotoLibrary> photos_;  // listed when the first record is shown
  std::vector<ReceivedFile::Read> records_;  // read at the opening
};

}  // namespace lanshan::exchange

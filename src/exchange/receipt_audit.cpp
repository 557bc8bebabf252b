#include "exchange/receipt_audit.h"

#include "applicants/eligibility_loader.h"
#include "data/table_catalogue.h"
#include "exchange/receipt_checks.h"
#include "exchange/received_file_fault.h"
#include "exchange/receiving_rule.h"
#include "table/table.h"
#include "text/dates.h"

namespace lanshan::exchange {
namespace {

std::string cannotPrepare(const std::filesystem::path& file, const table::TableError& e) {
  return "接收的数据文件“" + file.filename().string() +
         "”不能独占打开或整理（可能正被他人使用，或位于只读的介质上），本次审核不能进行！\n" +
         e.what();
}

}  // namespace

ReceiptAudit::ReceiptAudit(const platform::Places& places, data::LoginState& state,
                           std::string sender, std::filesystem::path perbName)
    : places_(places),
      state_(state),
      sender_(std::move(sender)),
      file_(std::move(perbName)),
      store_(places, state),
      currentYear_(text::today().year),
      codes_(places, state.folders) {
  store_.keepPerbaseOpen();
}

AuditOpening ReceiptAudit::open() {
  AuditOpening out;
  // The audit opens every table itself; what the dispatcher left open is
  // closed (its handle on the received file would bar the exclusive open).
  state_.areas.closeAll();
  try {
    const auto check =
        data::TableCatalogue::open(places_, state_.folders, data::TableCatalogue::kCheck);
    thresholds_ = applicants::loadThresholds(check, applicants::kReceiptThresholdRecords);
  } catch (const table::TableError& e) {
    out.kind = AuditOpening::Kind::Failed;
    out.message = e.what();
    return out;
  }
  try {
    n_ = file_.prepare(ReceivedFile::reducedAt(state_.mycompcode, file_.path()));
  } catch (const ReceivedFileFault& e) {
    out.kind = AuditOpening::Kind::Failed;
    out.message = e.what();
    return out;
  } catch (const table::TableError& e) {
    out.kind = AuditOpening::Kind::Failed;
    const bool cannotWrite =
        e.kind() == table::ErrorKind::Locked || e.kind() == table::ErrorKind::Io;
    out.message = cannotWrite ? cannotPrepare(file_.path(), e) : e.what();
    return out;
  }
  // Read once: each record is shown from here, and none is read again.
  try {
    records_ = file_.readAll(n_);
  } catch (const table::TableError& e) {
    out.kind = AuditOpening::Kind::Failed;
    out.message = e.what();
    return out;
  }
  if (n_ == 0) out.kind = AuditOpening::Kind::Empty;
  return out;
}

// The record's draft moves to the display and back again when the record
// is shown once more: it is never copied.
void ReceiptAudit::takeBackDraft() {
  if (shown_ && lentTo_ >= 1 && lentTo_ <= records_.size() && records_[lentTo_ - 1].record)
    records_[lentTo_ - 1].record->draft = std::move(shown_->draft);
  lentTo_ = 0;
  shown_.reset();
}

const AuditedRecord& ReceiptAudit::show() {
  takeBackDraft();
  if (k_ < 1 || k_ > records_.size()) throw ReceivedFileFault(file_.changed());
  ReceivedFile::Read& read = records_[k_ - 1];
  if (read.error) std::rethrow_exception(read.error);
  if (!read.record) throw ReceivedFileFault(file_.changed());
  ReceivedRecord& received = *read.record;
  // Judged in place; nothing is shown when the judging fails.
  AuditedRecord& a = shown_.emplace();
  a.draft = std::move(received.draft);
  lentTo_ = k_;
  try {
    state_.dspec_1 = a.draft.dspec_1;
    if (!names_) names_ = codes_.names();
    a.shown =
        applicants::ApplicantTexts::of(a.draft, *names_, applicants::ShowVariant::receiptAudit());
    if (!photos_) photos_.emplace(places_, state_.folders);
    const data::Photo photo = photos_->find(a.draft.id, a.draft.name);
    if (photo.exists && photo.path) a.photo = photo.path;
    // A record whose values cannot be received shows what is wrong with
    // them and can only be refused.
    a.malformed = !received.faults.empty();
    a.lines = a.malformed
                  ? received.faults
                  : ReceiptChecks::lines(a.draft, a.shown, {state_.mycompcode, currentYear_});
    if (a.lines.empty()) {
      a.eligible = ReceivingRule::eligible(a.draft, codes_.checkType(a.draft.nproffcode),
                                           state_.mycompcode, currentYear_, thresholds_,
                                           !firstJudged_);
    }
  } catch (...) {
    takeBackDraft();
    throw;
  }
  firstJudged_ = true;
  return a;
}

ReceiptOutcome ReceiptAudit::accept(const ReceiptMoment& moment) {
  if (!shown_ || !shown_->eligible) {
    ReceiptOutcome refused;
    refused.kind = ReceiptOutcome::Kind::NotEligible;
    return refused;
  }
  ReceiptOutcome out = store_.receive(shown_->draft, sender_, moment);
  if (out.kind == ReceiptOutcome::Kind::Received) {
    ++received_;
    step();
  }
  return out;
}

void ReceiptAudit::refuse() { step(); }

void ReceiptAudit::step() {
  ++k_;
  lentTo_ = 0;  // the record is done with: its draft goes with the display
  shown_.reset();
  if (finished()) {
    store_.release();
    records_.clear();
  }
}

std::optional<ReceiptListFill> ReceiptAudit::fillList() const {
  if (received_ <= 0) return std::nullopt;
  return ReceiptList(places_, state_).fill();
}

std::string ReceiptAudit::endMessage() const {
  return "数据汇总完毕！\n\n本次接收总人数：" + std::to_string(received_);
}

}  // namespace lanshan::exchange

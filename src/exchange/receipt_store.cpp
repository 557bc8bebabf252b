#include "exchange/receipt_store.h"

#include <ctime>
#include <optional>

#include "data/installation_lock.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "exchange/receipt_numbering.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

std::string part(const std::string& s, std::size_t from, std::size_t n) {
  return s.size() > from ? s.substr(from, n) : std::string();
}

// The birth date as the audit shows it, in three boxes joined with ".".
std::string shownBirthDate(const std::string& stored) {
  return part(stored, 0, 4) + "." + part(stored, 5, 2) + "." + part(stored, 8, 2);
}

}  // namespace

ReceiptMoment ReceiptMoment::now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char hms[16];
  std::strftime(hms, sizeof hms, "%H:%M:%S", &local);
  return {text::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, hms};
}

ReceiptStore::ReceiptStore(const platform::Places& places, const data::LoginState& state)
    : places_(places), state_(state), lockTimeout_(data::InstallationLock::kDefaultTimeout) {}

// Under the installation's lock: a table kept open is used while its name
// still leads to it. `now` is the file as it is now (the name's stamp is the
// open file's when it leads to it).
table::Table& ReceiptStore::openPerbase(std::optional<table::Table>& own,
                                        std::optional<table::FileStamp>& now) {
  if (!keepOpen_) {
    own.emplace(data::TableCatalogue::openFile(*perbasePath_));
    now = own->stamp();
    return *own;
  }
  if (perbase_) {
    now = table::FileStamp::at(perbase_->path());
    if (!now || !opened_ || !now->sameFile(*opened_)) perbase_.reset();
  }
  if (!perbase_) {
    draftPlaces_.reset();
    perbase_.emplace(data::TableCatalogue::openFile(*perbasePath_));
    opened_ = now = perbase_->stamp();
  }
  return *perbase_;
}

ReceiptOutcome ReceiptStore::receive(const data::ApplicantDraft& shown, const std::string& sender,
                                     const ReceiptMoment& moment) {
  ReceiptOutcome out;
  try {
    // Found once for the store's receipts; the lock file stays open for them.
    if (!lockFile_) lockFile_.emplace(data::InstallationLock::fileFor(places_, state_.folders));
    if (!perbasePath_)
      perbasePath_ =
          data::TableCatalogue::path(places_, state_.folders, data::TableCatalogue::kPerbase);
    const data::InstallationLock lock(*lockFile_, "接收申报人员数据", lockTimeout_);
    std::optional<table::Table> own;
    std::optional<table::FileStamp> now;
    table::Table& perbase = openPerbase(own, now);
    // No one appends between the test and the append.
    const table::Table::AppendTurn turn(perbase);
    if (held_.taken(perbase, shown.id, now)) {
      out.kind = ReceiptOutcome::Kind::DuplicateId;
      return out;
    }

    ReceiptNumbering numbered(places_, state_.folders, shown.specgrpcode, sender);
    const Numbering& numbering = numbered.numbering();
    if (numbering.kind == Numbering::Kind::Full) {
      out.kind = ReceiptOutcome::Kind::BagNumberFull;
      return out;
    }

    auto record = perbase.blank();
    data::ApplicantDraft received = shown;
    received.birthdate = shownBirthDate(shown.birthdate);
    if (!keepOpen_) {
      received.writeTo(record, '.');
    } else {
      if (!draftPlaces_) draftPlaces_ = data::ApplicantDraft::Places::of(record);
      received.writeTo(record, '.', *draftPlaces_);
    }
    record.setText("USERID", text::trim(state_.usercode));
    record.setDate("RCVDATE", moment.date);
    record.setText("RCVTIME", moment.time);
    record.setLogical("PRINTID", false);
    record.setText("SUBCOMP", ReceiptNumbering::senderPart(sender));
    record.setText("CODE", numbering.code);

    out.recno = numbered.append([&] { return perbase.append(record); });
    held_.appended(perbase, out.recno, record.text("ID"));
    out.code = numbering.code;
    out.counterMissing = numbering.kind == Numbering::Kind::NoCounter;
    return out;
  } catch (const table::TableError& e) {
    held_ = HeldIds();  // what was written is not known: read again next time
    perbase_.reset();
    draftPlaces_.reset();
    out = {};
    out.kind = ReceiptOutcome::Kind::Failed;
    out.failure = e.what();
  } catch (const data::InstallationBusy& e) {
    out = {};
    out.kind = ReceiptOutcome::Kind::Failed;
    out.failure = e.what();
  }
  return out;
}

}  // namespace lanshan::exchange

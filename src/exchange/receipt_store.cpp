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

ReceiptOutcome ReceiptStore::receive(const data::ApplicantDraft& shown, const std::string& sender,
                                     const ReceiptMoment& moment) const {
  ReceiptOutcome out;
  try {
    const data::InstallationLock lock(data::InstallationLock::fileFor(places_, state_.folders),
                                      "接收申报人员数据", lockTimeout_);
    auto perbase =
        data::TableCatalogue::open(places_, state_.folders, data::TableCatalogue::kPerbase);
    if (data::Perbase::idTaken(perbase, shown.id)) {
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
    received.writeTo(record, '.');
    record.setText("USERID", text::trim(state_.usercode));
    record.setDate("RCVDATE", moment.date);
    record.setText("RCVTIME", moment.time);
    record.setLogical("PRINTID", false);
    record.setText("SUBCOMP", ReceiptNumbering::senderPart(sender));
    record.setText("CODE", numbering.code);

    out.recno = numbered.append([&] { return perbase.append(record); });
    out.code = numbering.code;
    out.counterMissing = numbering.kind == Numbering::Kind::NoCounter;
    return out;
  } catch (const table::TableError& e) {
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

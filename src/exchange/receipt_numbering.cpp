/*
 * Decides the number of a received record and advances the committee's counter along with the
 * append. The constructor reads the tables and decide() works out the result from plain values,
 * without touching a table. append() later writes back the counter row read by the constructor, so
 * nothing else may change that row in between, or the change would be overwritten.
 */
#include "exchange/receipt_numbering.h"

#include <cmath>
#include <cstdio>

#include "data/initial_committee_tables.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::exchange {

ReceiptNumbering::ReceiptNumbering(const platform::Places& places,
                                   const data::FolderSettings& folders, std::string_view committee,
                                   std::string_view sender) {
  // For other committees the default numbering stands, and no table is opened.
  if (!initialCommittee(committee)) return;
  const auto firstgrp =
      data::TableCatalogue::open(places, folders, data::TableCatalogue::kFirstgrp);
  const bool own = firstgrp
                       .locate([&](const table::Record& r) {
                         return text::sameIdentity(r.text("CODE"), committee);
                       })
                       .has_value();
  std::optional<int> counter;
  if (own && text::trim(sender) != kSenderNone) {
    pointer_ = data::TableCatalogue::open(places, folders, data::TableCatalogue::kPointer);
    if (const auto row = data::InitialCommitteeTables::pointerRow(*pointer_, committee)) {
      counterRow_ = pointer_->read(*row);
      counter = counterOf(*counterRow_);
    }
  }
  numbering_ = decide(committee, own, sender, counter);
}

std::uint32_t ReceiptNumbering::append(const std::function<std::uint32_t()>& append) {
  // Numbered is reached only with a counter read from the table, so pointer_ and counterRow_ are
  // both set past this line.
  if (numbering_.kind != Numbering::Kind::Numbered) return append();
  const int before = static_cast<int>(counterRow_->number("POINTER"));
  // The counter is written before the record: if this write throws, nothing is appended. If the
  // append throws a TableError, the old value is put back and the error passed on, so the number
  // can be given again.
  counterRow_->setNumber("POINTER", numbering_.counter);
  pointer_->write(*counterRow_);
  try {
    return append();
  } catch (const table::TableError&) {
    counterRow_->setNumber("POINTER", before);
    pointer_->write(*counterRow_);
    throw;
  }
}

std::optional<int> ReceiptNumbering::counterOf(const table::Record& row) {
  const double v = row.number("POINTER");
  // Negative, fractional or non-finite values give no counter, which decide() reports as
  // NoCounter.
  if (!std::isfinite(v) || v < 0 || v != std::floor(v)) return std::nullopt;
  // A value above the limit is cut to it before the conversion, so the int cannot overflow and
  // decide() answers Full.
  return v > kLargestBagNumber ? kLargestBagNumber : static_cast<int>(v);
}

bool ReceiptNumbering::initialCommittee(std::string_view committee) {
  return text::prefixEquals(text::trim(committee), "4");
}

std::string ReceiptNumbering::senderPart(std::string_view sender) {
  // Takes characters 4 to 6, padded with spaces to 3 places; a sender of 3 characters or fewer
  // gives three spaces.
  const std::string s = text::trim(sender);
  std::string part = s.size() > 3 ? s.substr(3, 3) : std::string();
  part.resize(3, ' ');
  return part;
}

Numbering ReceiptNumbering::decide(std::string_view committee, bool inFirstgrp,
                                   std::string_view sender, std::optional<int> counter) {
  Numbering n;
  const std::string from = text::trim(sender);
  if (!initialCommittee(committee) || !inFirstgrp || from == kSenderNone || from.empty()) return n;
  if (!counter || *counter < 0) {  // a counter that cannot be advanced
    n.kind = Numbering::Kind::NoCounter;
    return n;
  }
  const int next = *counter + 1;
  // The largest number itself is still given; only a counter already standing at it is full.
  if (next > kLargestBagNumber) {
    n.kind = Numbering::Kind::Full;
    return n;
  }
  char bag[8];
  std::snprintf(bag, sizeof bag, "%04d", next);
  // The committee part keeps its 3 places, so the bag number stays at 7-10.
  std::string part = text::trim(committee);
  part.resize(3, ' ');
  n.kind = Numbering::Kind::Numbered;
  n.counter = next;
  // Sender "420007", committee "412" and counter 41 give "007", "412" and "0042", so the code is
  // "0074120042" and the counter to store is 42.
  n.code = senderPart(from) + part + bag;
  return n;
}

}  // namespace lanshan::exchange

#include "exchange/receipt_numbering.h"

#include <cstdio>

#include "text/strings.h"

namespace lanshan::exchange {

bool ReceiptNumbering::initialCommittee(std::string_view committee) {
  return text::prefixEquals(text::trim(committee), "4");
}

std::string ReceiptNumbering::senderPart(std::string_view sender) {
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
  n.code = senderPart(from) + part + bag;
  return n;
}

}  // namespace lanshan::exchange

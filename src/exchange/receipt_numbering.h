#pragma once
// Numbering on receipt: which received applicants get an applicant number
// and which, and the committee's counter that gives it. Only a committee
// code beginning with "4" that is one of the installation's own initial
// committees (FIRSTGRP.DBF), received from a department, is numbered: the
// department's own 3 digits, the committee code and the committee's next
// bag number in 4 digits, from its row of POINTER.DBF. Codes compare
// exactly.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::exchange {

inline constexpr const char* kSenderNone = "NONE";

struct Numbering {
  enum class Kind {
    None,        // not numbered
    Numbered,    // `code` with the bag number `counter`
    NoCounter,   // an own initial committee without a usable POINTER.DBF row: not numbered
    Full,        // the next bag number would pass 9999: not received at all
  };
  Kind kind = Kind::None;
  int counter = 0;   // Numbered: the committee's counter after this receipt
  std::string code;  // Numbered: the applicant number
};

class ReceiptNumbering {
 public:
  static constexpr int kLargestBagNumber = 9999;

  // The numbering of one receipt, from the installation's FIRSTGRP.DBF and
  // the committee's POINTER.DBF row (read only when they decide it). Throws
  // table::TableError.
  ReceiptNumbering(const platform::Places& places, const data::FolderSettings& folders,
                   std::string_view committee, std::string_view sender);
  const Numbering& numbering() const { return numbering_; }
  // Runs `append` (the record's append); a Numbered receipt advances the
  // counter first and puts it back when the append throws, so a failed
  // append never gives one bag number twice.
  std::uint32_t append(const std::function<std::uint32_t()>& append);

  // `inFirstgrp`: the committee is an initial committee of FIRSTGRP.DBF;
  // `counter`: its POINTER.DBF counter, nullopt when it has no row.
  static Numbering decide(std::string_view committee, bool inFirstgrp, std::string_view sender,
                          std::optional<int> counter);
  // Whether a committee code is numbered at all (begins with "4").
  static bool initialCommittee(std::string_view committee);
  // Characters 4-6 of the sender code, blank-filled to 3: "E  " for "NONE".
  static std::string senderPart(std::string_view sender);
  // A counter as a whole number; nullopt when the row holds none that a bag
  // number can follow (a fraction, a negative number).
  static std::optional<int> counterOf(const table::Record& pointerRow);

 private:
  Numbering numbering_;
  std::optional<table::Table> pointer_;
  std::optional<table::Record> counterRow_;
};

}  // namespace lanshan::exchange

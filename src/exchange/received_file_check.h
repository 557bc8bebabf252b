#pragma once
// A received applicant file comes from another office and is checked before
// anything reads it as applicants: it must hold every field of the 35-field
// set with a type that carries it (text as C or memo, numbers as N, F, I or
// B, ticks as L), and each value must be stored in PERBASE.DBF exactly as
// received: a text no wider than the field, a number whole, not negative
// and within the field's digits. Other fields are not read.
#include <optional>
#include <string>

#include "table/table.h"

namespace lanshan::exchange {

class ReceivedFileCheck {
 public:
  // What is wrong with the file's structure or with any of its live
  // records; nullopt when it can be received. A record that cannot be read
  // at all (bytes that are not GBK, a memo pointer leading nowhere) throws
  // the engine's TableError, which names the file.
  static std::optional<std::string> fault(const table::Table& file);
  static std::optional<std::string> structureFault(const table::Table& file);
  static std::optional<std::string> recordFault(const table::Record& record,
                                                const std::string& fileName);
};

}  // namespace lanshan::exchange

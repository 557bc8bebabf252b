#pragma once
// A received applicant file comes from another office and is checked before
// anything reads it as applicants: it must hold every field of the 35-field
// set with a type that carries it (text as C or memo, numbers as N, F, I or
// B, ticks as L), none narrower than ours (a narrower field may have cut
// its values). Each value of a record must be stored in PERBASE.DBF exactly
// as received: a text that is GBK, holds no control character and is no
// wider than the field, a number that is one, whole, not negative and
// within the field's digits, a tick that is true, false or unknown. Other
// fields are not read.
#include <optional>
#include <string>
#include <vector>

#include "table/table.h"

namespace lanshan::exchange {

struct ReceivedFieldFault {
  int index = -1;       // the field in the received record
  std::string message;  // names the file, the record and the field
};

class ReceivedFileCheck {
 public:
  // What is wrong with the file's structure; nullopt when its records can
  // be read.
  static std::optional<std::string> structureFault(const table::Table& file);
  // Every value of the record that cannot be received, in the order of the
  // 35-field set; empty when the record can be.
  static std::vector<ReceivedFieldFault> recordFaults(const table::Record& record,
                                                      const std::string& fileName);
  // The same for many records of one file: `positions` are the 35 fields'
  // indexes in it (-1 for one it lacks), from positions().
  static std::vector<ReceivedFieldFault> recordFaults(const table::Record& record,
                                                      const std::string& fileName,
                                                      const std::vector<int>& positions);
  static std::vector<int> positions(const table::Table& file);

  // The same checks for another table's received files: `fields` of the
  // table whose structure is `ours`.
  static std::optional<std::string> structureFault(const table::Table& file,
                                                   const std::vector<std::string>& fields,
                                                   const table::Structure& ours);
  static std::vector<ReceivedFieldFault> recordFaults(const table::Record& record,
                                                      const std::string& fileName,
                                                      const std::vector<std::string>& fields,
                                                      const table::Structure& ours);
  // What is wrong with one value for a field declared as `ours`: a phrase
  // that follows the field's name; nullopt when it can be stored as it is.
  static std::optional<std::string> valueFault(const table::Record& record, int index,
                                               const table::FieldSpec& ours);
};

}  // namespace lanshan::exchange

#pragma once
// The names of the files the receiving side looks for at a place, and the
// test of the unit level that chooses among them. The receiver has its own
// test: a unit is top-level when its code has 3 characters, or when its
// characters 4 to 6 are "000", whatever its length (so a 9-character code
// such as 810000123 is top-level here). The upload and the menu test the
// same code otherwise, on purpose.
//
// A code goes into a name only when it is digits (at least 3 of them);
// any other gives no name, so nothing taken from a table or a record can
// lead a file elsewhere.
#include <optional>
#include <string>
#include <string_view>

#include "data/table_catalogue.h"

namespace lanshan::data {

struct ReceiveFileNames {
  // What a basic unit writes, whatever its code.
  static constexpr const char* kBasicUnitFile = TableCatalogue::kBasicUnitFile;

  static bool isTopLevelReceiver(std::string_view unitCode);

  // "P", the trimmed department code and ".DBF" (a department of SUBCOMP.DBF).
  static std::optional<std::string> departmentFile(std::string_view departmentCode);
  // The unit's own upward file as the receiver names it: PERnnn.DBF at a
  // top-level receiver, else "P", the whole code and ".DBF".
  static std::optional<std::string> ownUpwardFile(std::string_view unitCode);

  // The city's returns and the export for the city, named by the first three
  // characters of the own unit code: PERnnn.DBF, TESTnnn.DBF, TPREnnn.DBF,
  // SPERBnnn.DBF.
  static std::optional<std::string> numbersReturn(std::string_view unitCode);
  static std::optional<std::string> testReturn(std::string_view unitCode);
  static std::optional<std::string> evaluationReturn(std::string_view unitCode);
  static std::optional<std::string> authorisedExport(std::string_view unitCode);
};

}  // namespace lanshan::data

#pragma once
// The names of the upward applicant files and of the photo folder that goes
// with them, built from the own unit code. The upload has its own test of
// the unit level: a unit is top-level when its code has 3 characters, or 6
// of which the 4th to 6th are "000"; a 9-character code is never top-level
// here, even with "000" in those places (the receiving dispatcher and the
// menu test the same code otherwise, on purpose). A code that goes into a
// name is 3, 6 or 9 digits; any other gives no name.
#include <optional>
#include <string>
#include <string_view>

#include "data/table_catalogue.h"

namespace lanshan::data {

// A moment of the system clock, as the photo folder's name writes it.
struct ClockReading {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;

  // The local time now.
  static ClockReading now();
};

struct UploadFileNames {
  // The file a basic unit writes, whatever its code.
  static constexpr const char* kBasicUnitFile = TableCatalogue::kBasicUnitFile;

  static bool isTopLevel(std::string_view unitCode);
  // Whether the code may go into a file name: 3, 6 or 9 digits (trimmed).
  static bool isUsable(std::string_view unitCode);

  // PERnnn.DBF (top-level, nnn the first three digits) or Pdddddd.DBF (the
  // whole code); nullopt for a code that is not usable.
  static std::optional<std::string> personFile(std::string_view unitCode);
  // COMPnnn.DBF or Cdddddd.DBF, by the same test.
  static std::optional<std::string> companionFile(std::string_view unitCode);
  // "nnn_" and the year, month and day (the month and day without a leading
  // zero), hours, minutes and seconds (two digits each), then "选照片".
  static std::optional<std::string> photoFolder(std::string_view unitCode,
                                                const ClockReading& now);
  // The files named by the first three characters of the unit code, which
  // must be digits: the filing's "EDATE", "FIRGP", "FPERB" and the members'
  // "EXP" followed by nnn and ".DBF"; nullopt otherwise.
  static std::optional<std::string> byFirstThree(std::string_view stem, std::string_view unitCode);
  // The members' upload file, by the first three characters.
  static std::optional<std::string> memberFile(std::string_view unitCode);
};

}  // namespace lanshan::data

#pragma once
// The certificates of the older unit-by-unit form for the applicants just
// numbered: PRZS.DBF (PRINT folder) filled with ready-to-print rows sorted
// on the printed number (unit code, document year, serial in four digits),
// the document reference of the fixed prefix word, the fixed issuer, and
// the evaluation date of the committee (for an intermediate applicant of a
// test-and-assessment committee the day of the test and assessment).
// Table failures throw table::TableError.
#include <cstdint>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "documents/przs1_numbering.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::documents {

struct Przs1Certificates {
  static constexpr const char* kIssuer = "青禾市人事局";
  static constexpr const char* kPrefixWord = "青职任";

  // The printed number: unit + positions 1-4 of the document number + the
  // serial in four digits.
  static std::string printedNumber(const std::string& unit, const std::string& fileno,
                                   const std::string& serial);
  // "青职任[" + year + "]" + positions 5-8 + "号".
  static std::string documentReference(const std::string& fileno);

  // Returns the rows written.
  static int fill(const platform::Places& places, const data::FolderSettings& folders,
                  const std::string& unit, Przs1Numbering::Level level,
                  const std::vector<std::uint32_t>& recnos, const text::Date& today);
};

}  // namespace lanshan::documents

#pragma once
// A document number of 8 characters: a four-digit year and a four-digit
// serial (right-aligned with blanks where the recognition road wrote it).
#include <string>
#include <string_view>

namespace lanshan::documents {

struct DocumentNumber {
  static std::string year(std::string_view fileno);
  static std::string serial(std::string_view fileno);         // the four digits as stored
  static std::string serialNumber(std::string_view fileno);   // without leading zeros
};

}  // namespace lanshan::documents

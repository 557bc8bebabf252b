#pragma once
// The three summary records of a report upward, one per funding kind in
// the order "1", "3", "2": the reporter's code, the date of the report,
// the sums of the head counts, of each TEL count and of each of the 14
// numbers of each series over the records of that kind; a blank unit type
// and CORRECT false. A kind without records gives zeros. A record of
// another funding kind is in no summary.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "poststructure/structure_record.h"

namespace lanshan::poststructure {

struct SummaryRecords {
  // The three records; or, when a sum would not fit its field, the message
  // that names the unit and the series (or the count) and stops the report.
  static std::variant<std::array<StructureRecord, 3>, std::string> make(
      const std::vector<StructureRecord>& records, const std::string& mycompcode,
      const std::string& mycompname, const text::Date& today,
      const std::vector<std::string>& seriesNames);
};

// The message when a sum does not fit: "<unit>" and what it sums.
std::string sumTooLarge(const std::string& unit, const std::string& what);

}  // namespace lanshan::poststructure

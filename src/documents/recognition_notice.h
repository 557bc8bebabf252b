#pragma once
// The text of a recognition notice (DGPRINT) for the recognised persons of
// one document number, taken in the order of their title and then their
// unit. Names are written trimmed, never spaced.
#include <string>
#include <string_view>
#include <vector>

#include "documents/exact_names.h"
#include "documents/recognised_notice_person.h"

namespace lanshan::documents {

struct RecognitionNotice {
  struct Head {
    std::string prefixWord;      // TITLE of the document parameters
    std::string fileno;          // the document number
    std::string levelName;       // DGLEVEL.DBF name of the lead person's level
    std::string departmentName;  // SUBCOMP.DBF name of the lead person's department
  };

  static std::string numberLine(std::string_view prefixWord, std::string_view fileno);
  // Year, month and day of an earlier date in Arabic digits whose month and
  // day together take an even number of bytes: 2003年5月3日, 2003年５月15日,
  // 2003年10月３日.
  static std::string arabicDate(std::string_view textDate);
  // True when the date has a year, a month and a day to write.
  static bool hasDate(std::string_view textDate);

  static std::vector<std::string> compose(const Head& head,
                                          const std::vector<RecognisedNoticePerson>& persons,
                                          const ExactNames& titles);
};

}  // namespace lanshan::documents

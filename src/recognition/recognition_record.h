#pragma once
// The record of a recognised person made from the form's draft: the
// fields PERB.DBF holds, as the save writes them. POSITION, the document
// fields and the memo are never touched (a modified record keeps them, a
// new one has them blank).
//
// CODE is the unit part, the class and the level. A new person's unit part
// is the first six characters of the own unit's code; a modified person
// keeps the stored one, so that correcting a person received from a
// department leaves that person with the department's documents.
//
// Months and days are stored with two digits ("03"), so that readers by
// position, the grouping by equal EDATE and a sort on the text agree.
#include <string>

#include "data/recognition_draft.h"

namespace lanshan::table {
class Record;
}

namespace lanshan::recognition {

struct RecognitionRecord {
  // `record`: blank for a new person, the stored one when `modifying`.
  // `unitPart`: six characters, blank-padded. Throws table::TableError for
  // text GBK cannot hold.
  static void compose(table::Record& record, const data::RecognitionDraft& d,
                      const std::string& unitPart, bool modifying);

  // A typed month or day with two digits: "3" and " 3" give "03"; blank
  // stays blank; two digits stay as typed.
  static std::string twoDigits(const std::string& typed);
  // Year, "/", month (and "/", day), the month and day with two digits.
  static std::string date(const std::string& year, const std::string& month,
                          const std::string& day);
  static std::string yearMonth(const std::string& year, const std::string& month);
};

}  // namespace lanshan::recognition

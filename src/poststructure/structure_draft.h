#pragma once
// What the entry form edits beside its grid: the date as three boxes, the
// unit type and funding kind, the head counts and the five TEL counts, as
// the texts its editors hold (names are the editors' objectNames), and its
// conversion to and from the record.
#include <string>

#include "data/draft_fields.h"
#include "poststructure/structure_record.h"

namespace lanshan::poststructure {

struct StructureDraft {
  std::string year, month, day;
  std::string compclass, fund;
  std::string pcount1, pcount2, pcount3;
  std::string tel1, tel2, tel3, tel4, tel5;

  static const data::DraftFields<StructureDraft>& fields();
  // Defaults of a new record: today's date (month and day with a blank
  // before a single digit), the given unit type, full funding, zeros.
  static StructureDraft fresh(const text::Date& today, const std::string& firstType);
  static StructureDraft of(const StructureRecord& r);
  // The date typed, when it is a real day.
  std::optional<text::Date> date() const;
  // Writes the draft's values into `r` (the date only when valid).
  void into(StructureRecord& r) const;
};

}  // namespace lanshan::poststructure

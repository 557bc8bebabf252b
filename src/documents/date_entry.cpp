/*
 * Converts a date into the texts of the three boxes and names the field behind each box.
 */
#include "documents/date_entry.h"

#include <cstdio>

namespace lanshan::documents {

DateEntry DateEntry::of(const text::Date& date) {
  char y[8], m[4], d[4];
  // The remainder keeps a positive year to four digits, so 12003 becomes "2003" and fits the
  // buffer.
  std::snprintf(y, sizeof y, "%04d", date.year % 10000);
  std::snprintf(m, sizeof m, "%02d", date.month % 100);
  std::snprintf(d, sizeof d, "%02d", date.day % 100);
  return {y, m, d};
}

const data::DraftFields<DateEntry>& DateEntry::fields() {
  using F = data::DraftFields<DateEntry>;
  // Being static, the list is built once and the returned reference stays valid.
  static const F f{F::text("DATE_YEAR", &DateEntry::year), F::text("DATE_MONTH", &DateEntry::month),
                   F::text("DATE_DAY", &DateEntry::day)};
  return f;
}

}  // namespace lanshan::documents

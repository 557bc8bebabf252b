/*
 * Turns three typed boxes into a date, strictly for evaluation and leniently for signing. Both go
 * through fromBoxes, so they agree on what a real day is and differ only in the range of years and
 * in how a failure is given back.
 */
#include "documents/document_dates.h"

#include <string>

#include "text/strings.h"

namespace lanshan::documents {
namespace {

// Blanks around the digits are allowed, but a sign or a point is not. No century is added: "03" is
// 3, which evaluation then refuses as a year before 2003.
std::optional<int> number(std::string_view box) {
  const std::string t = text::trim(box);
  if (t.empty() || t.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::optional<text::Date> DocumentDates::fromBoxes(std::string_view year, std::string_view month,
                                                   std::string_view day) {
  const auto y = number(year), m = number(month), d = number(day);
  if (!y || !m || !d) return std::nullopt;
  const text::Date date{*y, *m, *d};
  if (date.isBlank() || !date.isValid()) return std::nullopt;
  return date;
}

std::optional<text::Date> DocumentDates::evaluation(std::string_view year, std::string_view month,
                                                    std::string_view day,
                                                    const text::Date& today) {
  const auto date = fromBoxes(year, month, day);
  // Only the year is held against today, so a later day of the current year is accepted.
  if (!date || date->year < kFirstYear || date->year > today.year) return std::nullopt;
  return date;
}

text::Date DocumentDates::signing(std::string_view year, std::string_view month,
                                  std::string_view day) {
  // A failure becomes a blank date, so the caller has to test the result.
  return fromBoxes(year, month, day).value_or(text::Date{});
}

}  // namespace lanshan::documents

/*
 * Turns the texts of codes, dates and ID numbers into the whole numbers the eligibility rule
 * compares; text without leading digits becomes 0 and raises no error.
 */
#include "applicants/eligibility_input.h"

#include <limits>

#include "data/id_number.h"
#include "text/strings.h"

namespace lanshan::applicants {

int wholeNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  constexpr long long kLimit = std::numeric_limits<int>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping at every digit keeps the next multiplication from overflowing, however long the
    // digit string is.
    if (value > kLimit) value = kLimit;
  }
  return static_cast<int>(negative ? -value : value);
}

int graduationYear(std::string_view date) {
  return wholeNumber(date.substr(0, 4));
}

int birthYearFromId(std::string_view id) { return data::IdNumber::read(id).birthYear(); }

}  // namespace lanshan::applicants

/*
 * Checks the form of an identity number and derives sex and birth date from it, leaving the digit
 * positions to IdNumber.
 */
#include "data/applicant_id.h"

#include "data/id_number.h"

#include "text/strings.h"

namespace lanshan::data {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

bool ApplicantId::isWellFormed(std::string_view id) {
  if (id.size() == 15) return text::isAllDigits(id);
  if (id.size() != 18) return false;
  // The length is settled first, so the slice and id[17] stay in range. Only the form is judged,
  // neither the date nor the final character's value.
  if (!text::isAllDigits(id.substr(0, 17))) return false;
  return isDigit(id[17]) || isAsciiLetter(id[17]);
}

std::optional<bool> ApplicantId::male(std::string_view id) {
  const IdNumber n = IdNumber::read(id);
  if (!n.standardLength() || !n.sexDigit) return std::nullopt;
  // A 7 gives 7 % 2 == 1, male; an 8 gives false.
  return *n.sexDigit % 2 == 1;
}

std::optional<std::string> ApplicantId::birthDate(std::string_view id) {
  const IdNumber n = IdNumber::read(id);
  if (!n.standardLength()) return std::nullopt;
  return n.birthDate();
}

}  // namespace lanshan::data

#include "data/applicant_id.h"

#include "text/strings.h"

namespace lanshan::data {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

bool ApplicantId::isWellFormed(std::string_view id) {
  if (id.size() == 15) return text::isAllDigits(id);
  if (id.size() != 18) return false;
  if (!text::isAllDigits(id.substr(0, 17))) return false;
  return isDigit(id[17]) || isAsciiLetter(id[17]);
}

std::optional<bool> ApplicantId::male(std::string_view id) {
  std::size_t pos;
  if (id.size() == 15) pos = 14;
  else if (id.size() == 18) pos = 16;
  else return std::nullopt;
  if (!isDigit(id[pos])) return std::nullopt;
  return (id[pos] - '0') % 2 == 1;
}

std::optional<std::string> ApplicantId::birthDate(std::string_view id) {
  if (id.size() == 15)
    return "19" + std::string(id.substr(6, 2)) + "." + std::string(id.substr(8, 2)) + "." +
           std::string(id.substr(10, 2));
  if (id.size() == 18)
    return std::string(id.substr(6, 4)) + "." + std::string(id.substr(10, 2)) + "." +
           std::string(id.substr(12, 2));
  return std::nullopt;
}

}  // namespace lanshan::data

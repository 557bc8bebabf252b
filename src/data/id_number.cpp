#include "data/id_number.h"

#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// Bytes from..from+n-1 (1-based) of the GBK text, as the program's text.
std::string at(const std::string& gbk, std::size_t from, std::size_t n) {
  if (gbk.size() < from) return {};
  return text::fromGbk(gbk.substr(from - 1, n)).value_or(std::string());
}

}  // namespace

int IdNumber::birthYear() const {
  int value = 0;
  const std::string digits = text::trim(year);
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

IdNumber IdNumber::read(std::string_view typed) {
  IdNumber r;
  r.id = text::trim(typed);
  // A text GBK cannot hold is not an ID of any table: read as it stands.
  const std::string gbk = text::toGbk(r.id).value_or(r.id);
  r.bytes = gbk.size();
  const bool old = r.bytes == 15;
  if (r.bytes > 6) r.year = old ? "19" + at(gbk, 7, 2) : at(gbk, 7, 4);
  r.month = at(gbk, old ? 9 : 11, 2);
  r.day = at(gbk, old ? 11 : 13, 2);
  const std::string sex = at(gbk, old ? 15 : 17, 1);
  if (sex.size() == 1 && sex[0] >= '0' && sex[0] <= '9') r.sexDigit = sex[0] - '0';
  return r;
}

}  // namespace lanshan::data

#include "evaluation/member_id.h"

#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

// The ID's bytes as a table holds them.
std::string stored(std::string_view id) { return text::toGbk(id).value_or(std::string(id)); }

// Bytes from..to (1-based, inclusive), trimmed, as text again; a cut inside
// a two-byte character gives what decodes.
std::string part(const std::string& gbk, std::size_t from, std::size_t to) {
  if (gbk.size() < from) return {};
  const std::string bytes = gbk.substr(from - 1, to - from + 1);
  return text::trim(text::fromGbk(bytes).value_or(std::string()));
}

}  // namespace

bool MemberId::male(std::string_view id) {
  const std::string gbk = stored(id);
  if (gbk.size() < 17) return false;
  const char c = gbk[16];
  return c >= '0' && c <= '9' && (c - '0') % 2 == 1;
}

std::string MemberId::birthDate(std::string_view id) {
  const std::string gbk = stored(id);
  return part(gbk, 7, 10) + "." + part(gbk, 11, 12) + "." + part(gbk, 13, 14);
}

}  // namespace lanshan::evaluation

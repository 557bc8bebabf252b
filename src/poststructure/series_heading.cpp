#include "poststructure/series_heading.h"

#include "text/gbk.h"

namespace lanshan::poststructure {
namespace {

// Bytes [from, from + count) of the GBK text, as UTF-8; a character split
// at either end is left out.
std::string bytes(const std::string& gbk, std::size_t from, std::size_t count) {
  if (from >= gbk.size()) return {};
  const std::string part = gbk.substr(from, count);
  if (auto utf8 = text::fromGbk(part)) return *utf8;
  if (auto utf8 = text::fromGbk(text::cutGbkBytes(part, part.size() - 1))) return *utf8;
  return {};
}

}  // namespace

std::string SeriesHeading::text(const std::string& name) {
  const auto gbk = text::toGbk(name);
  if (!gbk || gbk->size() <= 8) return name;
  const std::string first = bytes(*gbk, 0, 6);
  if (gbk->size() == 10) return first + "\n" + bytes(*gbk, 6, 2) + "  " + bytes(*gbk, 8, 2);
  return first + "\n" + bytes(*gbk, 6, 6);
}

}  // namespace lanshan::poststructure

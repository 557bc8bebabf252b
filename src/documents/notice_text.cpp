/*
 * Measures and cuts UTF-8 text by the lead byte of its characters, without checking the bytes that
 * follow. The width, fitting and character functions share one length rule and so agree on where
 * characters begin.
 */
#include "documents/notice_text.h"

#include "text/strings.h"

namespace lanshan::documents {
namespace {

std::size_t charLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // A length of at least 1 keeps the loops over malformed text advancing.
  return 1;  // a stray continuation byte counts as a character of its own
}

}  // namespace

std::size_t NoticeText::width(std::string_view s) {
  std::size_t w = 0;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t len = charLength(static_cast<unsigned char>(s[at]));
    w += len == 1 ? 1 : 2;
    at += len;
  }
  return w;
}

std::size_t NoticeText::fit(std::string_view s, std::size_t maxBytes) {
  std::size_t w = 0, at = 0;
  while (at < s.size()) {
    const std::size_t len = charLength(static_cast<unsigned char>(s[at]));
    const std::size_t cw = len == 1 ? 1 : 2;
    // With 55 of 56 bytes taken, a Chinese character would make 57, so the piece ends at 55.
    if (w + cw > maxBytes) break;
    w += cw;
    at += len;
  }
  // A character cut short at the end of the text can carry the offset past it.
  return at > s.size() ? s.size() : at;
}

std::string_view NoticeText::charAt(std::string_view s, std::size_t at) {
  if (at >= s.size()) return {};
  const std::size_t len = charLength(static_cast<unsigned char>(s[at]));
  return s.substr(at, len);
}

std::string NoticeText::spaces(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += kSpace;
  return out;
}

std::string NoticeText::halfSpaces(int count) { return count > 0 ? std::string(count, ' ') : ""; }

std::string NoticeText::line(std::string_view piece) {
  return piece.empty() ? std::string(kSpace) : std::string(piece);
}

std::string NoticeText::nameForm(std::string_view name) {
  const std::string n = text::trim(name);
  // Width 4 also fits "ABCD" or "中AB", so both the first and the second character are checked.
  if (width(n) != 4 || charLength(static_cast<unsigned char>(n[0])) == 1) return n;
  const std::size_t first = charLength(static_cast<unsigned char>(n[0]));
  if (first >= n.size() || charLength(static_cast<unsigned char>(n[first])) == 1) return n;
  return n.substr(0, first) + std::string(kSpace) + n.substr(first);
}

}  // namespace lanshan::documents

/*
 * Trims, pads and compares UTF-8 texts. Trimming and comparing go byte by byte, while the padding
 * functions measure in characters or GBK bytes through the helpers of gbk.h. The identity, code
 * and blank tests all build on trim, so outer half-width spaces do not affect them, whereas
 * prefixEquals takes both sides as they are.
 */
#include "strings.h"

#include "gbk.h"

namespace lanshan::text {

std::string trimRight(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return std::string(s.substr(0, end));
}

std::string trimLeft(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && s[begin] == ' ') ++begin;
  return std::string(s.substr(begin));
}

std::string trim(std::string_view s) { return trimLeft(trimRight(s)); }

std::string removeBlanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == ' ') {
      ++i;
    } else if (s.substr(i, 3) == kFullWidthSpace) {
      i += 3;
    } else {
      out.push_back(s[i]);
      ++i;
    }
  }
  return out;
}

bool containsBlank(std::string_view s) {
  return s.find(' ') != std::string_view::npos ||
         s.find(kFullWidthSpace) != std::string_view::npos;
}

std::string padFullWidth(std::string_view name, std::size_t chars) {
  std::string out(name);
  // A name that already has `chars` characters or more comes back unchanged; it is not cut.
  for (std::size_t n = charCount(name); n < chars; ++n) out += kFullWidthSpace;
  return out;
}

std::string padToWidth(std::string_view s, std::size_t bytes) {
  std::string out = cutToWidth(s, bytes);
  std::size_t width = gbkWidth(out);
  // The cut text is never wider than `bytes`, so the subtraction cannot wrap. Where a two-byte
  // character does not fit, a space takes its column: "中文" at 3 bytes gives "中" and one space.
  out.append(bytes - width, ' ');
  return out;
}

bool prefixEquals(std::string_view left, std::string_view right) {
  if (right.empty()) return true;
  // A shorter left side yields a shorter substr and fails: "abc" matches "ab", but "ab" does not
  // match "abc".
  return left.substr(0, right.size()) == right;
}

bool sameIdentity(std::string_view a, std::string_view b) {
  return trim(a) == trim(b);
}

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  // Only the stored code is trimmed; the entries of `codes` must be given without outer spaces.
  const std::string c = trim(code);
  for (std::string_view k : codes)
    if (c == k) return true;
  return false;
}

bool isBlank(std::string_view s) { return trim(s).empty(); }

bool isAllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string toUpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace lanshan::text

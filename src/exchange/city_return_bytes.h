#pragma once
// Tests of stored bytes for the loops that go through every record of a
// city's return and of PERBASE.DBF, eight bytes at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lanshan::exchange::returnbytes {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Whether any byte of the word is below 0x20 or above 0x7E.
inline bool anyUnprintable(std::uint64_t w) {
  const std::uint64_t below = (w - kOnes * 0x20) & ~w;  // exact for "any" below 0x20
  const std::uint64_t above = (w + kOnes) | w;          // 0x7F and up
  return ((below | above) & kHighs) != 0;
}

// The last bytes of a value, less than a word, filled up with `fill`.
inline std::uint64_t tailWord(const char* p, std::size_t n, unsigned char fill) {
  std::uint64_t w = kOnes * fill;
  std::memcpy(&w, p, n);
  return w;
}

// Plain ASCII: no byte below the blank, none from DEL on.
inline bool printable(std::string_view v) {
  const char* p = v.data();
  std::size_t n = v.size();
  std::uint64_t w;
  for (; n >= 8; p += 8, n -= 8) {
    std::memcpy(&w, p, 8);
    if (anyUnprintable(w)) return false;
  }
  return n == 0 || !anyUnprintable(tailWord(p, n, 'A'));
}

// No byte from 0x80 on.
inline bool ascii(std::string_view v) {
  const char* p = v.data();
  std::size_t n = v.size();
  std::uint64_t w;
  for (; n >= 8; p += 8, n -= 8) {
    std::memcpy(&w, p, 8);
    if (w & kHighs) return false;
  }
  return n == 0 || (tailWord(p, n, 0) & kHighs) == 0;
}

// Without the blanks and NULs that pad a field at its end: what reading
// a text field decodes.
inline std::string_view unpadded(std::string_view v) {
  while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
  return v;
}

// Without blanks at either end.
inline std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

inline bool begins(std::string_view value, std::string_view with) {
  return value.size() >= with.size() && std::memcmp(value.data(), with.data(), with.size()) == 0;
}

}  // namespace lanshan::exchange::returnbytes

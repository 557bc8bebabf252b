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

// Whether `bad` holds for a word of the value; the words read overlap
// instead of filling a short one up, which a load cannot take from the
// stores that made it.
template <class Bad>
inline bool anyWord(const char* p, std::size_t n, Bad&& bad) {
  std::uint64_t w;
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 <= n; at += 8) {
      std::memcpy(&w, p + at, 8);
      if (bad(w)) return true;
    }
    if (n % 8 == 0) return false;
    std::memcpy(&w, p + n - 8, 8);
    return bad(w);
  }
  if (n >= 4) {
    std::uint32_t first, last;
    std::memcpy(&first, p, 4);
    std::memcpy(&last, p + n - 4, 4);
    return bad(first | std::uint64_t(last) << 32);
  }
  if (n == 0) return false;
  const auto b = [p](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(p[i])); };
  // The first, middle and last byte, and the first again in the rest.
  const std::uint64_t first = b(0);
  return bad(first | b(n / 2) << 8 | b(n - 1) << 16 | (first * (kOnes >> 24)) << 24);
}

// Plain ASCII: no byte below the blank, none from DEL on.
inline bool printable(std::string_view v) {
  return !anyWord(v.data(), v.size(), anyUnprintable);
}

// No byte from 0x80 on.
inline bool ascii(std::string_view v) {
  return !anyWord(v.data(), v.size(), [](std::uint64_t w) { return (w & kHighs) != 0; });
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

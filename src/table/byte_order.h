/*
 * Converts 16-, 32- and 64-bit integers to and from bytes of a fixed order, whatever the order of
 * the host, because shifts place each byte. Nothing here checks a length: the caller provides as
 * many bytes as the integer is wide, at any alignment.
 */
#pragma once
#include <cstdint>

namespace lanshan::table::detail {

inline std::uint32_t getBe32(const char* p) {
  // Plain char may be signed: a byte of 0x80 would then widen to a negative number and set the
  // higher bits, so bytes are read as unsigned.
  auto b = reinterpret_cast<const unsigned char*>(p);
  return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
         std::uint32_t(b[3]);
}
inline std::uint16_t getBe16(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}
inline std::uint32_t getLe32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
         (std::uint32_t(b[3]) << 24);
}
inline std::uint16_t getLe16(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}
// The low half comes first, so p must have eight readable bytes.
inline std::uint64_t getLe64(const char* p) {
  return std::uint64_t(getLe32(p)) | (std::uint64_t(getLe32(p + 4)) << 32);
}
inline void putBe32(char* p, std::uint32_t v) {
  p[0] = static_cast<char>(v >> 24);
  p[1] = static_cast<char>(v >> 16);
  p[2] = static_cast<char>(v >> 8);
  p[3] = static_cast<char>(v);
}
inline void putBe16(char* p, std::uint16_t v) {
  p[0] = static_cast<char>(v >> 8);
  p[1] = static_cast<char>(v);
}
inline void putLe32(char* p, std::uint32_t v) {
  p[0] = static_cast<char>(v);
  p[1] = static_cast<char>(v >> 8);
  p[2] = static_cast<char>(v >> 16);
  p[3] = static_cast<char>(v >> 24);
}
inline void putLe16(char* p, std::uint16_t v) {
  p[0] = static_cast<char>(v);
  p[1] = static_cast<char>(v >> 8);
}

}  // namespace lanshan::table::detail

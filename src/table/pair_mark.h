#pragma once
// The mark that makes a table and its memo file one pair. Every table with
// memo fields that the engine writes whole (create, copy, sort, zap) gets a
// new mark, written in both files; pack keeps the table's. A table whose
// mark differs from its memo file's is not read: its pointers would lead
// into another pair's texts.
//
// The mark lies in bytes that the formats leave unused and other programs
// ignore: bytes 16-27 of the table's header (reserved for multi-user dBASE
// and left zero by FoxPro and dBASE IV, whose flags are bytes 14, 15, 28
// and 29) and the last 12 of the memo file's 512-byte header (unused by
// .FPT and .DBT alike). It is a signature and 8 random bytes. A file without the
// signature (from another program, or rewritten by one) carries no mark,
// and a pair with one mark or none is read as it always was.
#include <array>
#include <optional>
#include <string_view>

namespace lanshan::table::detail {

class PairMark {
 public:
  static constexpr std::size_t kSize = 12;
  static constexpr std::size_t kInTable = 16;
  static constexpr std::size_t kInMemo = 500;

  static PairMark fresh();
  // The mark in the first 32 bytes of a table's header, or in a memo
  // file's 512-byte header; nullopt when there is none.
  static std::optional<PairMark> inTable(std::string_view header);
  static std::optional<PairMark> inMemo(std::string_view header);

  void putInTable(char* header) const;  // the first 32 bytes of a header
  void putInMemo(char* header) const;   // a 512-byte memo header

  bool operator==(const PairMark&) const = default;

 private:
  static std::optional<PairMark> at(std::string_view bytes, std::size_t offset);
  std::array<char, kSize> bytes_ {};
};

}  // namespace lanshan::table::detail

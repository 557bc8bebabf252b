#pragma once
// The rights word (RIGHT of PASS2.DBF): the user's rights number bound to the
// stored password word, one byte for each byte of WORD.
//
// Earlier words: each byte of RIGHT is the byte of WORD at the same position
// increased by the rights number.
// Hashed words: each byte is the byte of WORD increased by the rights number
// and by the byte at the same position of a keyed BLAKE2b hash of WORD and
// the rights number, so that altering WORD, RIGHT, or shifting every byte of
// RIGHT alike, is detected.
//
// The rights number holds right n in bit n-1.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::admin {

inline constexpr int kRightCount = 6;
// Captions of the six rights, as the user forms show them.
inline constexpr std::array<const char*, kRightCount> kRightCaptions = {
    "申报人员数据维护", "上报数据签收",   "水平能力测试结果维护",
    "评审投票结果维护", "评审结果审核", "初级下文管理"};

inline constexpr int kMaxRightsNumber = 127;  // bits 0 to 6 reach right_str

// The rights word for the stored word (as stored, trailing blanks ignored).
// Throws std::invalid_argument for an empty word or a number outside 0..127.
std::string makeRightsWord(std::string_view storedWord, int rights);

// The rights number that WORD and RIGHT give back, or nullopt when the
// integrity test fails. RIGHT may carry the field's padding beyond the
// length of WORD.
std::optional<int> rightsNumber(std::string_view storedWord, std::string_view rightsWord);

// right_str: flags 1 to 7 from bits 0 to 6, flag 8 always 0.
std::array<int, 8> rightFlags(int rights);

}  // namespace lanshan::admin

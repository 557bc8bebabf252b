#pragma once
// Widths and pieces of notice text. A notice is laid out in GBK bytes: a
// Chinese character or a full-width sign takes two, an ASCII character one.
// The text is held as UTF-8, so a cut between two of its characters is a
// cut between two whole GBK characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace lanshan::documents {

struct NoticeText {
  static constexpr std::string_view kSpace = "　";  // full-width space

  // GBK bytes of the text.
  static std::size_t width(std::string_view utf8);
  // The longest beginning whose width is at most maxBytes, in UTF-8 bytes
  // (never inside a character).
  static std::size_t fit(std::string_view utf8, std::size_t maxBytes);
  // The character that begins at `at` (UTF-8 offset), or "" at the end.
  static std::string_view charAt(std::string_view utf8, std::size_t at);
  // `count` full-width spaces, or half-width ones.
  static std::string spaces(int count);
  static std::string halfSpaces(int count);
  // A line as stored: an empty line is one full-width space.
  static std::string line(std::string_view piece);
  // The name as person lines of applicant notices write it: a trimmed name
  // of two Chinese characters (four bytes) gets a full-width space between
  // them and so takes the width of three; any other is the trimmed name.
  static std::string nameForm(std::string_view name);
};

}  // namespace lanshan::documents

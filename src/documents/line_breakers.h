#pragma once
// The three ways a paragraph of a notice is cut into lines of about 56
// bytes. Every cut falls between two whole characters, whatever mix of
// Chinese and ASCII the text holds; on Chinese text alone the lines fall
// exactly at the byte counts named below.
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::documents {

struct LineBreakers {
  // Paragraphs of recognition notices: a line takes characters while it
  // holds fewer than 56 bytes (so it ends at 56, or 57 when a Chinese
  // character starts at byte 56); one of "；、。：，" that would begin the
  // next line is pulled up onto this one (one sign only). An empty
  // paragraph adds no line.
  static void paragraph(std::string_view text, std::vector<std::string>& lines);

  // Person lines of applicant notices: while the text is longer than 58
  // bytes, a line of 56 bytes, or of 58 when the character after those 56
  // is "、" (a pause mark never begins a line); the last piece makes the
  // last line.
  static void list(std::string_view text, std::vector<std::string>& lines);

  // The committee sentence: while it is longer than 52 bytes, its first 56
  // bytes make a line. Returns the rest (at most 52 bytes, possibly empty),
  // which the caller ends or continues.
  static std::string sentence(std::string_view text, std::vector<std::string>& lines);
};

}  // namespace lanshan::documents

#pragma once
// The one place where text crosses between the program (UTF-8) and the
// table files (GBK). Widths and limits everywhere count GBK bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::text {

// UTF-8 to GBK; nullopt when a character has no GBK form or the input is
// not valid UTF-8.
std::optional<std::string> toGbk(std::string_view utf8);

// GBK to UTF-8; nullopt when the bytes are not valid GBK.
std::optional<std::string> fromGbk(std::string_view gbk);

// True when every character of the text has a GBK form.
bool isGbkEncodable(std::string_view utf8);

// Width of the text in GBK bytes: 1 for ASCII, 2 for any other character.
std::size_t gbkWidth(std::string_view utf8);

// The longest beginning of the text whose GBK width is at most maxBytes,
// never cut inside a character.
std::string cutToWidth(std::string_view utf8, std::size_t maxBytes);

// Cuts GBK bytes at the last whole character within maxBytes.
std::string cutGbkBytes(std::string_view gbk, std::size_t maxBytes);

// Number of characters (code points) in a UTF-8 text.
std::size_t charCount(std::string_view utf8);

}  // namespace lanshan::text

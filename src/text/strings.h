#pragma once
// Trimming, filling and the comparisons every area uses on codes and names.
#include <initializer_list>
#include <string>
#include <string_view>

namespace lanshan::text {

// The full-width (ideographic) space, U+3000.
inline constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";

// Half-width spaces only, as stored fields are padded.
std::string trimRight(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trim(std::string_view s);

// Removes every half-width and full-width blank, wherever it stands
// (names of applicants are stored without them).
std::string removeBlanks(std::string_view s);
bool containsBlank(std::string_view s);

// Fills a name out to `chars` characters with the full-width space.
std::string padFullWidth(std::string_view name, std::size_t chars);

// Pads (or cuts at a whole character) to exactly `bytes` GBK bytes with
// half-width spaces on the right.
std::string padToWidth(std::string_view s, std::size_t bytes);

// The system's ordinary comparison: `left` equals `right` when it begins with
// it. An empty right side matches every text; an empty left side matches
// only an empty right side.
bool prefixEquals(std::string_view left, std::string_view right);

// Identities (user codes, ID numbers, committee codes) compare exactly after
// trimming both sides.
bool sameIdentity(std::string_view a, std::string_view b);
// A stored code, trimmed, is one of `codes`.
bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes);
// Nothing but half-width spaces, or nothing at all (an empty stored field).
bool isBlank(std::string_view s);

bool isAllDigits(std::string_view s);  // false for the empty text
std::string toUpperAscii(std::string_view s);

}  // namespace lanshan::text

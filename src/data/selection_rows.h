#pragma once
// The display rows of the multi-select lists, as plain texts.
#include <string>
#include <string_view>

namespace lanshan::data {

struct SelectionRows {
  // An applicant of the upward lists: the trimmed name, filled with the
  // full-width space while it is at most 6 GBK bytes (at most three times),
  // two spaces, and the ID as stored (18 characters, blank-filled). A
  // two-character name gets two full-width spaces, a four-character none.
  static std::string applicant(std::string_view name, std::string_view id);
  // The name part of that row: the trimmed name and its full-width spaces.
  static std::string filledName(std::string_view name);
};

}  // namespace lanshan::data

#pragma once
// What a member record derives from the identity number: SEX and
// BIRTHDATE. The member register reads the ID by fixed byte positions
// whatever its length (a 15-character ID is not read in its old form
// here): characters 7-10, 11-12 and 13-14, each trimmed, joined by ".",
// and the sex from character 17, male when it is an odd digit. Nothing of
// the ID is tested.
#include <string>
#include <string_view>

namespace lanshan::evaluation {

struct MemberId {
  // True (male) when character 17 is an odd digit; false otherwise, also
  // for an ID shorter than 17 characters.
  static bool male(std::string_view id);
  // ".." for an empty ID.
  static std::string birthDate(std::string_view id);
};

}  // namespace lanshan::evaluation

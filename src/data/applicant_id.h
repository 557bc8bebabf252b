#pragma once
// What an identity number tells about its holder as the entry takes it:
// the two forms of ID, the sex and the birth date stored with the
// applicant, read by IdNumber.
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::data {

struct ApplicantId {
  // 18 characters: 17 digits and a final digit or letter; or 15 digits.
  static bool isWellFormed(std::string_view id);
  // Character 15 of a 15-character ID, 17 of an 18-character one: odd is
  // male. nullopt for an ID of another length or a non-digit there.
  static std::optional<bool> male(std::string_view id);
  // "YYYY.MM.DD": a 15-character ID gives "19" and its characters 7-8, then
  // 9-10 and 11-12; an 18-character ID gives 7-10, 11-12, 13-14. nullopt for
  // an ID of another length.
  static std::optional<std::string> birthDate(std::string_view id);
};

}  // namespace lanshan::data

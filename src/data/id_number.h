#pragma once
// The one reader of an identity number: where its birth date and its sex
// digit stand. Positions count the GBK bytes the tables hold (an ID typed
// or received with a wide character is read as it is stored, not as
// characters). A 15-byte ID is of the old form: its year is "19" and two
// digits. Whether the parts make a valid ID is for the rule that reads
// them (ApplicantId for the entry, the receipt audit for a received file).
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::data {

struct IdNumber {
  std::string id;         // trimmed
  std::size_t bytes = 0;  // its length in GBK bytes
  // The birth date as text at its positions: a 15-byte ID gives "19" and
  // bytes 7-8, then 9-10 and 11-12; any other length bytes 7-10, 11-12 and
  // 13-14. Shorter where the ID ends; empty where a cut would fall inside
  // a two-byte character.
  std::string year, month, day;
  // Byte 15 of a 15-byte ID, byte 17 of any other length; nullopt where
  // there is none or it is not a digit.
  std::optional<int> sexDigit;

  bool oldForm() const { return bytes == 15; }
  bool standardLength() const { return bytes == 15 || bytes == 18; }
  // The year as a whole number (its digits after any blanks); 0 for none.
  int birthYear() const;
  // "YYYY.MM.DD".
  std::string birthDate() const { return year + "." + month + "." + day; }

  static IdNumber read(std::string_view id);
};

}  // namespace lanshan::data

#pragma once
// A certificate number of 14 characters: "A", three unit characters and a
// four-digit year (the prefix, copied from the counter), the level digit
// ("4" or "5"; "X" in the counter record) and a five-digit serial.
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::documents {

struct CertificateNumber {
  static constexpr int kFirstRefusedStart = 90000;  // a run must start below it
  static constexpr int kLastSerial = 99999;

  // The counter record a first run appends: nothing issued yet.
  static std::string seed(std::string_view mycompcode, std::string_view year);
  // Positions 1-8 of a stored number.
  static std::string prefix(std::string_view number);
  // Positions 10-14 as a number; nullopt when they are not five digits.
  static std::optional<int> serial(std::string_view number);
  static std::string serialText(int serial);  // five digits, zero-padded
  // A holder's number, and the counter's record of the last one issued.
  static std::string compose(std::string_view prefix, std::string_view levelDigit, int serial);
  static std::string counterValue(std::string_view prefix, int serial);
};

}  // namespace lanshan::documents

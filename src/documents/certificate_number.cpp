/*
 * Builds and reads certificate numbers by fixed positions: eight characters of prefix, one for the
 * level and five digits of serial. The parts are padded with blanks so that the serial starts at
 * index 9.
 */
#include "documents/certificate_number.h"

#include <cstdio>

#include "text/strings.h"

namespace lanshan::documents {

std::string CertificateNumber::seed(std::string_view mycompcode, std::string_view year) {
  std::string unit(mycompcode.substr(0, 3));
  // A short unit code is padded so that the year keeps its place. Unit "123" and year "2002" give
  // the seed "A1232002X00000".
  unit.resize(3, ' ');
  return counterValue("A" + unit + std::string(year.substr(0, 4)), 0);
}

std::string CertificateNumber::prefix(std::string_view number) {
  std::string p(number.substr(0, 8));
  p.resize(8, ' ');
  return p;
}

std::optional<int> CertificateNumber::serial(std::string_view number) {
  // Fourteen characters are needed for the five digits at index 9: "A1232002X00017" gives 17.
  if (number.size() < 14) return std::nullopt;
  int v = 0;
  for (char c : number.substr(9, 5)) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::string CertificateNumber::serialText(int serial) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05d", serial);
  return buf;
}

std::string CertificateNumber::compose(std::string_view prefix, std::string_view levelDigit,
                                       int serial) {
  std::string digit(levelDigit.substr(0, 1));
  // An empty level becomes a blank, or the serial would move one place to the left.
  digit.resize(1, ' ');
  return CertificateNumber::prefix(prefix) + digit + serialText(serial);
}

std::string CertificateNumber::counterValue(std::string_view prefix, int serial) {
  // The "X" fills the level's place, which serial() skips.
  return compose(prefix, "X", serial);
}

}  // namespace lanshan::documents

#pragma once
// The closing block under the body of a notice: the authority line or
// lines, the date line (the signing date in Chinese words) and the issue
// line (the same date in Arabic digits and "印发").
#include <string>
#include <string_view>
#include <vector>

#include "text/dates.h"

namespace lanshan::documents {

struct ClosingBlock {
  // "2003年9月5日印发" and a full-width space.
  static std::string issueLine(const text::Date& signing);

  // Evaluation notices: the authority and the date (zero sign "０") centred
  // on each other, the longer ending at character column 26.
  static std::vector<std::string> evaluation(std::string_view authority, const text::Date& signing);
  // Test-and-assessment notices: the fixed authority, the date (zero sign
  // "〇") placed by its width.
  static std::vector<std::string> assessment(const text::Date& signing);
  // Recognition notices: one or two authority lines and the date (zero
  // sign "〇"), all centred on the longest, which ends at column 26.
  static std::vector<std::string> recognition(const std::vector<std::string>& authorities,
                                              const text::Date& signing);

  // Lines centred on the longest of them: the longest is indented so that
  // it ends at character column 26 (characters being bytes halved); every
  // other line gets one full-width space more for every two characters by
  // which it is shorter, and a half-width space for an odd one.
  static std::vector<std::string> centred(const std::vector<std::string>& lines);
};

}  // namespace lanshan::documents

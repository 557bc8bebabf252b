#pragma once
// The texts of a printed junior certificate and its roster, laid out in
// GBK bytes (a full-width space counts two).
#include <string>
#include <string_view>

#include "text/dates.h"

namespace lanshan::documents {

struct CertificatePrintLayout {
  // The holder's name by its trimmed length: up to 4 bytes a full-width
  // space before each character; 5 or 6 bytes one full-width space in
  // front; longer one half-width space in front.
  static std::string name(std::string_view name);
  // The issuer line: a half-width space in front of a line of at most 16
  // bytes whose length is a multiple of 4; then full-width spaces in front
  // while it is shorter than 16, 14 and 12 bytes, one for each.
  static std::string issuer(std::string_view zgb);
  // year + "年" + month + "月" + day + "日", without leading zeros.
  static std::string issueDate(const text::Date& day);
  // prefix word + "[" + year + "]" + serial without leading zeros + "号".
  static std::string documentReference(std::string_view prefixWord, std::string_view fileno);
  // year + "年" + two-digit month + "月" + two-digit day + "日"; blank for a
  // blank date.
  static std::string evaluationDate(const text::Date& date);
  // The same from a text date "YYYY/MM/DD" (any separators); blank for a
  // blank text.
  static std::string evaluationDate(std::string_view textDate);
  // The specialty: for 411, 432 and 716 the free-text qualifier when it
  // holds two characters or more, without its leading marker digit "1" or
  // "2"; otherwise the name of the specialty code.
  static std::string specialty(std::string_view dspec, std::string_view dspec1,
                               std::string_view codeName);
  // The sort key: positions 1-8 and 10-14 of the certificate number.
  static std::string sortKey(std::string_view adminno);
  // The body of a committee of the installation's initial committees.
  static std::string committeeBody(std::string_view committeeName);
  static constexpr const char* kGraduateBody = "考核认定";
};

}  // namespace lanshan::documents

/*
 * Splits a number by position after trimming: the first four characters are the year and the rest
 * the serial. No digits are checked, and short input gives short or empty parts.
 */
#include "documents/document_number.h"

#include "text/strings.h"

namespace lanshan::documents {

std::string DocumentNumber::year(std::string_view fileno) {
  return text::trim(fileno).substr(0, 4);
}

std::string DocumentNumber::serial(std::string_view fileno) {
  const std::string t = text::trim(fileno);
  return t.size() > 4 ? t.substr(4) : std::string();
}

std::string DocumentNumber::serialNumber(std::string_view fileno) {
  std::string s = serial(fileno);
  const std::size_t first = s.find_first_not_of('0');
  // A serial of nothing but zeros keeps one: "20040000" gives "0", "20030012" gives "12", and a
  // bare "2003" gives an empty text.
  if (first == std::string::npos) return s.empty() ? s : "0";
  return s.substr(first);
}

}  // namespace lanshan::documents

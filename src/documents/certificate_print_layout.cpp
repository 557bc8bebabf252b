/*
 * Builds the display texts of a certificate and its roster from raw field values by trimming,
 * measuring, cutting and padding them. The functions keep no state, so they can be called in any
 * order. Widths are taken in GBK bytes while the strings hold UTF-8, so size() of a text must not
 * be used as its printed width.
 */
#include "documents/certificate_print_layout.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::documents {

namespace {

const std::string kFullWidthSpace = "\u3000";

// The UTF-8 characters of a text.
std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the character. A byte that cannot start one counts as a
    // single character, so the loop moves forward on malformed text too.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string withoutTrailingBlanks(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return std::string(s.substr(0, end));
}

}  // namespace

std::string CertificatePrintLayout::name(std::string_view raw) {
  const std::string n = text::trim(raw);
  const std::size_t bytes = text::gbkWidth(n);
  if (bytes <= 4) {
    std::string out;
    for (const std::string& c : characters(n)) out += kFullWidthSpace + c;
    return out;
  }
  if (bytes <= 6) return kFullWidthSpace + n;
  return " " + n;
}

std::string CertificatePrintLayout::issuer(std::string_view zgb) {
  std::string line = text::trim(zgb);
  const auto width = [&] { return text::gbkWidth(line); };
  // The width is measured afresh at each test, so padding already added counts. A line of 12 bytes
  // becomes 13, then 15 as 13 is below 16, and stays there; a line of 10 skips the half-width
  // space and grows to 12, then 14.
  if (width() <= 16 && width() % 4 == 0) line = " " + line;
  for (std::size_t below : {16u, 14u, 12u})
    if (width() < below) line = kFullWidthSpace + line;
  return line;
}

std::string CertificatePrintLayout::issueDate(const text::Date& day) {
  return std::to_string(day.year) + "年" + std::to_string(day.month) + "月" +
         std::to_string(day.day) + "日";
}

std::string CertificatePrintLayout::documentReference(std::string_view prefixWord,
                                                      std::string_view fileno) {
  // "20030012" gives the year 2003 and the serial 12. With four characters or fewer there is no
  // serial part, and 0 is printed.
  const std::string year(fileno.substr(0, std::min<std::size_t>(4, fileno.size())));
  long serial = 0;
  for (char c : fileno.size() > 4 ? fileno.substr(4, 4) : std::string_view{}) {
    if (c < '0' || c > '9') break;
    serial = serial * 10 + (c - '0');
  }
  return text::trim(prefixWord) + "[" + year + "]" + std::to_string(serial) + "号";
}

std::string CertificatePrintLayout::evaluationDate(const text::Date& date) {
  if (date.isBlank()) return {};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日", date.year, date.month, date.day);
  return buf;
}

std::string CertificatePrintLayout::evaluationDate(std::string_view textDate) {
  if (text::trim(textDate).empty()) return {};
  // substr throws when it starts beyond the end, so a missing part becomes empty: "2003/09" gives
  // "2003年09月日".
  const auto part = [&](std::size_t from, std::size_t n) {
    return from < textDate.size() ? std::string(textDate.substr(from, n)) : std::string();
  };
  return part(0, 4) + "年" + part(5, 2) + "月" + part(8, 2) + "日";
}

std::string CertificatePrintLayout::specialty(std::string_view dspec, std::string_view dspec1,
                                              std::string_view codeName) {
  const std::string code = text::trim(dspec);
  const std::string own = text::trim(dspec1);
  // Characters are counted here, not bytes, since one Chinese character alone takes three bytes in
  // UTF-8. The count also ensures that front() has something to read.
  if ((code == "411" || code == "432" || code == "716") && characters(own).size() >= 2) {
    std::string_view s = own;
    if (s.front() == '1' || s.front() == '2') s.remove_prefix(1);
    return withoutTrailingBlanks(s);
  }
  return withoutTrailingBlanks(codeName);
}

std::string CertificatePrintLayout::sortKey(std::string_view adminno) {
  std::string n(adminno);
  // Padding to 14 makes both cuts valid for a short or empty number. The level digit at index 8 is
  // left out, so "A0012003400012" gives "A001200300012" and the levels sort together by serial.
  n.resize(14, ' ');
  return n.substr(0, 8) + n.substr(9, 5);
}

std::string CertificatePrintLayout::committeeBody(std::string_view committeeName) {
  return text::trim(committeeName) + "初级职务评审委员会";
}

}  // namespace lanshan::documents

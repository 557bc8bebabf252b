/*
 * Turns stored certificate numbers into serials and gathers record numbers under each serial in
 * two ordered maps that share one range. The add calls file the records, and flatten and
 * sharedWarnings then read the maps, so the adding has to be finished first.
 */
#include "documents/certificate_print_holders.h"

#include "documents/certificate_number.h"

namespace lanshan::documents {

std::optional<int> CertificatePrintHolders::serialOf(std::string_view zcFileno,
                                                     std::string_view zcMid,
                                                     std::string_view year) {
  // Ten characters ensure that the serial field read from index 9 holds at least one character; a
  // field cut short is still read.
  if (!zcFileno.starts_with('2') || zcMid.size() < 10 || year.size() != 4) return std::nullopt;
  if (zcMid.substr(4, 4) != year) return std::nullopt;
  std::string_view serial = zcMid.substr(9, 5);
  while (!serial.empty() && serial.front() == ' ') serial.remove_prefix(1);
  // Reading stops at the first character that is not a digit, so "12a45" gives 12. The field has
  // at most five characters, so v cannot overflow.
  int v = 0, digits = 0;
  for (char c : serial) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return v;
}

void CertificatePrintHolders::addApplicant(int serial, std::uint32_t recno) {
  if (inRange(serial)) applicants_[serial].push_back(recno);
}

void CertificatePrintHolders::addRecognised(int serial, std::uint32_t recno) {
  if (inRange(serial)) recognised_[serial].push_back(recno);
}

std::vector<std::uint32_t> CertificatePrintHolders::flatten(const Holders& h) {
  std::vector<std::uint32_t> out;
  for (const auto& [serial, recnos] : h) out.insert(out.end(), recnos.begin(), recnos.end());
  return out;
}

std::vector<std::string> CertificatePrintHolders::sharedWarnings(
    std::string_view counterPrefix) const {
  // Both tables feed one count: an applicant and a recognised person with the same serial make 1 +
  // 1 = 2 and cause a warning.
  std::map<int, std::size_t> counts;
  for (const auto& [serial, recnos] : applicants_) counts[serial] += recnos.size();
  for (const auto& [serial, recnos] : recognised_) counts[serial] += recnos.size();
  std::vector<std::string> out;
  for (const auto& [serial, k] : counts)
    if (k >= 2)
      out.push_back("证书号" + CertificateNumber::counterValue(counterPrefix, serial) + "有" +
                    std::to_string(k) + "人同时持有，均已打印，请核查！");
  return out;
}

}  // namespace lanshan::documents

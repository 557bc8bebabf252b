#pragma once
// Who holds the certificate serials of a range. A person holds serial i
// of the counter's year when the document number begins with "2", the
// certificate number carries that year in positions 5-8 and positions
// 10-14 read as the number i; the unit characters and the level digit play
// no part. A serial held by several persons (possible only in data written
// before the numbering took the installation's lock) is printed for every
// holder, and the operator is told.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::documents {

class CertificatePrintHolders {
 public:
  static constexpr const char* kTitle = "系统提示";

  // The serial a person holds in `year`; nullopt for none.
  static std::optional<int> serialOf(std::string_view zcFileno, std::string_view zcMid,
                                     std::string_view year);

  CertificatePrintHolders(int first, int last) : first_(first), last_(last) {}

  // Adds a person of one table, in record order; ignored outside the range.
  void addApplicant(int serial, std::uint32_t recno);
  void addRecognised(int serial, std::uint32_t recno);

  // The holders of the range, serial by serial in ascending order.
  std::vector<std::uint32_t> applicants() const { return flatten(applicants_); }
  std::vector<std::uint32_t> recognised() const { return flatten(recognised_); }

  // For every serial of the range held by two or more persons of both
  // tables together: "证书号" + number + "有" + k + "人同时持有，均已打印，请核查！",
  // the number written as the counter's prefix + "X" + the serial.
  std::vector<std::string> sharedWarnings(std::string_view counterPrefix) const;

 private:
  using Holders = std::map<int, std::vector<std::uint32_t>>;
  static std::vector<std::uint32_t> flatten(const Holders& h);
  bool inRange(int serial) const { return serial >= first_ && serial <= last_; }

  int first_, last_;
  Holders applicants_, recognised_;
};

}  // namespace lanshan::documents

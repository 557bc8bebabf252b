/*
 * Splits the stored counter value once, on construction, into a prefix and a last serial, and
 * derives the dialog's texts and checks from these. A typed serial goes through refusal first and
 * then through accepted.
 */
#include "documents/certificate_start.h"

#include "documents/certificate_number.h"
#include "text/strings.h"

namespace lanshan::documents {

// prefix_ and last_ are computed from stored_, which works because stored_ is declared before
// them. A serial that cannot be read counts as 0, so the proposal is then 00001.
CertificateStart::CertificateStart(std::string_view stored, int runSize)
    : stored_(text::trim(stored)), prefix_(CertificateNumber::prefix(stored_)),
      last_(CertificateNumber::serial(stored_).value_or(0)), runSize_(runSize) {}

std::string CertificateStart::statusLine() const {
  if (stored_.size() >= 14 && stored_.substr(9, 5) == "00000") return "系统内原未编排证书号";
  return "证书号原已至 " + stored_;
}

std::string CertificateStart::prompt() const { return "起始证书号：" + prefix_ + "X"; }

std::string CertificateStart::proposal() const {
  return CertificateNumber::serialText(last_ + 1);
}

bool CertificateStart::usedUp() const {
  return last_ + 1 >= CertificateNumber::kFirstRefusedStart;
}

std::optional<std::string> CertificateStart::refusal(std::string_view typed) const {
  const std::string t = text::trim(typed);
  // Exactly five digits are required, which also keeps std::stoi below from throwing.
  bool digits = t.size() == 5;
  for (char c : t) digits = digits && c >= '0' && c <= '9';
  if (!digits) return std::string("证书号应为 字母A + 13位阿拉伯数 ！（后五位为顺序号）");
  const int serial = std::stoi(t);
  if (serial >= CertificateNumber::kFirstRefusedStart)
    return std::string("证书号后五位（顺序号）请勿超过 90000 ！");
  if (serial <= last_)
    return "证书号后五位（顺序号）应大于 " + CertificateNumber::serialText(last_) + " ！";
  // The start itself counts as one: from 89999 a run of 10001 ends at 99999 and passes, while
  // 10002 is refused.
  if (serial + runSize_ - 1 > CertificateNumber::kLastSerial)
    return std::string("本次证书顺序号将超过 99999 ！");
  return std::nullopt;
}

std::string CertificateStart::accepted(std::string_view typed) const {
  return CertificateNumber::counterValue(prefix_, std::stoi(text::trim(typed)));
}

}  // namespace lanshan::documents

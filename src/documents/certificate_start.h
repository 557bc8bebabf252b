#pragma once
// What the certificate start dialog shows and accepts, from the number the
// counter holds (`midtmp`): the status line, the prompt, the proposed first
// serial, and the check of a typed serial. A serial must lie above the last
// one issued (a serial issued twice prints only its first holder) and below
// 90000, and the run must not pass 99999.
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::documents {

class CertificateStart {
 public:
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kUsedUp = "证书顺序号已用完，不能发文！";

  // `stored`: the trimmed counter value; `runSize`: the certificates the run
  // will issue.
  CertificateStart(std::string_view stored, int runSize);

  std::string statusLine() const;
  std::string prompt() const;    // "起始证书号：" + positions 1-8 + "X"
  std::string proposal() const;  // last serial + 1, five digits
  // No serial can be accepted any more (the last is 89999 or above).
  bool usedUp() const;
  // The message refusing `typed`, or nullopt when it is accepted.
  std::optional<std::string> refusal(std::string_view typed) const;
  // The value handed back for an accepted `typed`: prefix + "X" + serial.
  std::string accepted(std::string_view typed) const;

  int lastSerial() const { return last_; }

 private:
  std::string stored_;
  std::string prefix_;
  int last_ = 0;
  int runSize_ = 0;
};

}  // namespace lanshan::documents

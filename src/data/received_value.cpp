#include "data/received_value.h"

#include "table/error.h"

namespace lanshan::data {

bool ReceivedValue::hasControl(const std::string& utf8) {
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7f) return true;
  }
  return false;
}

std::optional<std::string> ReceivedValue::textFault(const table::Record& r, int index) {
  std::string value;
  try {
    value = r.text(index);
  } catch (const table::TableError& e) {
    if (e.kind() == table::ErrorKind::Encoding) return std::string("的内容不是有效的GBK文字");
    // A memo pointer that leads nowhere spoils this record's text only.
    if (e.kind() == table::ErrorKind::Corrupt) return std::string("的备注内容已损坏");
    throw;
  }
  if (hasControl(value)) return std::string("含有控制字符");
  return std::nullopt;
}

}  // namespace lanshan::data

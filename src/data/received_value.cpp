/*
 * Judges the fields of a received table: narrower() compares column definitions, while textFault()
 * reads one record's text and puts it through hasControl(). Faults in the content come back as
 * phrases; table errors of other kinds go on to the caller.
 */
#include "data/received_value.h"

#include "table/error.h"

namespace lanshan::data {

bool ReceivedValue::narrower(const table::FieldSpec& ours, const table::Field& theirs) {
  using table::FieldType;
  if (theirs.type == FieldType::Character) return theirs.length < ours.length;
  if (theirs.type == FieldType::Numeric || theirs.type == FieldType::Float) {
    // The decimal point takes a place as well: length 8 with 2 decimals leaves 5 whole digits,
    // narrower than our 6.
    const int whole = theirs.decimals > 0 ? theirs.length - theirs.decimals - 1 : theirs.length;
    return whole < ours.length;
  }
  return false;
}

bool ReceivedValue::hasControl(const std::string& utf8) {
  for (const char c : utf8) {
    // Where char is signed, the bytes of Chinese text are negative and would count as below 0x20
    // without the cast.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7f) return true;
  }
  return false;
}

std::optional<std::string> ReceivedValue::textFault(const table::Record& r, int index) {
  std::string value;
  return textFault(r, index, value);
}

std::optional<std::string> ReceivedValue::textFault(const table::Record& r, int index,
                                                    std::string& value) {
  try {
    value = r.text(index);
  } catch (const table::TableError& e) {
    if (e.kind() == table::ErrorKind::Encoding) return std::string("的内容不是有效的GBK文字");
    // A memo pointer that leads nowhere spoils this record's text only.
    if (e.kind() == table::ErrorKind::Corrupt) return std::string("的备注内容已损坏");
    throw;
  }
  // The caller's value is already filled at this point, even when a fault is reported.
  if (hasControl(value)) return std::string("含有控制字符");
  return std::nullopt;
}

}  // namespace lanshan::data

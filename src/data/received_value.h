#pragma once
// What the readers of files from other offices make of their fields: a
// field narrower than ours may have cut its values on the way; a text's
// bytes must be GBK and hold no control character (the NULs that pad a
// field read as blanks, as trailing blanks do). Numbers are read by
// Record::checkedNumber. A fault is a phrase that follows the field's name
// in a message ("…第3条记录的字段COMPANY含有控制字符").
#include <optional>
#include <string>

#include "table/field.h"
#include "table/record.h"

namespace lanshan::data {

struct ReceivedValue {
  // A text field of fewer bytes than ours, a numeric field (N or F) of
  // fewer whole digits; memo and binary numbers hold any width.
  static bool narrower(const table::FieldSpec& ours, const table::Field& theirs);
  // Text (C or memo): nullopt when the text can be taken as it stands.
  static std::optional<std::string> textFault(const table::Record& r, int index);
  // The same, keeping the text read in `text` when it can be read.
  static std::optional<std::string> textFault(const table::Record& r, int index,
                                              std::string& text);
  // Whether the text holds a character below the blank, or DEL.
  static bool hasControl(const std::string& utf8);
};

}  // namespace lanshan::data

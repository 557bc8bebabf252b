#pragma once
// What a field of a record must hold, declared once with the field: whether
// it may stay empty, its kind of input (text, digits, digits or blanks, an
// identity number of 15 or 18 with a real birth date and a sex digit), its
// width in GBK bytes, and the code table its code must be in. The entry,
// the modification and the receipt audit ask the same constraint; each
// words the fault in its own way.
#include <functional>
#include <string_view>

namespace lanshan::data {

enum class FieldInput { Text, Digits, DigitsOrBlank, Id };

struct FieldConstraint {
  std::string_view name;  // the field's name in its table
  FieldInput input = FieldInput::Text;
  bool required = false;
  const char* codeTable = nullptr;  // the code table of a code; nullptr: none
};

enum class FieldFault {
  None,
  Missing,      // required and blank
  NotDigits,    // a position holds other than a digit (or a blank where allowed)
  TooWide,      // more GBK bytes than the field holds
  NotGbk,       // a character GBK cannot hold
  UnknownCode,  // not a code of its code table
  IdLength,     // an ID of neither 15 nor 18 characters
  IdBirthDate,  // an ID whose birth date is no calendar day, or without a sex digit
};

// Whether `code` is a code of `table`; a constraint with a code table is
// checked against it only when one is given.
using CodeExists = std::function<bool(const char* table, std::string_view code)>;

// The first fault of `value` (taken as the box holds it; blanks around are
// not the field's) against `c` and a width of `width` GBK bytes (0: none);
// a blank value that may be blank holds.
FieldFault faultOf(const FieldConstraint& c, std::string_view value, std::size_t width,
                   const CodeExists& codeExists = {});

}  // namespace lanshan::data

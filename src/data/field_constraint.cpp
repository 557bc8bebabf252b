/*
 * Judges one field value by tests in a fixed order and returns the first fault found: blank, GBK
 * encoding, width, kind of input, code table. A blank value ends the run at once, so the later
 * tests work on text that has content. Identity numbers are split by IdNumber::read and judged
 * here.
 */
#include "data/field_constraint.h"

#include "data/id_number.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

bool digits(std::string_view s, bool blanksAllowed) {
  for (char c : s)
    if (!(c >= '0' && c <= '9') && !(blanksAllowed && c == ' ')) return false;
  return true;
}

FieldFault idFault(std::string_view value) {
  const IdNumber n = IdNumber::read(value);
  if (!n.standardLength()) return FieldFault::IdLength;
  // std::stoi throws on empty or non-digit text, so sizes and digits are tested before it runs. A
  // 15-byte ID with 650230 at bytes 7-12 gives 1965, 02, 30: it passes here and fails as a
  // calendar day.
  const bool datePositions = n.year.size() == 4 && n.month.size() == 2 && n.day.size() == 2 &&
                             text::isAllDigits(n.year + n.month + n.day);
  if (!datePositions || !n.sexDigit) return FieldFault::IdBirthDate;
  const text::Date day{n.birthYear(), std::stoi(n.month), std::stoi(n.day)};
  return day.isValid() ? FieldFault::None : FieldFault::IdBirthDate;
}

}  // namespace

FieldFault faultOf(const FieldConstraint& c, std::string_view value, std::size_t width,
                   const CodeExists& codeExists) {
  const std::string trimmed = text::trim(value);
  if (trimmed.empty()) return c.required ? FieldFault::Missing : FieldFault::None;
  if (!text::isGbkEncodable(trimmed)) return FieldFault::NotGbk;
  if (width > 0 && text::gbkWidth(trimmed) > width) return FieldFault::TooWide;
  switch (c.input) {
    case FieldInput::Digits:
      if (!digits(trimmed, false)) return FieldFault::NotDigits;
      break;
    case FieldInput::DigitsOrBlank:
      // Tests the untrimmed value, so blanks around or between digits pass, while the width above
      // counted the trimmed text.
      if (!digits(value, true)) return FieldFault::NotDigits;
      break;
    case FieldInput::Id:
      if (const FieldFault f = idFault(trimmed); f != FieldFault::None) return f;
      break;
    case FieldInput::Text:
      break;
  }
  if (c.codeTable && codeExists && !codeExists(c.codeTable, trimmed))
    return FieldFault::UnknownCode;
  return FieldFault::None;
}

}  // namespace lanshan::data

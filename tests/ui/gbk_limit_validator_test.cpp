/*
 * Runs GbkLimitValidator through a table of inputs, one test per row. A row gives the kind of
 * field, its width in bytes, a UTF-8 input and whether that input must be accepted; the
 * parameterized test builds a validator from the row and compares its verdict.
 */
#include "ui/gbk_limit_validator.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

using lanshan::ui::GbkLimitValidator;
using Kind = GbkLimitValidator::Kind;

struct Case {
  const char* name;
  Kind kind;
  int maxBytes;
  const char* input;
  bool accepted;
};

// Width is counted in GBK bytes, two for a Han character and one for ASCII: 张三 needs 4, so it
// passes at 4 and fails at 3. The Id rows accept X or x in the eighteenth place and refuse it in
// the seventeenth; a shorter run of digits passes, as the number may still be being typed.
const Case kCases[] = {
    {"text_takes_han_and_ascii", Kind::Text, 6, "张a 1", true},
    {"text_width_counts_han_as_two", Kind::Text, 4, "张三", true},
    {"text_wider_than_field", Kind::Text, 3, "张三", false},
    {"text_outside_gbk", Kind::Text, 8, "a😀", false},
    {"text_empty", Kind::Text, 0, "", true},
    {"digits_take_digits", Kind::Digits, 6, "100080", true},
    {"digits_refuse_blank", Kind::Digits, 6, "10 080", false},
    {"digits_refuse_letter", Kind::Digits, 6, "10a", false},
    {"digits_refuse_han", Kind::Digits, 6, "一", false},
    {"digits_wider_than_field", Kind::Digits, 6, "1000800", false},
    {"digits_or_blank_take_blank", Kind::DigitsOrBlank, 2, " 5", true},
    {"digits_or_blank_take_digits", Kind::DigitsOrBlank, 4, "2024", true},
    {"digits_or_blank_refuse_letter", Kind::DigitsOrBlank, 2, "5x", false},
    {"digits_or_blank_refuse_sign", Kind::DigitsOrBlank, 2, "-5", false},
    {"digits_or_blank_wider_than_field", Kind::DigitsOrBlank, 1, "12", false},
    {"id_eighteen_digits", Kind::Id, 18, "110101199003071234", true},
    {"id_last_letter", Kind::Id, 18, "11010119900307123X", true},
    {"id_last_small_letter", Kind::Id, 18, "11010119900307123x", true},
    {"id_letter_before_the_last", Kind::Id, 18, "1101011990030712X4", false},
    {"id_last_han", Kind::Id, 18, "11010119900307123一", false},
    {"id_blank_inside", Kind::Id, 18, "1101 1", false},
    {"id_fifteen_digits_partly_typed", Kind::Id, 18, "110101900307123", true},
    {"id_wider_than_field", Kind::Id, 18, "1101011990030712345", false},
};

class GbkLimit : public ::testing::TestWithParam<Case> {};

TEST_P(GbkLimit, TakesWhatTheFieldHolds) {
  const Case& c = GetParam();
  GbkLimitValidator validator(c.maxBytes, c.kind, nullptr);
  QString input = QString::fromUtf8(c.input);
  int pos = 0;
  // Intermediate and Invalid both count as refused here.
  EXPECT_EQ(validator.validate(input, pos) == QValidator::Acceptable, c.accepted);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GbkLimit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

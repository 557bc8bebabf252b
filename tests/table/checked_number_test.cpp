// The reader of numbers from other offices' files: what a numeric field's
// bytes hold is a number only when it is written as one; the unchecked
// reader takes anything else as 0, this one refuses it.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

struct Written {
  const char* name;
  std::string bytes;  // of an N(5,1) field
  std::optional<double> read;
  friend void PrintTo(const Written& w, std::ostream* os) { *os << w.name; }
};

class CheckedNumber : public ::testing::TestWithParam<Written> {};

TEST_P(CheckedNumber, ReadsOnlyWhatIsWrittenAsANumber) {
  lanshan::testing::TempDir dir;
  Table t = Table::create(dir / "T.DBF", {{"N", FieldType::Numeric, 5, 1},
                                          {"C", FieldType::Character, 5}});
  Record r = t.blank();
  r.setRaw("N", GetParam().bytes);
  t.append(r);
  const Record stored = t.read(1);
  EXPECT_EQ(stored.checkedNumber("N"), GetParam().read);
  EXPECT_EQ(stored.checkedNumber("C"), std::nullopt) << "a text field holds no number";
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CheckedNumber,
    ::testing::Values(Written{"Blank", "     ", 0.0}, Written{"Whole", "   15", 15.0},
                      Written{"Fraction", " 12.5", 12.5}, Written{"Negative", " -3.0", -3.0},
                      Written{"Plus", "  +7", 7.0}, Written{"LeftAligned", "42   ", 42.0},
                      Written{"PaddedWithNuls", std::string("\0\0\x31\x32\0", 5), 12.0},
                      Written{"Letters", "   ab", std::nullopt},
                      Written{"DigitsAndLetters", " 1a2 ", std::nullopt},
                      Written{"SignAlone", "    -", std::nullopt},
                      Written{"TwoPoints", " 1.2.", std::nullopt},
                      Written{"Overflow", "*****", std::nullopt},
                      Written{"Exponent", "  1e3", std::nullopt},
                      Written{"Infinity", "  inf", std::nullopt},
                      Written{"InnerBlank", " 1 2 ", std::nullopt},
                      Written{"ControlByte", std::string(" 1\x01", 3), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::table

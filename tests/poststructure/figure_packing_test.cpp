/*
 * Checks how figures become fixed-width text and are read back. A series is packed from thirteen
 * figures and a computed fourteenth, each in six characters, while the tel field holds five counts
 * of four digits. Both directions give an optional: a number that does not fit its slot, or a
 * field with other bytes in it, yields no value, never a shortened one. Two tables of cases drive
 * the single-slot and reading tests, and the remaining tests work on whole fields.
 */
#include "poststructure/figure_packing.h"

#include <gtest/gtest.h>

namespace lanshan::poststructure {
namespace {

// A case without text expects a refusal. The name becomes the suffix of the test's name, so it has
// to be unique and without spaces.
struct SlotCase {
  const char* name;
  long long value;
  int width;
  std::optional<std::string> text;
};

class RightAligned : public ::testing::TestWithParam<SlotCase> {};

TEST_P(RightAligned, WritesOrRefuses) {
  const auto& c = GetParam();
  EXPECT_EQ(FigurePacking::rightAligned(c.value, c.width), c.text);
}

// The minus sign takes a character of its own, so width 6 holds -99999 to 999999.
INSTANTIATE_TEST_SUITE_P(
    Slots, RightAligned,
    ::testing::Values(SlotCase{"Zero", 0, 6, "     0"}, SlotCase{"ThirtySeven", 37, 6, "    37"},
                      SlotCase{"Widest", 999999, 6, "999999"},
                      SlotCase{"TooWide", 1000000, 6, std::nullopt},
                      SlotCase{"Negative", -12, 6, "   -12"},
                      SlotCase{"NegativeTooWide", -99999, 6, "-99999"},
                      SlotCase{"NegativeOverflow", -100000, 6, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigurePacking, EmptySeriesIsFourteenZerosOfSixCharacters) {
  const auto field = FigurePacking::packSeries({});
  ASSERT_TRUE(field);
  std::string expected;
  for (int i = 0; i < 14; ++i) expected += "     0";
  EXPECT_EQ(*field, expected);
  EXPECT_EQ(field->size(), 84u);
}

TEST(FigurePacking, FourteenthCountsPostsAndQualifiedAsWell) {
  std::array<long long, 13> c{};
  c[0] = 10;
  c[1] = 8;
  c[2] = 8;
  const auto field = FigurePacking::packSeries(c);
  ASSERT_TRUE(field);
  // The fourteenth slot starts at 13 * 6 = 78 and holds 10 + 8 + 8 = 26.
  EXPECT_EQ(field->substr(78), "    26");
  const auto back = FigurePacking::readSeries(*field);
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[0], 10);
  EXPECT_EQ((*back)[13], 26);
  EXPECT_TRUE(FigurePacking::sumHolds(*back));
}

// Each figure fits by itself; their sum 1000000 needs seven digits.
TEST(FigurePacking, SumThatDoesNotFitIsRefusedNotCut) {
  std::array<long long, 13> c{};
  c[0] = 999999;
  c[1] = 1;
  EXPECT_FALSE(FigurePacking::packSeries(c));
}

struct ReadCase {
  const char* name;
  std::string field;
  std::optional<long long> first;
};

class ReadSeries : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSeries, ReadsNumbersAndRefusesOtherBytes) {
  const auto& c = GetParam();
  const auto got = FigurePacking::readSeries(c.field);
  if (!c.first) {
    EXPECT_FALSE(got);
    return;
  }
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)[0], *c.first);
}

// Blank slots read as 0 and a field may end early, but a space between digits or a minus without
// digits is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadSeries,
    ::testing::Values(ReadCase{"Blank", std::string(84, ' '), 0},
                      ReadCase{"Short", "    12", 12},
                      ReadCase{"Letters", "    1A" + std::string(78, ' '), std::nullopt},
                      ReadCase{"BlankInside", "  1 2 " + std::string(78, ' '), std::nullopt},
                      ReadCase{"LoneMinus", "     -" + std::string(78, ' '), std::nullopt},
                      ReadCase{"Minus", "    -3" + std::string(78, ' '), -3},
                      ReadCase{"LeftAligned", "7     " + std::string(78, ' '), 7},
                      ReadCase{"LeadingZeros", "000042" + std::string(78, ' '), 42}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigurePacking, TelIsFiveCountsOfFourDigits) {
  EXPECT_EQ(FigurePacking::packTel({37, 0, 9999, 1, 20}), "00370000999900010020");
  // Four digits end at 9999, and a count has no room for a sign.
  EXPECT_FALSE(FigurePacking::packTel({10000, 0, 0, 0, 0}));
  EXPECT_FALSE(FigurePacking::packTel({-1, 0, 0, 0, 0}));
  const auto zeros = FigurePacking::readTel(std::string(20, '0'));
  ASSERT_TRUE(zeros);
  EXPECT_EQ(*zeros, (TelCounts{0, 0, 0, 0, 0}));
  const auto counts = FigurePacking::readTel("00370000999900010020");
  ASSERT_TRUE(counts);
  EXPECT_EQ(*counts, (TelCounts{37, 0, 9999, 1, 20}));
  EXPECT_FALSE(FigurePacking::readTel("00x70000999900010020"));
}

}  // namespace
}  // namespace lanshan::poststructure

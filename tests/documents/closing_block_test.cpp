// The closing block of the three kinds of notice: authority and date
// centred on each other, the fixed lines of test-and-assessment notices,
// and the issue line.
#include "documents/closing_block.h"

#include <gtest/gtest.h>

#include "documents/notice_text.h"
#include "text/chinese_numerals.h"

namespace lanshan::documents {
namespace {

std::string sp(int n) { return NoticeText::spaces(n); }

const std::string kAuthority16 = "青禾市职称改革工作领导小组办公室";

TEST(ClosingBlock, IssueLineInArabicDigitsWithoutLeadingZeros) {
  EXPECT_EQ(ClosingBlock::issueLine({2003, 9, 5}), "2003年9月5日印发" + sp(1));
  EXPECT_EQ(ClosingBlock::issueLine({2026, 12, 31}), "2026年12月31日印发" + sp(1));
}

TEST(ClosingBlock, EvaluationAuthorityAndDateCentredOnEachOther) {
  struct Case {
    std::string authority;
    text::Date date;
    std::string authorityIndent, dateIndent;
  };
  const std::vector<Case> cases = {
      // 16 characters and a date of 10 (二００三年五月五日 is 9, 二００三年十月十五日 10).
      {kAuthority16, {2003, 10, 15}, sp(10), sp(13)},
      // A date of 11 characters: 10 + 2 full-width and a half-width space.
      {kAuthority16, {2003, 10, 25}, sp(10), sp(12) + " "},
      // An authority shorter than the date: the date is the longer line.
      {"西郊区人事局", {2003, 12, 31}, sp(17), sp(14)},
      {"西郊区人事局办", {2003, 12, 31}, sp(16) + " ", sp(14)},
  };
  for (const auto& c : cases) {
    const auto lines = ClosingBlock::evaluation(c.authority, c.date);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], c.authorityIndent + c.authority) << c.authority;
    EXPECT_TRUE(lines[1].starts_with(c.dateIndent + "二０")) << lines[1];
    EXPECT_FALSE(lines[1].starts_with(c.dateIndent + " ")) << lines[1];
    EXPECT_EQ(lines[2], ClosingBlock::issueLine(c.date));
  }
}

TEST(ClosingBlock, AssessmentDatePlacedByItsWidth) {
  struct Case {
    text::Date date;
    std::string indent;
  };
  // 8 full-width and one half-width space; two more half-width when the
  // date's bytes are not a multiple of 4; INT((36 - bytes) / 4) full-width.
  const std::vector<Case> cases = {
      {{2003, 5, 5}, sp(8) + " " + "  " + sp(4)},    // 二〇〇三年五月五日: 18 bytes
      {{2003, 10, 15}, sp(8) + " " + sp(4)},         // 20 bytes
      {{2003, 12, 31}, sp(8) + " " + sp(3)},         // 24 bytes
      {{2003, 12, 15}, sp(8) + " " + "  " + sp(3)},  // 22 bytes
  };
  for (const auto& c : cases) {
    const auto lines = ClosingBlock::assessment(c.date);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], sp(10) + kAuthority16);
    EXPECT_EQ(lines[1], c.indent + text::ChineseNumerals::date(c.date, "〇"));
  }
}

TEST(ClosingBlock, RecognitionLinesCentredOnTheLongest) {
  const auto lines =
      ClosingBlock::recognition({"青禾市西郊区职称改革工作领导小组", "办公室"}, {2026, 3, 9});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], sp(10) + "青禾市西郊区职称改革工作领导小组");
  EXPECT_EQ(lines[1], sp(10 + 6) + " " + "办公室");  // 13 characters shorter
  EXPECT_EQ(lines[2], sp(10 + 3) + " " + "二〇二六年三月九日");
  EXPECT_EQ(lines[3], "2026年3月9日印发" + sp(1));
}

}  // namespace
}  // namespace lanshan::documents

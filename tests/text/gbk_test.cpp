#include "text/gbk.h"

#include <gtest/gtest.h>

using namespace lanshan::text;

TEST(Gbk, RoundTripsChineseAndAscii) {
  const std::string utf8 = "澜杉 PERBASE 职称评审";
  auto gbk = toGbk(utf8);
  ASSERT_TRUE(gbk);
  EXPECT_EQ(gbk->size(), gbkWidth(utf8));
  EXPECT_EQ(gbk->substr(0, 2), "\xC0\xBD");  // 澜
  auto back = fromGbk(*gbk);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, utf8);
}

TEST(Gbk, RefusesWhatGbkCannotHold) {
  EXPECT_FALSE(toGbk("emoji \xF0\x9F\x98\x80"));
  EXPECT_FALSE(isGbkEncodable("\xEA\xB0\x80"));  // a Hangul syllable
  EXPECT_FALSE(toGbk("\xFF broken utf8"));
}

TEST(Gbk, RefusesBytesThatAreNotGbk) {
  EXPECT_FALSE(fromGbk("\x81"));        // lead byte without its trail
  EXPECT_FALSE(fromGbk("ab\xFF\xFF"));  // 0xFF is no GBK lead byte
}

struct CutCase {
  const char* name;
  std::string text;
  std::size_t bytes;
  std::string expected;
};

class CutToWidth : public testing::TestWithParam<CutCase> {};

TEST_P(CutToWidth, CutsAtAWholeCharacter) {
  const auto& c = GetParam();
  EXPECT_EQ(cutToWidth(c.text, c.bytes), c.expected);
  EXPECT_LE(gbkWidth(cutToWidth(c.text, c.bytes)), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutToWidth,
    testing::Values(CutCase{"fits", "张三", 4, "张三"},
                    CutCase{"oddWidthDropsHalfCharacter", "张三丰", 5, "张三"},
                    CutCase{"mixed", "a张b", 2, "a"},
                    CutCase{"zero", "张", 0, ""},
                    CutCase{"halfOfLastCharacterDropped", "经济(法律)", 8, "经济(法"}),
    [](const auto& info) { return info.param.name; });

TEST(Gbk, CutsGbkBytesAtAWholeCharacter) {
  auto gbk = *toGbk("职称a");
  EXPECT_EQ(cutGbkBytes(gbk, 3), gbk.substr(0, 2));
  EXPECT_EQ(cutGbkBytes(gbk, 5), gbk);
}

/*
 * Checks the string helpers for comparing codes, trimming, removing blanks, padding and
 * recognising digits. The cases stress the uneven ones: which side may be empty, which side is
 * trimmed, and whether a length counts characters or bytes.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

using namespace lanshan::text;

TEST(PrefixEquals, FollowsTheEmptySideRules) {
  // The right side is the prefix sought in the left, so swapping them changes the answer: "410"
  // begins with "4", but not the reverse. An empty right side matches everything, an empty left
  // side only an empty right.
  struct Case {
    const char* left;
    const char* right;
    bool expected;
  } cases[] = {
      {"410", "4", true},    {"4", "410", false}, {"abc", "", true},
      {"", "", true},        {"", "0", false},    {"000", "000", true},
      {"123", "000", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(prefixEquals(c.left, c.right), c.expected) << c.left << " vs " << c.right;
}

TEST(CodeTests, OneOfAndBlankTrimTheStoredSide) {
  EXPECT_TRUE(isOneOf(" 07 ", {"01", "07"}));
  EXPECT_FALSE(isOneOf("0", {"01", "07"})) << "a prefix is not the code";
  EXPECT_FALSE(isOneOf("07", {}));
  EXPECT_TRUE(isBlank(""));
  EXPECT_TRUE(isBlank("   "));
  EXPECT_FALSE(isBlank(" x "));
}

TEST(SameIdentity, IsExactAfterTrimming) {
  EXPECT_TRUE(sameIdentity(" 12 ", "12"));
  EXPECT_FALSE(sameIdentity("1", "12"));
  // Codes are compared as text, so leading zeros count.
  EXPECT_FALSE(sameIdentity("1", "001"));
}

TEST(Blanks, RemovesHalfAndFullWidthBlanks) {
  EXPECT_EQ(removeBlanks("张　三 丰"), "张三丰");
  EXPECT_TRUE(containsBlank("张　三"));
  EXPECT_FALSE(containsBlank("张三"));
  EXPECT_EQ(trim("  a b  "), "a b");
}

TEST(Padding, FillsNamesAndWidths) {
  // padFullWidth counts characters and fills with full-width blanks; padToWidth counts GBK bytes
  // and fills with ordinary ones.
  EXPECT_EQ(padFullWidth("张三", 4), "张三　　");
  EXPECT_EQ(padFullWidth("欧阳明月", 4), "欧阳明月");
  EXPECT_EQ(padToWidth("张三", 6), "张三  ");
  // Three characters need 6 bytes; at 5 the last is dropped, and one blank fills the byte left
  // over.
  EXPECT_EQ(padToWidth("张三丰", 5), "张三 ");
}

TEST(Digits, RecognisesCodes) {
  EXPECT_TRUE(isAllDigits("724"));
  EXPECT_FALSE(isAllDigits(""));
  EXPECT_FALSE(isAllDigits("72a"));
  EXPECT_FALSE(isAllDigits("../"));
}

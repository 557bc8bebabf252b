/*
 * Checks the conversion between UTF-8 and GBK, and the cutting of text to a width counted in GBK
 * bytes. Fixed examples cover round trips, refusals and cuts. Exhaustive loops and a set of
 * awkward texts then compare toGbk and fromGbk with iconv run over the whole text, which serves as
 * the reference.
 */
#include "text/gbk.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>

using namespace lanshan::text;

TEST(Gbk, RoundTripsChineseAndAscii) {
  const std::string utf8 = "澜杉 PERBASE 职称评审";
  auto gbk = toGbk(utf8);
  ASSERT_TRUE(gbk);
  // The width is counted in GBK bytes, not characters: four Chinese characters after the last
  // blank give 8, the two at the front 4, and PERBASE with its two blanks 9, in all 21.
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

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores and must differ from the others in its list.
struct CutCase {
  const char* name;
  std::string text;
  std::size_t bytes;
  std::string expected;
};

class CutToWidth : public testing::TestWithParam<CutCase> {};

// "张三丰" takes 6 bytes; at a limit of 5 the last character would be split, so it goes entirely and
// 4 bytes remain. The second check holds the result to the limit even where an expected text were
// mistyped.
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
  // The text is 2 + 2 + 1 = 5 bytes. A cut at 3 falls inside the second character, so it moves
  // back to 2; a limit of 5 leaves the text whole.
  EXPECT_EQ(cutGbkBytes(gbk, 3), gbk.substr(0, 2));
  EXPECT_EQ(cutGbkBytes(gbk, 5), gbk);
}

// The converter keeps each character's conversion once learnt; it must give
// exactly what iconv gives for the whole text, refusals included.
namespace {

// Converts the entire input in one call and gives no value if any part of it is refused, so a
// partial result is never compared.
std::optional<std::string> iconvWhole(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Four output bytes for each input byte, plus a few, are more than either direction needs, so a
  // refusal cannot come from a full buffer.
  std::string out(in.size() * 4 + 8, '\0');
  // iconv takes a pointer to non-const input, hence the cast.
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv returns an error value on bad or truncated input and otherwise the number of
  // irreversible conversions, so demanding 0 also rules out substituted characters.
  if (rc != 0 || inLeft != 0) return std::nullopt;
  out.resize(static_cast<size_t>(outPtr - out.data()));
  return out;
}

// Encodes a code point up to 0xFFFF in one, two or three bytes. For 0xE9 the second branch gives
// 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. Surrogates are not filtered here; the caller skips them.
std::string utf8Of(std::uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

}  // namespace

TEST(Gbk, EveryBytePairDecodesAsIconvDoes) {
  int differing = 0;
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead)
    for (unsigned trail = 0; trail <= 0xFF; ++trail) {
      // The letters on both sides show what happens to the neighbours when a pair is refused or a
      // trail byte is taken as a character of its own. Appending single chars keeps a trail of 0
      // in the string, where a C string would end.
      const std::string text = std::string("a") + char(lead) + char(trail) + "b";
      // Twice: once as the converter learns the pair, once from its table.
      for (int pass = 0; pass < 2; ++pass)
        if (fromGbk(text) != iconvWhole("UTF-8", "GBK", text)) ++differing;
    }
  EXPECT_EQ(differing, 0);
}

TEST(Gbk, EveryCharacterOfThePlaneEncodesAsIconvDoes) {
  int differing = 0;
  for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
    // Surrogate code points are not characters and have no valid UTF-8 form.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string text = "x" + utf8Of(cp) + "y";
    for (int pass = 0; pass < 2; ++pass)
      if (toGbk(text) != iconvWhole("GBK", "UTF-8", text)) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

struct WholeTextCase {
  const char* name;
  std::string text;
};

class GbkWholeText : public testing::TestWithParam<WholeTextCase> {};

// Texts whose every character is known, mixed with ones the tables do not
// serve: the answer is still iconv's for the whole text.
TEST_P(GbkWholeText, EncodesAndDecodesAsIconvDoes) {
  // Each text goes both ways, whatever its real encoding, so UTF-8 is also read as GBK and GBK
  // bytes as UTF-8. Refusals must match as well, since two empty optionals compare equal.
  const auto& c = GetParam();
  EXPECT_EQ(toGbk(c.text), iconvWhole("GBK", "UTF-8", c.text));
  EXPECT_EQ(fromGbk(c.text), iconvWhole("UTF-8", "GBK", c.text));
}

// In overlongOfALearntCharacter the three bytes work out to (3 << 6) | 0x29 = 0xE9, the same code
// point as the "é" before them. A lookup by code point alone would accept them, though UTF-8
// forbids a longer form than needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GbkWholeText,
    testing::Values(
        WholeTextCase{"chinese", "张三 南京市第一中学 职称"},
        WholeTextCase{"gbkBytes", "\xD5\xC5\xC8\xFD\x20\xC4\xCF\xBE\xA9"},
        WholeTextCase{"gbkThenLoneLead", "\xD5\xC5\xC8"},
        WholeTextCase{"gbkThenBadTrail", "\xD5\xC5\xC8\x20"},
        WholeTextCase{"fourByteUtf8AfterChinese", "张\xF0\x9F\x98\x80"},
        WholeTextCase{"overlongSlash", "张\xC0\xAF"},
        WholeTextCase{"encodedSurrogate", "张\xED\xA0\x80"},
        WholeTextCase{"overlongOfALearntCharacter", "é\xE0\x83\xA9"},
        WholeTextCase{"truncatedThreeByte", "张\xE5\xBC"},
        WholeTextCase{"hangulAfterChinese", "张\xEA\xB0\x80"},
        WholeTextCase{"fullWidthAndSymbols", "（一）、—…①ⅠＡ€"}),
    [](const auto& info) { return info.param.name; });

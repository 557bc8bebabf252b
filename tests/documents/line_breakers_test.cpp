// The three line breakers of notices: on Chinese text alone every line is
// the one the fixed byte counts give (checked against those counts applied
// to the GBK bytes), and on text that mixes ASCII into it, or is ASCII
// alone, no cut falls inside a character, 堃 (88D2) and 昇 (954E) included,
// whose lead bytes lie below 0xA0.
#include "documents/line_breakers.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "documents/notice_text.h"
#include "text/gbk.h"

namespace lanshan::documents {
namespace {

using Lines = std::vector<std::string>;

// value() throws when a text has no GBK form, so a sample that cannot be encoded stops the test
// instead of comparing wrong byte counts.
std::string gbk(const std::string& utf8) { return text::toGbk(utf8).value(); }

// Looks at the two raw bytes at i without checking that a character starts there, as a plain byte
// count would. With fewer than two bytes left there is nothing to pull, hence the early false.
bool isPulledGbk(const std::string& b, std::size_t i) {
  if (i + 1 >= b.size()) return false;
  const std::string two = b.substr(i, 2);
  for (const char* s : {"；", "、", "。", "：", "，"})
    if (two == gbk(s)) return true;
  return false;
}

// The fixed cuts, applied to GBK bytes as older programs did: a byte above
// 160 starts a two-byte character, every other byte counts alone.
Lines paragraphByBytes(const std::string& b) {
  Lines out;
  std::size_t i = 0;
  while (i < b.size()) {
    const std::size_t start = i;
    std::size_t w = 0;
    // The limit is tested before a character is added, so a line may pass 56: one ASCII byte and
    // 27 two-byte characters make 55, and the next two-byte character brings it to 57.
    while (i < b.size() && w < 56) {
      // The cast matters where char is signed: a byte such as 0xD6 would otherwise be negative and
      // never exceed 160.
      const std::size_t len = static_cast<unsigned char>(b[i]) > 160 ? 2 : 1;
      i += len;
      w += len;
    }
    // A lead byte at the very end counts 2 and steps i past the text; i is brought back before it
    // is used as an offset again.
    if (i > b.size()) i = b.size();
    // Tested once, not in a loop, so only one sign joins a full line: 56 becomes 58, and a second
    // sign begins the next line.
    if (i < b.size() && isPulledGbk(b, i)) i += 2;
    out.push_back(b.substr(start, i - start));
  }
  return out;
}

// Takes its own copy of the text and eats it from the front. Up to 58 bytes stay one line; beyond
// that the cut is at 56, or at 58 when bytes 57 and 58 are the pause mark. So 60 bytes without
// that mark give 56 and 4.
Lines listByBytes(std::string b) {
  Lines out;
  while (b.size() > 58) {
    const std::size_t cut = b.substr(56, 2) == gbk("、") ? 58 : 56;
    out.push_back(b.substr(0, cut));
    b.erase(0, cut);
  }
  // The loop cuts at most 58 from more than 58 bytes, so b is empty here only when the text was
  // empty from the start.
  out.push_back(b.empty() ? gbk("　") : b);
  return out;
}

// Lines are cut while more than 52 bytes remain, yet each takes up to 56. What is left, 52 bytes
// at most, goes out through rest and is not added to the lines.
Lines sentenceByBytes(std::string b, std::string* rest) {
  Lines out;
  while (b.size() > 52) {
    // substr and erase both stop at the end of the text, so 53 to 56 bytes become one shorter or
    // full line and leave an empty rest.
    out.push_back(b.substr(0, 56));
    b.erase(0, 56);
  }
  *rest = b;
  return out;
}

Lines toGbkLines(const Lines& utf8) {
  Lines out;
  for (const auto& l : utf8) out.push_back(gbk(l));
  return out;
}

// Texts of `chars` characters drawn from a pool, signs among them.
std::string drawText(std::mt19937& rng, int chars, const std::vector<std::string>& pool) {
  std::string s;
  // The distribution includes both ends, hence size() - 1; an empty pool would wrap around to a
  // huge index.
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  for (int i = 0; i < chars; ++i) s += pool[pick(rng)];
  return s;
}

// Each of these has a lead byte above 160, so counting by bytes and walking by characters must
// agree, which makes this pool fit for exact comparison.
const std::vector<std::string> kChinese = {"李", "王", "中", "学", "、", "，", "。",
                                           "；", "：", "教", "师", "级", "格"};
// Characters of the GBK extension (lead byte below 0xA1) as names carry.
const std::vector<std::string> kChineseWithExtension = {"堃", "昇", "李", "、", "王", "。"};
const std::vector<std::string> kMixed = {"堃", "昇", "A", "1", "李", "、", "，", "。", " ", "x"};
const std::vector<std::string> kAscii = {"A", "b", "1", " ", ",", "."};

// Every line of every breaker is made of whole characters, and the lines
// together are the text.
void expectWholeCharacters(const std::string& text, const Lines& lines, std::string_view rest = {}) {
  std::string joined;
  for (const auto& l : lines) {
    // The lines are UTF-8, so a cut inside a character leaves a broken sequence at the end of one
    // line, and the conversion to GBK then has no value.
    EXPECT_TRUE(text::toGbk(l).has_value()) << "a line cut inside a character: " << l;
    if (l != "　") joined += l;
  }
  joined += rest;
  // An empty last piece stands as a full-width space; the text never has one.
  EXPECT_EQ(joined, text);
}

// 90 characters are 180 bytes, enough for four lines. The fixed seed repeats the same texts on
// each run with the same library, and the failing text is printed.
TEST(Paragraph, ChineseTextGivesTheLinesOfTheFixedCounts) {
  std::mt19937 rng(7);
  for (int chars = 0; chars <= 90; ++chars) {
    for (int round = 0; round < 30; ++round) {
      const std::string t = drawText(rng, chars, kChinese);
      Lines lines;
      LineBreakers::paragraph(t, lines);
      ASSERT_EQ(toGbkLines(lines), paragraphByBytes(gbk(t))) << t;
    }
  }
}

TEST(Paragraph, NamedCases) {
  std::string full;
  for (int i = 0; i < 28; ++i) full += "中";
  struct Case {
    std::string name, text;
    Lines expected;
  };
  // 中 is three bytes in UTF-8 but two in GBK, so substr(0, 27 * 3) keeps 27 characters of width
  // 54. With the leading A that is 55, and 堃 then ends the line at 57.
  const std::vector<Case> cases = {
      {"empty paragraph adds no line", "", {}},
      {"exactly 56 bytes is one line", full, {full}},
      {"a full stop after a full line is pulled onto it", full + "。", {full + "。"}},
      {"of two signs only the first is pulled", full + "。，李", {full + "。", "，李"}},
      {"an ASCII byte before a Chinese character at byte 56 gives 57",
       "A" + full, {"A" + full}},
      {"堃 starting at byte 56 is taken whole",
       "A" + full.substr(0, 27 * 3) + "堃" + "李", {"A" + full.substr(0, 27 * 3) + "堃", "李"}},
      {"昇 after 55 ASCII bytes is taken whole",
       std::string(55, 'a') + "昇" + "b", {std::string(55, 'a') + "昇", "b"}},
      {"ASCII alone cuts at 56", std::string(60, 'a'), {std::string(56, 'a'), std::string(4, 'a')}},
  };
  for (const auto& c : cases) {
    Lines lines;
    LineBreakers::paragraph(c.text, lines);
    EXPECT_EQ(lines, c.expected) << c.name;
  }
}

TEST(Paragraph, ByteCountsSplitExtensionCharactersThatTheBreakerKeepsWhole) {
  // Older programs took a byte above 160 for a lead byte: 堃 (88D2) read as
  // a single byte 0x88 followed by the lead byte 0xD2.
  std::string t;
  // 27 characters fill 54 bytes. The byte rule then counts 0x88 alone for 55 and takes D2 with the
  // 95 of 昇 for 57, so the first line ends in a lead byte without its partner.
  for (int i = 0; i < 27; ++i) t += "中";
  t += "堃昇李";
  bool byteCutSplits = false;
  for (const auto& l : paragraphByBytes(gbk(t)))
    if (!text::fromGbk(l)) byteCutSplits = true;
  // Shows that this text really is split by the byte rule; without it the check of the breaker
  // below could pass on a harmless sample.
  EXPECT_TRUE(byteCutSplits);
  Lines lines;
  LineBreakers::paragraph(t, lines);
  expectWholeCharacters(t, lines);
}

TEST(Paragraph, MixedAndAsciiTextAtEveryWidthCutsWholeCharacters) {
  std::mt19937 rng(11);
  for (const auto* pool : {&kMixed, &kAscii, &kChineseWithExtension}) {
    for (int chars = 0; chars <= 120; ++chars) {
      for (int round = 0; round < 10; ++round) {
        const std::string t = drawText(rng, chars, *pool);
        Lines lines;
        LineBreakers::paragraph(t, lines);
        expectWholeCharacters(t, lines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
          // A line ends at 56 or 57 when its last character crosses the limit, and one pulled sign
          // of 2 makes 59 at most. Only the last line may fall short of 56.
          EXPECT_LE(NoticeText::width(lines[i]), 59u);
          if (i + 1 < lines.size()) {
            EXPECT_GE(NoticeText::width(lines[i]), 56u) << lines[i];
          }
        }
      }
    }
  }
}

TEST(ListBreaker, ChineseTextGivesTheLinesOfTheFixedCounts) {
  std::mt19937 rng(13);
  // The extension characters can be compared exactly here, unlike in the paragraph test: the cuts
  // lie at the even offsets 56 and 58, and text made only of two-byte characters is never split
  // there.
  for (const auto* pool : {&kChinese, &kChineseWithExtension}) {
    for (int chars = 0; chars <= 90; ++chars) {
      for (int round = 0; round < 30; ++round) {
        const std::string t = drawText(rng, chars, *pool);
        Lines lines;
        LineBreakers::list(t, lines);
        ASSERT_EQ(toGbkLines(lines), listByBytes(gbk(t))) << t;
      }
    }
  }
}

TEST(ListBreaker, NamedCases) {
  std::string c28;
  for (int i = 0; i < 28; ++i) c28 += "中";
  struct Case {
    std::string name, text;
    Lines expected;
  };
  // Where a paragraph takes a crossing character onto the line, the list moves it down: A and 27
  // characters are 55, 堃 would end at 57, so the line stays at 55. These texts are at least 59
  // wide, since 58 would not be cut at all.
  const std::vector<Case> cases = {
      {"58 bytes stay one line", c28 + "李", {c28 + "李"}},
      {"a pause mark on bytes 57 and 58 stays on the line", c28 + "、李", {c28 + "、", "李"}},
      {"another sign there begins the next line", c28 + "，李", {c28, "，李"}},
      {"堃 across bytes 56 and 57 moves whole to the next line",
       "A" + c28.substr(0, 27 * 3) + "堃李", {"A" + c28.substr(0, 27 * 3), "堃李"}},
      {"昇 across bytes 56 and 57 moves whole to the next line",
       "A" + c28.substr(0, 27 * 3) + "昇" + std::string(3, 'b'),
       {"A" + c28.substr(0, 27 * 3), "昇bbb"}},
      {"a pause mark after an odd cut stays on the line",
       "A" + c28.substr(0, 27 * 3) + "、昇", {"A" + c28.substr(0, 27 * 3) + "、", "昇"}},
      {"ASCII alone cuts at 56", std::string(59, 'a'), {std::string(56, 'a'), "aaa"}},
  };
  for (const auto& c : cases) {
    Lines lines;
    LineBreakers::list(c.text, lines);
    EXPECT_EQ(lines, c.expected) << c.name;
  }
}

TEST(ListBreaker, MixedAndAsciiTextAtEveryWidthCutsWholeCharacters) {
  std::mt19937 rng(17);
  for (const auto* pool : {&kMixed, &kAscii}) {
    for (int chars = 0; chars <= 120; ++chars) {
      for (int round = 0; round < 10; ++round) {
        const std::string t = drawText(rng, chars, *pool);
        Lines lines;
        LineBreakers::list(t, lines);
        expectWholeCharacters(t, lines);
        for (const auto& l : lines) EXPECT_LE(NoticeText::width(l), 58u) << l;
      }
    }
  }
}

TEST(SentenceBreaker, ChineseTextGivesTheLinesOfTheFixedCounts) {
  std::mt19937 rng(19);
  for (const auto* pool : {&kChinese, &kChineseWithExtension}) {
    for (int chars = 0; chars <= 90; ++chars) {
      for (int round = 0; round < 20; ++round) {
        const std::string t = drawText(rng, chars, *pool);
        Lines lines;
        // The rest is returned apart from the lines, so both must be compared; a breaker that
        // dropped the tail would still give the right lines.
        const std::string rest = LineBreakers::sentence(t, lines);
        std::string restBytes;
        ASSERT_EQ(toGbkLines(lines), sentenceByBytes(gbk(t), &restBytes)) << t;
        EXPECT_EQ(gbk(rest), restBytes);
      }
    }
  }
}

TEST(SentenceBreaker, NamedCases) {
  std::string c26, c28;
  for (int i = 0; i < 26; ++i) c26 += "中";
  c28 = c26 + "中中";
  struct Case {
    std::string name, text;
    Lines expected;
    std::string rest;
  };
  // The cases stand on both sides of the two limits: 52 is all rest, 54 and 56 are all line, and
  // 58 leaves one character over.
  const std::vector<Case> cases = {
      {"52 bytes stay whole as the rest", c26, {}, c26},
      {"54 bytes make a line and leave nothing", c26 + "中", {c26 + "中"}, ""},
      {"56 bytes make a line and leave nothing", c28, {c28}, ""},
      {"58 bytes leave the last character", c28 + "。", {c28}, "。"},
      {"昇 across bytes 56 and 57 moves whole to the rest",
       "A" + c28.substr(0, 27 * 3) + "昇", {"A" + c28.substr(0, 27 * 3)}, "昇"},
      {"ASCII alone", std::string(60, 'a'), {std::string(56, 'a')}, "aaaa"},
  };
  for (const auto& c : cases) {
    Lines lines;
    EXPECT_EQ(LineBreakers::sentence(c.text, lines), c.rest) << c.name;
    EXPECT_EQ(lines, c.expected) << c.name;
  }
}

TEST(SentenceBreaker, MixedAndAsciiTextAtEveryWidthCutsWholeCharacters) {
  std::mt19937 rng(23);
  for (const auto* pool : {&kMixed, &kAscii}) {
    for (int chars = 0; chars <= 120; ++chars) {
      for (int round = 0; round < 10; ++round) {
        const std::string t = drawText(rng, chars, *pool);
        Lines lines;
        const std::string rest = LineBreakers::sentence(t, lines);
        // The rest is passed along because the lines alone are not the whole text. Neither limit
        // has room for a pulled sign: 56 for a line and 52 for the rest.
        expectWholeCharacters(t, lines, rest);
        EXPECT_LE(NoticeText::width(rest), 52u);
        for (const auto& l : lines) EXPECT_LE(NoticeText::width(l), 56u);
      }
    }
  }
}

TEST(NameForm, TwoCharacterNamesAreSpacedOthersUnchanged) {
  // Only two two-byte characters are spaced. Lily has the same four bytes and Li the same two
  // characters, yet both stay as they are, and trailing blanks are dropped before the name is
  // judged.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"李明", "李　明"}, {"李明  ", "李　明"}, {"堃昇", "堃　昇"}, {"王小明", "王小明"},
      {"欧阳小明", "欧阳小明"}, {"Li", "Li"}, {"Lily", "Lily"}, {"", ""}, {"A李", "A李"}};
  for (const auto& [name, form] : cases) EXPECT_EQ(NoticeText::nameForm(name), form) << name;
}

}  // namespace
}  // namespace lanshan::documents

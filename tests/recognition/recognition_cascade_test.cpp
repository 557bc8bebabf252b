/*
 * Tests the rules by which class, level and series of a recognition entry narrow the lists, empty
 * dependent fields and set the captions. The functions work on plain code lists and drafts, so no
 * form or table is needed. The level governs the series and what follows it, the series governs
 * the rest, and the class acts on the date and the committee. A change function alters the draft
 * in place and returns the fields it emptied.
 */
#include "recognition/recognition_cascade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lanshan::recognition {
namespace {

std::vector<std::string> codes(const data::CodeList& l) { return l.codes(); }

data::CodeList levels() {
  data::CodeList l;
  for (const char* c : {"1", "2", "3", "4", "5"}) l.add(c, std::string("级") + c);
  return l;
}

data::CodeList series() {
  data::CodeList l;
  for (const char* c : {"001", "101", "201", "222", "501", "301", "322"}) l.add(c, c);
  return l;
}

TEST(RecognitionCascade, LevelsOfAClass) {
  // Class 1 loses levels 1 and 2, while an empty class restricts nothing and keeps all five.
  EXPECT_EQ(codes(RecognitionCascade::levelsOf(levels(), "1")),
            (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_EQ(codes(RecognitionCascade::levelsOf(levels(), "2")),
            (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(codes(RecognitionCascade::levelsOf(levels(), "")).size(), 5u);
}

TEST(RecognitionCascade, SeriesOfALevel) {
  struct Case {
    const char* level;
    std::vector<std::string> series;
  };
  // In this list the first digit decides: level 1 takes 0, level 2 takes 1, level 3 takes 2 and 5,
  // and levels 4 and 5 both take 3. So 501 belongs to level 3 and not to level 5. An empty or
  // unknown level gives an empty list.
  const std::vector<Case> cases = {{"1", {"001"}},
                                   {"2", {"101"}},
                                   {"3", {"201", "222", "501"}},
                                   {"4", {"301", "322"}},
                                   {"5", {"301", "322"}},
                                   {"", {}},
                                   {"6", {}}};
  for (const auto& c : cases)
    EXPECT_EQ(codes(RecognitionCascade::seriesOf(series(), c.level)), c.series) << c.level;
}

// Fills the fields that hang on class, level and series, so that one emptied by a change can be
// told from one that was never set.
data::RecognitionDraft dated(const std::string& cls) {
  data::RecognitionDraft d;
  d.classcode = cls;
  d.levelcode = "1";
  d.nspecgrpcode = "001";
  d.proffcode = "102";
  d.dateYear = "2015";
  d.dateMonth = "05";
  d.dateDay = "03";
  d.ospecgrp = "某评委会";
  d.dspeccode = "101";
  d.dspec1 = "桥梁";
  d.dage = "8";
  return d;
}

TEST(RecognitionCascade, ClassChangesKeepOrEmptyTheDate) {
  struct Case {
    const char* from;
    const char* to;
    bool emptied;
  };
  // The new class decides, not the old one: going to 1 or 4 empties the date and the committee,
  // going to 2 or 3 keeps them. So 3 to 4 empties while 4 to 2 does not.
  for (const Case& c : {Case{"2", "1", true}, Case{"2", "3", false}, Case{"3", "4", true},
                        Case{"4", "2", false}, Case{"", "2", false}}) {
    auto d = dated(c.from);
    const auto cleared = RecognitionCascade::classChanged(d, c.to);
    SCOPED_TRACE(std::string(c.from) + "->" + c.to);
    EXPECT_EQ(d.classcode, c.to);
    EXPECT_EQ(d.dateYear.empty(), c.emptied);
    EXPECT_EQ(d.ospecgrp.empty(), c.emptied);
    EXPECT_EQ(cleared.empty(), !c.emptied);
    // The level and what hangs on it stay, whatever the class.
    EXPECT_EQ(d.levelcode, "1");
    EXPECT_EQ(d.nspecgrpcode, "001");
    EXPECT_EQ(d.dspeccode, "101");
  }
}

TEST(RecognitionCascade, LevelAndSeriesChangesEmptyWhatHangsOnThem) {
  auto d = dated("2");
  const auto byLevel = RecognitionCascade::levelChanged(d, "3");
  EXPECT_EQ(d.levelcode, "3");
  // Nine fields: the series, the qualification, three parts of the date, the committee, dspeccode,
  // dspec1 and dage.
  EXPECT_EQ(byLevel.size(), 9u);
  for (const auto* s : {&d.nspecgrpcode, &d.proffcode, &d.dateYear, &d.dateMonth, &d.dateDay,
                        &d.ospecgrp, &d.dspeccode, &d.dspec1, &d.dage})
    EXPECT_TRUE(s->empty());
  EXPECT_EQ(d.classcode, "2");

  // Starts from a full draft again, since the level change emptied the first one.
  d = dated("2");
  const auto bySeries = RecognitionCascade::seriesChanged(d, "201");
  EXPECT_EQ(d.nspecgrpcode, "201");
  EXPECT_EQ(d.levelcode, "1");
  // One fewer than for the level, because the series is now the value being set.
  EXPECT_EQ(bySeries.size(), 8u);
  EXPECT_TRUE(d.proffcode.empty());
  EXPECT_TRUE(d.dspec1.empty());
}

TEST(RecognitionCascade, SecondEducationClickEmptiesItsRow) {
  data::RecognitionDraft d;
  d.educ2 = {"2008", "06", "东岭大学", "公共卫生", "22"};
  // Ticking empties the row too, not just unticking: the flag becomes true and the values filled
  // in above are gone. The five reported fields are the five entries of the row.
  EXPECT_EQ(RecognitionCascade::secondEducationClicked(d, true).size(), 5u);
  EXPECT_TRUE(d.secondEducation);
  EXPECT_TRUE(d.educ2.code.empty());
  EXPECT_TRUE(d.educ2.college.empty());
}

TEST(RecognitionCascade, CaptionsFollowTheClass) {
  // The captions are C strings, so STREQ compares their text where EQ would compare pointers.
  EXPECT_STREQ(RecognitionCascade::captions("1").qualification, "待认定资格");
  EXPECT_FALSE(RecognitionCascade::captions("1").dateEnabled);
  EXPECT_STREQ(RecognitionCascade::captions("4").date, "何时入选");
  EXPECT_STREQ(RecognitionCascade::captions("4").committee, "何高层次人才");
  EXPECT_STREQ(RecognitionCascade::captions("2").qualification, "已取得资格");
  EXPECT_STREQ(RecognitionCascade::captions("3").date, "评审时间");
  EXPECT_STREQ(RecognitionCascade::captions("").committee, "原评委会名称");
}

TEST(RecognitionCascade, DetailAndVocationalSeries) {
  for (const char* s : {"411", "432", "716"}) EXPECT_TRUE(RecognitionCascade::detailTaken(s));
  for (const char* s : {"401", "433", ""}) EXPECT_FALSE(RecognitionCascade::detailTaken(s));
  EXPECT_TRUE(RecognitionCascade::vocationalSeries("322"));
  EXPECT_TRUE(RecognitionCascade::vocationalSeries("222"));
  EXPECT_FALSE(RecognitionCascade::vocationalSeries("223"));
  // The whole three-digit code must match; the 22 that ends both 322 and 222 is not enough.
  EXPECT_FALSE(RecognitionCascade::vocationalSeries("22"));
}

}  // namespace
}  // namespace lanshan::recognition

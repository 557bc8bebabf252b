// The text of recognition notices: graduates (class 1) by title and unit,
// military officers and persons transferred in (classes 2 and 3) with one
// or several titles, and the earlier date in Arabic digits.
#include "documents/recognition_notice.h"

#include <gtest/gtest.h>

#include "documents/notice_text.h"

namespace lanshan::documents {
namespace {

using Lines = std::vector<std::string>;

const ExactNames kTitles({{"410", "助理工程师"}, {"420", "技术员"}, {"430", "中学三级教师"}});

// The braces fill the person's fields in order, so the arguments must keep that order. The
// defaults suit graduates, whose text uses neither an earlier date nor a body.
RecognisedNoticePerson person(std::string name, std::string company, std::string nproff,
                              std::string cls = "1", std::string edate = "",
                              std::string ospecgrp = "") {
  return {"810001" + cls + "4", std::move(name), std::move(company), std::move(nproff), cls, "4",
          std::move(edate), std::move(ospecgrp)};
}

const RecognitionNotice::Head kHead{"青职任", "20260031", "初级", "西郊区教育局"};

// Persons are grouped by title and then by unit. 等三人 counts all three holders of title 410 over
// both schools, though only 张三 is named on that line, because the last unit's line closes the
// title. The subject counts all four persons.
TEST(RecognitionNotice, GraduatesByTitleAndUnit) {
  const std::vector<RecognisedNoticePerson> persons = {
      person("李明", "西郊区第一中学", "410"), person("王小红", "西郊区第一中学", "410"),
      person("张三", "西郊区第二中学", "410"), person("赵六", "西郊区第二中学", "420")};
  const Lines expected = {
      "   " + NoticeText::spaces(8) + "青职任〔2026〕31号",  // (24 - 18) / 2 half-width spaces
      "关于李明等四人初级职务",
      "任职资格的通知",
      "西郊区教育局：",
      "    根据青职改办[2001]11号文件精神,经单位考核同意,认定：",
      "    西郊区第一中学  李明、王小红；",
      "    西郊区第二中学  张三等三人具备助理工程师任职资格。",
      "    西郊区第二中学  赵六具备技术员任职资格。",
  };
  EXPECT_EQ(RecognitionNotice::compose(kHead, persons, kTitles), expected);
}

TEST(RecognitionNotice, OneGraduateHasNoCountWords) {
  const Lines lines = RecognitionNotice::compose(kHead, {person("李明", "一中", "430")}, kTitles);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "关于李明初级职务");
  EXPECT_EQ(lines[5], "    一中  李明具备中学三级教师任职资格。");
}

// The text breaks at 56 columns, a Chinese character counting as two: the first line has 4 for the
// indent, 12 for the date, 18 up to the comma and 22 for the rest.
TEST(RecognitionNotice, OfficersOfOneTitle) {
  const std::vector<RecognisedNoticePerson> persons = {
      person("李明", "一中", "410", "2", "2003/05/03", "某部政治部"),
      person("王小红", "二中", "410", "2", "2003/05/03", "某部政治部")};
  const Lines lines = RecognitionNotice::compose(kHead, persons, kTitles);
  const Lines expected = {
      "    2003年5月3日经某部政治部任命，李明、王小红等二人取得",
      "助理工程师任职资格。",
      "    根据青职改办〔1997〕18号文件精神，经审核，认定李明等",
      "二人具备助理工程师任职资格。",
  };
  ASSERT_EQ(lines.size(), 4u + expected.size());
  EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), expected);
}

// The class alone does not choose the words: the two class 2 cases differ only in the body, and
// 某军区评审委员会 gives 评审通过 where 某部政治部 gives 任命.
TEST(RecognitionNotice, EvaluatedOfficersAndTransfersSayEvaluated) {
  struct Case {
    std::string cls, body, words;
  };
  const std::vector<Case> cases = {{"2", "某军区评审委员会", "评审通过"},
                                   {"2", "某部政治部", "任命"},
                                   {"3", "某市工程系列评委会", "评审通过"}};
  for (const auto& c : cases) {
    const Lines lines = RecognitionNotice::compose(
        kHead, {person("李明", "一中", "410", c.cls, "2003/10/15", c.body)}, kTitles);
    EXPECT_EQ(lines[4].substr(0, lines[4].find("，")),
              "    2003年10月15日经" + c.body + c.words)
        << c.cls << c.body;
  }
}

// With several titles the first line ends in a colon, each title has its own paragraph, and the
// closing sentence says 上述 in place of a title. 张三 is alone in his, so it has no count words.
TEST(RecognitionNotice, TransfersOfSeveralTitlesMakeAParagraphEach) {
  const std::vector<RecognisedNoticePerson> persons = {
      person("李明", "一中", "410", "3", "2003/05/15", "甲市评委会"),
      person("王小红", "二中", "410", "3", "2003/05/15", "甲市评委会"),
      person("张三", "二中", "420", "3", "2003/05/15", "甲市评委会")};
  const Lines lines = RecognitionNotice::compose(kHead, persons, kTitles);
  const Lines expected = {
      "    2003年５月15日经甲市评委会评审通过：",
      "    李明、王小红等二人取得助理工程师任职资格；",
      "    张三取得技术员任职资格。",
      "    根据青职改办〔1997〕18号文件精神，经审核，认定李明等",
      "三人具备上述任职资格。",
  };
  EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), expected);
}

// When just one of month and day has a single digit, that digit is written full-width: 5 and 15
// would take 1 + 2 = 3 bytes, ５ and 15 take 4. Two single digits already make 2 and stay
// half-width.
TEST(RecognitionNotice, ArabicDatesTakeAnEvenNumberOfBytes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2003/05/03", "2003年5月3日"},   {"2003/05/15", "2003年５月15日"},
      {"2003/10/03", "2003年10月３日"}, {"2003/10/15", "2003年10月15日"},
      {"2003.12.31", "2003年12月31日"}, {"2003/01/09", "2003年1月9日"}};
  for (const auto& [stored, words] : cases) {
    EXPECT_EQ(RecognitionNotice::arabicDate(stored), words) << stored;
    EXPECT_EQ(NoticeText::width(words.substr(words.find("年") + 3)) % 2, 0u) << stored;
  }
  EXPECT_TRUE(RecognitionNotice::hasDate("2003/05/03"));
  // A zero month or day or a blank year counts as no date, even when the other parts are filled.
  for (const char* missing : {"", "          ", "2003/00/03", "2003/05/00", "    /05/03"})
    EXPECT_FALSE(RecognitionNotice::hasDate(missing)) << missing;
}

// The core is the prefix, the bracketed year and the number without leading zeros; half of what it
// lacks of 24 bytes goes in front as spaces. 西职〔2026〕100号 takes 4 + 8 + 5 = 17, so 7 is halved to
// 3. The long prefix makes 36 and gets only the fixed spaces(8).
TEST(RecognitionNotice, NumberLineIsCentredOnItsCore) {
  EXPECT_EQ(RecognitionNotice::numberLine("青职任", "20260031"),
            "   " + NoticeText::spaces(8) + "青职任〔2026〕31号");
  EXPECT_EQ(RecognitionNotice::numberLine("青禾市职称改革办公室任字", "20260031"),
            NoticeText::spaces(8) + "青禾市职称改革办公室任字〔2026〕31号");
  // A core of 17 bytes: INT(7 / 2) half-width spaces.
  EXPECT_EQ(RecognitionNotice::numberLine("西职", "20260100"),
            "   " + NoticeText::spaces(8) + "西职〔2026〕100号");
}

}  // namespace
}  // namespace lanshan::documents

// The texts of the two applicant notices, composed for one person and for
// several persons, titles and units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/assessment_notice.h"
#include "documents/evaluation_notice.h"
#include "documents/notice_text.h"

namespace lanshan::documents {
namespace {

using Lines = std::vector<std::string>;

std::string sp(int n) { return NoticeText::spaces(n); }

const ExactNames kTitles({{"101", "工程师"},
                          {"102", "助理工程师"},
                          {"201", "技术员"},
                          {"310", "中学二级教师"},
                          {"320", "小学一级教师"}});

// The default code gives specgrp 401, its characters 4 to 6. A code of fewer than three characters
// would make substr throw.
ApplicantNoticePerson person(std::string name, std::string company, std::string proff,
                             std::string proff1 = "", std::string code = "8104010001") {
  ApplicantNoticePerson p;
  p.code = std::move(code);
  p.name = std::move(name);
  p.company = std::move(company);
  // Read from p.code, not from the parameter, which has been moved from by now.
  p.specgrp = p.code.substr(3, 3);
  p.proff = std::move(proff);
  p.proff1 = std::move(proff1);
  p.fileno = "20260012";
  // Differs from the dates in both heads, so the expected closing lines show that the date printed
  // is the head's.
  p.fdate = {2026, 7, 1};
  p.subComp = "001";
  return p;
}

EvaluationNotice::Head evaluationHead(std::string committee = "西郊区教育") {
  return {"青职任", std::move(committee), "西郊区教育局", {2026, 6, 20}};
}

TEST(EvaluationNotice, OnePersonHasNoCountWordsAndASpacedTwoCharacterName) {
  const Lines lines =
      EvaluationNotice::compose(evaluationHead(), {person("李明", "西郊区第一中学", "310")}, kTitles);
  // The subject writes the name as it is, while the sentence spreads a two-character name to the
  // width of three. The number loses its leading zeros, 0012 becoming 12.
  const Lines expected = {
      sp(1) + sp(6) + "  " + sp(2) + "青职任〔2026〕12号",
      "关于李明初级职务",
      "任职资格的通知",
      "西郊区教育局：",
      sp(2) + "经西郊区教育初级职务评审委员会评审通过：",
      sp(2) + "西郊区第一中学" + sp(1) + "李　明具备中学二级教师任职资格。",
      sp(2) + "取得任职资格的时间为二０二六年六月二十日。",
  };
  EXPECT_EQ(lines, expected);
}

// Persons are grouped by their titles and, within a group, by unit. A unit that is not the last of
// its group ends with a semicolon; the last carries the sentence with the count of the whole
// group. So 钱七 and 孙八 are followed by three, counting 赵六 of the unit before, and the subject
// counts all six.
TEST(EvaluationNotice, GroupsAndUnitRunsOfSeveralPersons) {
  const std::vector<ApplicantNoticePerson> persons = {
      person("李明", "一中", "101"),          person("王小红", "一中", "101"),
      person("张三丰", "二中A", "101"),       person("赵六", "二中A", "102", "201"),
      person("钱七", "三中", "102", "201"),   person("孙八", "三中", "102", "201"),
  };
  const Lines lines = EvaluationNotice::compose(evaluationHead(), persons, kTitles);
  const Lines expected = {
      sp(1) + sp(6) + "  " + sp(2) + "青职任〔2026〕12号",
      "关于李明等六人初级职务",
      "任职资格的通知",
      "西郊区教育局：",
      sp(2) + "经西郊区教育初级职务评审委员会评审通过：",
      sp(2) + "一中" + sp(1) + "李　明、王小红；",
      // A unit of an odd number of bytes takes a half-width space.
      sp(2) + "二中A" + sp(1) + "张三丰 等三人具备工程师任职资格。",
      sp(2) + "二中A：赵　六；",
      // The group's sentence is longer than 58 bytes: the list breaker cuts it at 56.
      sp(2) + "三中" + sp(1) + "钱　七、孙　八等三人具备助理工程师、技术员任职",
      "资格。",
      sp(2) + "取得任职资格的时间为二０二六年六月二十日。",
  };
  EXPECT_EQ(lines, expected);
}

TEST(EvaluationNotice, TenPersonsOfOneUnitBreakAtTheLineAndCountTen) {
  std::vector<ApplicantNoticePerson> persons;
  const char* names[] = {"甲一一", "乙二二", "丙三三", "丁四四", "戊五五",
                         "己六六", "庚七七", "辛八八", "壬九九", "癸十十"};
  for (const char* n : names) persons.push_back(person(n, "一中", "101"));
  const Lines lines = EvaluationNotice::compose(evaluationHead(), persons, kTitles);
  // Number, two subject lines, addressee, committee, two lines of names and the date make eight.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "关于甲一一等十人初级职务");
  // Chinese characters count two bytes here, not the three of UTF-8. The lead takes 4, the unit 4,
  // the space 2 and each name with its comma 8, so six names end at 58 and the seventh starts the
  // next line.
  EXPECT_EQ(lines[5], sp(2) + "一中" + sp(1) + "甲一一、乙二二、丙三三、丁四四、戊五五、己六六、");
  EXPECT_EQ(lines[6], "庚七七、辛八八、壬九九、癸十十等十人具备工程师任职资格。");
}

TEST(EvaluationNotice, OddNameFormsAndOddUnitsTakeAHalfWidthSpace) {
  const std::vector<ApplicantNoticePerson> persons = {
      person("Li", "一中", "310"), person("Wang", "一中", "310"), person("Zhao", "B", "310")};
  const Lines lines = EvaluationNotice::compose(evaluationHead(), persons, kTitles);
  // Li has two letters but is not spread apart the way 李明 is.
  EXPECT_EQ(lines[5], sp(2) + "一中" + sp(1) + "Li、Wang；");
  // The half-width space before the count comes from the unit B, one byte long; the name Zhao has
  // an even length.
  EXPECT_EQ(lines[6], sp(2) + "B" + sp(1) + "Zhao 等三人具备中学二级教师任职资格。");
}

// The measure is the part up to the count, without the level words. 关于欧阳小明等一百一十一人 is 13 characters
// or 26 bytes and keeps them; one character more makes 28 and sends them to the second line.
TEST(EvaluationNotice, SubjectMovesTheLevelWordsPast26Bytes) {
  EXPECT_EQ(EvaluationNotice::subjectLines("欧阳小明", 111, "初级职务"),
            (Lines{"关于欧阳小明等一百一十一人初级职务", "任职资格的通知"}));  // 26 bytes
  EXPECT_EQ(EvaluationNotice::subjectLines("欧阳小明", 101, "初级职务"),
            (Lines{"关于欧阳小明等一百０一人初级职务", "任职资格的通知"}));
  EXPECT_EQ(EvaluationNotice::subjectLines("欧阳小明明", 111, "初级职务"),
            (Lines{"关于欧阳小明明等一百一十一人", "初级职务任职资格的通知"}));
}

// The lead shrinks as the prefix grows: a full-width space for three characters, a half-width one
// for four, none for five. The first four digits are the year, and the rest is read as a number,
// so 0000 prints as 0.
TEST(EvaluationNotice, NumberLineLeadFollowsThePrefixWord) {
  const std::string rest = sp(6) + "  " + sp(2);
  EXPECT_EQ(EvaluationNotice::numberLine("青职任", "20030012"), sp(1) + rest + "青职任〔2003〕12号");
  EXPECT_EQ(EvaluationNotice::numberLine("西职任字", "20030100"), " " + rest + "西职任字〔2003〕100号");
  EXPECT_EQ(EvaluationNotice::numberLine("西郊职任字", "20030000"), rest + "西郊职任字〔2003〕0号");
}

TEST(EvaluationNotice, CommitteeSentenceOf53To58Bytes) {
  struct Case {
    std::string committee;
    Lines sentence;
  };
  // "　　经" + name + 28 bytes: a name of 20 bytes gives 54.
  const std::vector<Case> cases = {
      {"一二三四五六七八九十",
       {sp(2) + "经一二三四五六七八九十初级职务评审委员会评审通过：", sp(1)}},
      {"一二三四五六七八九十百千",
       {sp(2) + "经一二三四五六七八九十百千初级职务评审委员会评审通过", "："}},
      {"一二三四五六七八九",
       {sp(2) + "经一二三四五六七八九初级职务评审委员会评审通过："}},
  };
  for (const auto& c : cases) {
    const Lines lines = EvaluationNotice::compose(evaluationHead(c.committee),
                                                  {person("李明", "一中", "310")}, kTitles);
    // The sentence starts at index 4, after the number, the two subject lines and the addressee.
    const Lines got(lines.begin() + 4, lines.begin() + 4 + static_cast<long>(c.sentence.size()));
    EXPECT_EQ(got, c.sentence) << c.committee;
    // The persons must follow directly, however many lines the sentence took.
    EXPECT_EQ(lines[4 + c.sentence.size()], sp(2) + "一中" + sp(1) + "李　明具备中学二级教师任职资格。");
  }
}

AssessmentNotice::Head assessmentHead() {
  return {"卫生技术高级评委会", "西郊区人事局", {2026, 5, 10}};
}

TEST(AssessmentNotice, OnePersonFollowsTheWordsDirectly) {
  const Lines lines = AssessmentNotice::compose(
      assessmentHead(), {person("李明", "西郊医院", "101", "", "8101090001")}, kTitles);
  // Unlike the evaluation notice, this one keeps 0012 in full, leaves 李明 unspread and writes the
  // zero of the year as 〇. The text runs on through unit and name and is cut every 56 bytes, so a
  // line may end in the middle of a phrase.
  const Lines expected = {
      sp(9) + "青职任〔2026〕0012号",
      "关于李明高级职务",
      "任职资格的通知",
      "西郊区人事局：",
      sp(2) + "根据青职改办〔2002〕15号文件规定，经卫生技术高级评委",
      "会专业水平能力测试合格，单位考核同意，认定西郊医院李明具",
      "备工程师任职资格。",
      sp(2) + "取得任职资格的时间为二〇二六年五月十日。",
  };
  EXPECT_EQ(lines, expected);
}

TEST(AssessmentNotice, SeveralPersonsStartOnALineOfTheirOwnWithoutHalfWidthSpaces) {
  const std::vector<ApplicantNoticePerson> persons = {
      person("Li", "一中", "101", "", "8102090001"), person("王小红", "一中", "101", "", "8102090002"),
      person("张三", "B", "101", "", "8102090003"), person("赵六", "B", "102", "", "8102090004")};
  const Lines lines = AssessmentNotice::compose(assessmentHead(), persons, kTitles);
  const Lines expected = {
      sp(9) + "青职任〔2026〕0012号",
      "关于Li等四人中级职务",
      "任职资格的通知",
      "西郊区人事局：",
      sp(2) + "根据青职改办〔2002〕15号文件规定，经卫生技术高级评委",
      "会专业水平能力测试合格，单位考核同意，认定：",
      sp(2) + "一中" + sp(1) + "Li、王小红；",
      sp(2) + "B" + sp(1) + "张　三等三人具备工程师任职资格。",
      sp(2) + "B：赵　六具备助理工程师任职资格。",
      sp(2) + "取得任职资格的时间为二〇二六年五月十日。",
  };
  EXPECT_EQ(lines, expected);
}

TEST(AssessmentNotice, LevelWordsFollowTheCommitteeCode) {
  // In these cases the fourth character tells the levels apart: 1 is senior, 2 and 5 are
  // intermediate, 3 and 4 are junior. 810 ends before it and gets no words.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"8101090001", "高级职务"}, {"8102090001", "中级职务"}, {"8105010001", "中级职务"},
      {"8103010001", "初级职务"}, {"8104010001", "初级职务"}, {"810", ""}};
  for (const auto& [code, words] : cases) EXPECT_EQ(AssessmentNotice::levelWords(code), words) << code;
}

}  // namespace
}  // namespace lanshan::documents

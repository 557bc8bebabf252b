/*
 * Builds the text of an evaluation notice as a list of lines, from the number line down to the
 * qualification date. compose() runs the steps in printed order, and each one adds to the same
 * list.
 */
#include "documents/evaluation_notice.h"

#include "documents/document_number.h"
#include "documents/line_breakers.h"
#include "documents/notice_text.h"
#include "documents/person_lines.h"
#include "text/chinese_numerals.h"

namespace lanshan::documents {

std::string EvaluationNotice::numberLine(std::string_view prefixWord, std::string_view fileno) {
  const std::size_t w = NoticeText::width(prefixWord);
  // The indent shrinks as the prefix grows: width 6 gets spaces(1), width 8 a single plain space,
  // width 9 nothing.
  const std::string lead = w <= 6 ? NoticeText::spaces(1) : w <= 8 ? " " : "";
  return lead + NoticeText::spaces(6) + "  " + NoticeText::spaces(2) + std::string(prefixWord) +
         "〔" + DocumentNumber::year(fileno) + "〕" + DocumentNumber::serialNumber(fileno) + "号";
}

std::vector<std::string> EvaluationNotice::subjectLines(std::string_view leadName, int persons,
                                                        std::string_view levelWords) {
  std::string s = "关于" + std::string(leadName);
  if (persons > 1) s += "等" + text::ChineseNumerals::count(persons) + "人";
  // The width is tested before the level words are added. At exactly 26 they stay on the first
  // line; at 27 they open the second.
  if (NoticeText::width(s) > 26) return {s, std::string(levelWords) + "任职资格的通知"};
  return {s + std::string(levelWords), "任职资格的通知"};
}

std::vector<std::string> EvaluationNotice::compose(const Head& head,
                                                   const std::vector<ApplicantNoticePerson>& persons,
                                                   const ExactNames& titles) {
  // The first person gives the notice its number and the name in its subject, so the order of
  // persons matters.
  const ApplicantNoticePerson& lead = persons.front();
  std::vector<std::string> lines{numberLine(head.prefixWord, lead.fileno)};
  for (auto& s : subjectLines(lead.name, static_cast<int>(persons.size()), "初级职务"))
    lines.push_back(std::move(s));
  lines.push_back(head.departmentName + "：");
  // The breaker is given the list as well as the sentence; what it returns is the remainder, which
  // still has to be added as the last line.
  const std::string rest = LineBreakers::sentence(
      NoticeText::spaces(2) + "经" + head.committeeName + "初级职务评审委员会评审通过：", lines);
  lines.push_back(NoticeText::line(rest));
  PersonLines people(true, titles, lines);
  for (const auto& p : persons) people.add(p);
  // Finished before the date line is added, so that the person lines are complete above it.
  people.finish();
  lines.push_back(NoticeText::spaces(2) + "取得任职资格的时间为" +
                  text::ChineseNumerals::date(head.evaluationDate,
                                              text::ChineseNumerals::kFullWidthZero) +
                  "。");
  return lines;
}

}  // namespace lanshan::documents

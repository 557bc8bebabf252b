/*
 * Composes the lines of a test-and-assessment notice from top to bottom: number, subject,
 * addressed unit, the finding with its persons, and the date of qualification. The helpers append
 * to one shared vector of lines, so the order of the calls is the order of the printed text.
 */
#include "documents/assessment_notice.h"

#include "documents/document_number.h"
#include "documents/evaluation_notice.h"
#include "documents/line_breakers.h"
#include "documents/notice_text.h"
#include "documents/person_lines.h"
#include "text/chinese_numerals.h"

namespace lanshan::documents {

std::string AssessmentNotice::numberLine(std::string_view fileno) {
  return NoticeText::spaces(9) + "青职任〔" + DocumentNumber::year(fileno) + "〕" +
         DocumentNumber::serial(fileno) + "号";
}

std::string AssessmentNotice::levelWords(std::string_view code) {
  if (code.size() < 4) return {};
  // In the code "001203" the character at index 3 is '2', which gives "中级职务". A shorter code or
  // another character gives empty words.
  switch (code[3]) {
    case '1': return "高级职务";
    case '2':
    case '5': return "中级职务";
    case '3':
    case '4': return "初级职务";
    default: return {};
  }
}

std::vector<std::string> AssessmentNotice::compose(const Head& head,
                                                   const std::vector<ApplicantNoticePerson>& persons,
                                                   const ExactNames& titles) {
  // The list must hold at least one person. The first one supplies the document number, the name
  // in the subject and the level words for the whole notice.
  const ApplicantNoticePerson& lead = persons.front();
  std::vector<std::string> lines{numberLine(lead.fileno)};
  for (auto& s : EvaluationNotice::subjectLines(lead.name, static_cast<int>(persons.size()),
                                                levelWords(lead.code)))
    lines.push_back(std::move(s));
  lines.push_back(head.unitName + "：");
  // The returned remainder is not yet among the lines. Both branches below carry it on, or the end
  // of the sentence would be lost.
  const std::string rest = LineBreakers::sentence(
      NoticeText::spaces(2) + "根据青职改办〔2002〕15号文件规定，经" + head.committeeName +
          "专业水平能力测试合格，单位考核同意，认定",
      lines);
  PersonLines people(false, titles, lines);
  if (persons.size() == 1) {
    // The one person follows the words "认定" directly.
    people.begin(lead, rest + lead.company + lead.name);
  } else {
    lines.push_back(rest + "：");
    for (const auto& p : persons) people.add(p);
  }
  // The person lines must be finished before the date sentence is pushed, because both go into the
  // same vector.
  people.finish();
  lines.push_back(NoticeText::spaces(2) + "取得任职资格的时间为" +
                  text::ChineseNumerals::date(head.assessmentDate,
                                              text::ChineseNumerals::kIdeographicZero) +
                  "。");
  return lines;
}

}  // namespace lanshan::documents

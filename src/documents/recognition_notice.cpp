/*
 * Builds the text of a recognition notice as a list of finished lines: number, heading, addressee
 * and body. Persons are split into runs of equal title, and the first person's class chooses
 * between two bodies: graduates are listed by work unit, the others by title after a sentence on
 * their earlier evaluation or appointment. Long paragraphs are broken into lines as they are
 * added.
 */
#include "documents/recognition_notice.h"

#include "documents/document_number.h"
#include "documents/line_breakers.h"
#include "documents/notice_text.h"
#include "text/chinese_numerals.h"
#include "text/dates.h"

namespace lanshan::documents {
namespace {

const std::string kIndent = "    ";

// Encodes the character as three UTF-8 bytes: 3 is U+FF13 and comes out as EF BC 93. Valid for 0
// to 9 only.
std::string fullWidthDigit(int d) {
  const char32_t c = U'０' + d;
  std::string out;
  out += static_cast<char>(0xE0 | (c >> 12));
  out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (c & 0x3F));
  return out;
}

// A single person gets no count, so the text then shows the name alone.
std::string countWords(int n) {
  return n > 1 ? "等" + text::ChineseNumerals::words(n) + "人" : std::string();
}

// Runs of equal keys, as index ranges [first, last).
template <typename Key>
std::vector<std::pair<std::size_t, std::size_t>> runs(std::size_t from, std::size_t to, Key key) {
  // Only neighbours are joined: keys A, A, B, A give [0,2), [2,3) and [3,4). The persons must
  // therefore arrive already grouped by title, and graduates by company within a title.
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t i = from; i < to;) {
    std::size_t j = i + 1;
    while (j < to && key(j) == key(i)) ++j;
    out.emplace_back(i, j);
    i = j;
  }
  return out;
}

}  // namespace

std::string RecognitionNotice::numberLine(std::string_view prefixWord, std::string_view fileno) {
  const std::string core = std::string(prefixWord) + "〔" + DocumentNumber::year(fileno) + "〕" +
                           DocumentNumber::serialNumber(fileno) + "号";
  // Centres the text in 24 columns behind a fixed margin of 8: a width of 18 leaves 6, so 3 go in
  // front.
  const int lead = (24 - static_cast<int>(NoticeText::width(core))) / 2;
  return NoticeText::halfSpaces(lead) + NoticeText::spaces(8) + core;
}

bool RecognitionNotice::hasDate(std::string_view textDate) {
  const auto d = text::readTextDate(textDate);
  return d.year > 0 && d.month > 0 && d.day > 0;
}

// A one-digit month or day is written full-width only beside a two-digit partner, so that both
// take two columns: 2001/03/12 gives 2001年３月12日, while 2001/03/05 gives 2001年3月5日.
std::string RecognitionNotice::arabicDate(std::string_view textDate) {
  const auto d = text::readTextDate(textDate);
  const bool monthWide = d.month >= 10, dayWide = d.day >= 10;
  auto part = [&](int v, bool wide, bool otherWide) {
    if (wide) return std::to_string(v);
    return otherWide ? fullWidthDigit(v) : std::to_string(v);
  };
  return std::string(textDate.substr(0, 4)) + "年" + part(d.month, monthWide, dayWide) + "月" +
         part(d.day, dayWide, monthWide) + "日";
}

std::vector<std::string> RecognitionNotice::compose(
    const Head& head, const std::vector<RecognisedNoticePerson>& persons, const ExactNames& titles) {
  // The list must not be empty. The first person also supplies the class, date and evaluating body
  // for the whole notice, so all persons should share them.
  const RecognisedNoticePerson& lead = persons.front();
  const std::size_t n = persons.size();
  std::vector<std::string> lines{numberLine(head.prefixWord, head.fileno)};
  lines.push_back("关于" + lead.name + countWords(static_cast<int>(n)) + head.levelName + "职务");
  lines.push_back("任职资格的通知");
  lines.push_back(head.departmentName + "：");
  const auto groups = runs(0, n, [&](std::size_t i) { return persons[i].nproff; });

  if (lead.cls == "1") {
    lines.push_back(kIndent + "根据青职改办[2001]11号文件精神,经单位考核同意,认定：");
    // One paragraph per work unit within a title. Those before the last end in "；", and the last
    // closes the sentence with the title.
    for (const auto& [gFrom, gTo] : groups) {
      const auto units = runs(gFrom, gTo, [&](std::size_t i) { return persons[i].company; });
      for (std::size_t u = 0; u < units.size(); ++u) {
        const auto [from, to] = units[u];
        std::string para = kIndent + persons[from].company + "  " + persons[from].name;
        for (std::size_t i = from + 1; i < to; ++i) para += "、" + persons[i].name;
        if (u + 1 < units.size()) {
          para += "；";
        } else {
          // Counts everyone with the title across all its work units, not just the persons of this
          // last paragraph.
          const int m = static_cast<int>(gTo - gFrom);
          para += (m > 1 ? "等" + text::ChineseNumerals::words(m) + "人具备" : std::string("具备")) +
                  titles.of(persons[gFrom].nproff) + "任职资格。";
        }
        LineBreakers::paragraph(para, lines);
      }
    }
    return lines;
  }

  // Military officers count as appointed unless the body's name ends in "评审委员会"; everyone else has
  // passed an evaluation.
  const std::string opening = kIndent + arabicDate(lead.edate) + "经" + lead.ospecgrp +
            (lead.cls == "2" && !lead.ospecgrp.ends_with("评审委员会") ? "任命" : "评审通过");
  auto groupText = [&](std::size_t from, std::size_t to) {
    std::string names = persons[from].name;
    for (std::size_t i = from + 1; i < to; ++i) names += "、" + persons[i].name;
    return names + countWords(static_cast<int>(to - from)) + "取得" + titles.of(persons[from].nproff);
  };
  // A single title fits into one sentence with the opening. With several, the opening ends in a
  // colon and each title gets its own paragraph, the last one closed by a full stop.
  if (groups.size() == 1) {
    LineBreakers::paragraph(opening + "，" + groupText(0, n) + "任职资格。", lines);
  } else {
    LineBreakers::paragraph(opening + "：", lines);
    for (std::size_t g = 0; g < groups.size(); ++g)
      LineBreakers::paragraph(kIndent + groupText(groups[g].first, groups[g].second) +
                                  (g + 1 < groups.size() ? "任职资格；" : "任职资格。"),
                              lines);
  }
  // The closing names the title only when there is just one; otherwise "上述" points back to the
  // titles listed before it.
  LineBreakers::paragraph(kIndent + "根据青职改办〔1997〕18号文件精神，经审核，认定" + lead.name +
                              countWords(static_cast<int>(n)) + "具备" +
                              (groups.size() == 1 ? titles.of(lead.nproff) : std::string("上述")) +
                              "任职资格。",
                          lines);
  return lines;
}

}  // namespace lanshan::documents

/*
 * Composes the closing lines of three kinds of notice. Evaluation and recognition centre their
 * authority and date lines together, while assessment indents its two lines by its own rule. The
 * issue line is added after the centring, so it is neither moved nor counted as the longest line.
 */
#include "documents/closing_block.h"

#include <algorithm>

#include "documents/notice_text.h"
#include "text/chinese_numerals.h"

namespace lanshan::documents {

std::string ClosingBlock::issueLine(const text::Date& d) {
  return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) +
         "日印发" + std::string(NoticeText::kSpace);
}

std::vector<std::string> ClosingBlock::centred(const std::vector<std::string>& lines) {
  int longest = 0;
  for (const auto& l : lines) longest = std::max(longest, static_cast<int>(NoticeText::width(l) / 2));
  // Widths are halved into characters. With lines of 10 and 7 characters the indent is 16; the
  // shorter line gets 16 + 1 full-width spaces and a half-width one for the odd third. A longest
  // line above 26 gets no indent.
  const int indent = std::max(0, 26 - longest);
  std::vector<std::string> out;
  for (const auto& l : lines) {
    const int shorter = longest - static_cast<int>(NoticeText::width(l) / 2);
    out.push_back(NoticeText::spaces(indent + shorter / 2) + (shorter % 2 ? " " : "") + l);
  }
  return out;
}

std::vector<std::string> ClosingBlock::evaluation(std::string_view authority,
                                                  const text::Date& signing) {
  auto out = centred({std::string(authority),
                      text::ChineseNumerals::date(signing, text::ChineseNumerals::kFullWidthZero)});
  out.push_back(issueLine(signing));
  return out;
}

std::vector<std::string> ClosingBlock::assessment(const text::Date& signing) {
  const std::string date =
      text::ChineseNumerals::date(signing, text::ChineseNumerals::kIdeographicZero);
  const int w = static_cast<int>(NoticeText::width(date));
  // A date 18 wide leaves a remainder of 2, so it gets two more half-width spaces and (36 - 18) /
  // 4 = 4 more full-width ones. The lower limit of 0 covers a date wider than 36.
  return {NoticeText::spaces(10) + "青禾市职称改革工作领导小组办公室",
          NoticeText::spaces(8) + " " + (w % 4 ? "  " : "") +
              NoticeText::spaces(std::max(0, (36 - w) / 4)) + date,
          issueLine(signing)};
}

std::vector<std::string> ClosingBlock::recognition(const std::vector<std::string>& authorities,
                                                   const text::Date& signing) {
  std::vector<std::string> lines = authorities;
  lines.push_back(text::ChineseNumerals::date(signing, text::ChineseNumerals::kIdeographicZero));
  auto out = centred(lines);
  out.push_back(issueLine(signing));
  return out;
}

}  // namespace lanshan::documents

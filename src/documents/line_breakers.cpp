/*
 * Cuts text into lines by measuring a beginning of the rest, copying it out and dropping it from a
 * view. Limits are GBK widths while offsets are UTF-8 bytes, so every cut position comes from
 * NoticeText. Lines are appended to the caller's vector, which is not cleared here.
 */
#include "documents/line_breakers.h"

#include "documents/notice_text.h"

namespace lanshan::documents {
namespace {

constexpr std::string_view kPulledSigns[] = {"；", "、", "。", "：", "，"};

bool isPulledSign(std::string_view c) {
  for (auto s : kPulledSigns)
    if (c == s) return true;
  return false;
}

}  // namespace

void LineBreakers::paragraph(std::string_view text, std::vector<std::string>& lines) {
  std::string_view rest = text;
  while (!rest.empty()) {
    // Characters are taken while the line holds fewer than 56 bytes.
    std::size_t at = 0, w = 0;
    while (at < rest.size() && w < 56) {
      const std::string_view c = NoticeText::charAt(rest, at);
      w += NoticeText::width(c);
      at += c.size();
    }
    if (at < rest.size() && isPulledSign(NoticeText::charAt(rest, at)))
      at += NoticeText::charAt(rest, at).size();
    lines.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at);
  }
}

void LineBreakers::list(std::string_view text, std::vector<std::string>& lines) {
  std::string_view rest = text;
  // A pass starts above 58 and takes at most 58, so something remains for the last line: 60 bytes
  // of Chinese give 56 and 4.
  while (NoticeText::width(rest) > 58) {
    std::size_t at = NoticeText::fit(rest, 56);
    const std::string_view next = NoticeText::charAt(rest, at);
    if (next == "、") at += next.size();
    lines.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at);
  }
  lines.push_back(NoticeText::line(rest));
}

std::string LineBreakers::sentence(std::string_view text, std::vector<std::string>& lines) {
  std::string_view rest = text;
  // A rest of 53 to 56 bytes still enters the loop and goes out whole, which leaves an empty
  // string to return.
  while (NoticeText::width(rest) > 52) {
    const std::size_t at = NoticeText::fit(rest, 56);
    lines.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at);
  }
  return std::string(rest);
}

}  // namespace lanshan::documents

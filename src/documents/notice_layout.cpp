#include "documents/notice_layout.h"

#include "documents/notice_text.h"
#include "text/strings.h"

namespace lanshan::documents {
namespace {

void footer(NoticePage& page, NoticeKind kind, const std::string& issueLine) {
  page.zd(28) = "主题词：" + NoticeText::spaces(6);
  page.zd(29) = "职称" + NoticeText::spaces(1) + "任职资格" + NoticeText::spaces(1) + "通知" +
                NoticeText::spaces(24);
  switch (kind) {
    case NoticeKind::Evaluation: page.zd(30) = NoticeText::spaces(32); break;
    case NoticeKind::Assessment:
      page.zd(30) = NoticeText::spaces(1) + "青禾市职改办" + NoticeText::spaces(25);
      break;
    case NoticeKind::Recognition: page.zd(30) = NoticeText::spaces(26); break;
  }
  page.zd(31) = NoticeText::halfSpaces(6) + issueLine;
  page.zd(32) = NoticeText::spaces(11) + " 共印４份    ";
}

}  // namespace

std::string NoticeLayout::join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

std::vector<std::string> NoticeLayout::split(const std::string& content) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < content.size()) {
    std::size_t at = content.find('\n', from);
    if (at == std::string::npos) at = content.size();
    out.push_back(content.substr(from, at - from));
    from = at + 1;
  }
  return out;
}

NoticeLayout NoticeLayout::of(const std::vector<std::string>& d, int authorityLines,
                              NoticeKind kind) {
  NoticeLayout out;
  const int L = static_cast<int>(d.size());
  if (L < 6 + authorityLines) return out;  // not a notice: head, date and issue lines at least
  const int n = L + 1;
  const std::string subject = text::trim(d[1] + d[2]);
  const int t = NoticeText::width(subject) < 43 ? 1 : 2;
  out.onePage = n + t < 15;

  // The body with two blank lines before the signature (one where the
  // signature would otherwise end on the first line of a page); the issue
  // line goes to the footer.
  const bool oneBlank = (n + t) % 22 == 20;
  const int firstAuthority = L - 2 - authorityLines;
  std::vector<std::string> s(d.begin() + 3, d.begin() + firstAuthority);
  for (int i = 0; i < (oneBlank ? 1 : 2); ++i) s.emplace_back(NoticeText::kSpace);
  s.insert(s.end(), d.begin() + firstAuthority, d.end() - 1);

  int p = n + t + (oneBlank ? 5 : 6);
  const int r = p % 22 == 3 ? 1 : 0;
  p -= r;

  std::size_t next = 0;
  auto take = [&](NoticePage& page, int from, int to) {
    for (int f = from; f <= to && next < s.size(); ++f) page.zd(f) = s[next++];
  };

  NoticePage first;
  first.zd(6) = d[0];
  if (t == 1) {
    first.zd(26 - r) = subject;
  } else {
    first.zd(26 - r) = d[1];
    first.zd(27 - r) = d[2];
  }
  take(first, 10 + t - r, p <= 24 ? p : 22);
  out.pages.push_back(first);
  if (p > 20 && p <= 24) out.pages.emplace_back();

  for (int m = p - 22; m > 2; m -= 22) {
    NoticePage page;
    if (m >= 25) {
      take(page, 1, 22);
      out.pages.push_back(page);
    } else if (m >= 15) {
      take(page, 1, m);
      out.pages.push_back(page);
      if (m > 20) out.pages.emplace_back();
    } else {
      // A short last page carries its signature lower down; a first
      // authority line of two goes directly above the second.
      const int moved = authorityLines == 2 ? 3 : 2;
      const int at = m + 4 - m / 4;
      take(page, 1, m - moved);
      next = s.size() - moved;
      take(page, at + 2 - moved, at + 1);
      out.pages.push_back(page);
    }
  }
  footer(out.pages.back(), kind, d.back());
  return out;
}

}  // namespace lanshan::documents

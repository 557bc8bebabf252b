#pragma once
// Lays out the text of one notice on pages of 22 body lines: the number
// line and the subject on the first page, the body with its signature, the
// footer on the last page. A notice that fits on one page is printed on
// single pages; a longer one on both sides of single sheets.
#include <string>
#include <vector>

#include "documents/notice_page.h"

namespace lanshan::documents {

enum class NoticeKind { Evaluation, Assessment, Recognition };

struct NoticeLayout {
  bool onePage = false;  // RZFILE1.DBF; otherwise RZFILE2.DBF
  std::vector<NoticePage> pages;

  // `lines`: the number line, the two subject lines, the addressee and the
  // body, then the closing block (the authority lines, the date line, the
  // issue line). `authorityLines` is 1 or 2.
  static NoticeLayout of(const std::vector<std::string>& lines, int authorityLines, NoticeKind kind);

  // The notice text as CONTENT.DBF stores it: every line followed by a line
  // feed; and the lines again.
  static std::string join(const std::vector<std::string>& lines);
  static std::vector<std::string> split(const std::string& content);
};

}  // namespace lanshan::documents

/*
 * Blanks fields 1 to 27, so lines the layout skips hold a space.
 */
#include "documents/notice_page.h"

#include "documents/notice_text.h"

namespace lanshan::documents {

NoticePage::NoticePage() {
  for (int i = 1; i <= 27; ++i) zd(i) = std::string(NoticeText::kSpace);
}

}  // namespace lanshan::documents

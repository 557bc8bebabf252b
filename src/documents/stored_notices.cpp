/*
 * Splits each stored notice text, lays it out by authority line count and kind, and appends its
 * pages in one call per notice, in stored order.
 */
#include "documents/stored_notices.h"

#include <array>
#include <string>
#include <vector>

namespace lanshan::documents {

void StoredNotices::layOut(const data::NoticeStore& store, int authorityLines, NoticeKind kind) {
  for (const std::string& content : store.contents()) {
    const NoticeLayout layout = NoticeLayout::of(NoticeLayout::split(content), authorityLines, kind);
    std::vector<std::array<std::string, 32>> pages;
    for (const auto& page : layout.pages) pages.push_back(page.fields);
    store.appendPages(layout.onePage, pages);
  }
}

}  // namespace lanshan::documents

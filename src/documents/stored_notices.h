#pragma once
// The notices stored in CONTENT.DBF by the last program run, laid out in
// the order stored and appended to the page tables.
#include "data/notice_store.h"
#include "documents/notice_layout.h"

namespace lanshan::documents {

struct StoredNotices {
  static void layOut(const data::NoticeStore& store, int authorityLines, NoticeKind kind);
};

}  // namespace lanshan::documents

/*
 * Groups the rows of a work table by document number, then turns each group into one stored notice
 * text and has the stored texts laid out. The composing function comes from the caller, so the
 * same run serves different kinds of notice.
 */
#include "documents/applicant_notice_walk.h"

#include "data/notice_tables.h"
#include "documents/stored_notices.h"
#include "text/strings.h"

namespace lanshan::documents {

std::vector<std::vector<ApplicantNoticePerson>> ApplicantNoticeWalk::numbers(
    const table::Table& t) {
  std::vector<std::vector<ApplicantNoticePerson>> out;
  for (std::uint32_t recno : t.order(data::NoticeTables::filestrKey)) {
    const table::Record r = t.read(recno);
    ApplicantNoticePerson p;
    p.code = r.text("CODE");
    p.name = r.text("NAME");
    p.company = r.text("COMPANY");
    p.specgrp = r.text("SPECGRP");
    p.proff = r.text("PROFF");
    p.proff1 = r.text("PROFF1");
    p.fileno = text::trim(r.text("FILENO"));
    p.fdate = r.date("FDATE");
    p.subComp = r.text("SUB_COMP");
    // Only the latest group is compared, so rows of one number must arrive next to each other, as
    // the key order provides. Rows numbered 20020001, 20020001, 20020002 give two lists, of two
    // persons and one. No list is ever empty, which makes front() valid.
    if (out.empty() || out.back().front().fileno != p.fileno) out.emplace_back();
    out.back().push_back(std::move(p));
  }
  return out;
}

int ApplicantNoticeWalk::run(const data::NoticeStore& store,
                             const std::vector<std::vector<ApplicantNoticePerson>>& numbers,
                             const Compose& compose, NoticeKind kind) {
  store.emptyContent();
  int serial = 0;
  for (const auto& persons : numbers) {
    const auto lines = compose(persons);
    if (!lines) continue;
    // The serial rises only for a stored notice: if the second of three cannot be composed, the
    // others are stored as 1 and 2.
    store.storeContent(++serial, NoticeLayout::join(*lines));
  }
  StoredNotices::layOut(store, 1, kind);
  return serial;
}

}  // namespace lanshan::documents

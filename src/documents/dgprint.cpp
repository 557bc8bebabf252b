/*
 * Builds one recognition notice from the records that bear a number and hands it on to be laid out
 * in pages. The bearers are sorted into a scratch table, read back as persons, and composed with
 * the names and parameters from the other tables; the closing block comes last. The checks on
 * bearers and dates come before the stored content is emptied, so a run that stops there leaves
 * the previous notice in place.
 */
#include "documents/dgprint.h"

#include "data/document_tables.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "data/notice_tables.h"
#include "data/recognition_tables.h"
#include "documents/closing_block.h"
#include "documents/document_parameters.h"
#include "documents/exact_names.h"
#include "documents/recognition_notice.h"
#include "documents/stored_notices.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::documents {

// A blank on either side matches nothing, so persons without a number are not taken for bearers of
// an empty one. The limit of 18 digits keeps stoll within range. "00120" and "120" are equal as
// numbers, while "12A" and "012A" are compared as text and differ.
bool Dgprint::sameNumber(std::string_view stored, std::string_view wanted) {
  const std::string a = text::trim(stored), b = text::trim(wanted);
  if (a.empty() || b.empty()) return false;
  if (text::isAllDigits(a) && text::isAllDigits(b) && a.size() <= 18 && b.size() <= 18)
    return std::stoll(a) == std::stoll(b);
  return a == b;
}

NoticeRunResult Dgprint::run(const std::string& fileno) {
  NoticeRunResult result;
  const data::NoticeStore store(context_.places, context_.folders);
  // A return inside the lambda ends the work without an error, so ok alone does not say that a
  // notice was made; notices is set only at the very end.
  result.ok = ui::guarded(context_.interaction, context_.parent, [&] {
    const auto perb = store.open(data::TableCatalogue::kPerb);
    const auto bearer = [&](const table::Record& r) {
      return sameNumber(r.text("ZC_FILENO"), fileno);
    };
    const auto first = perb.locate(bearer);
    if (!first) return;
    const text::Date signing = perb.read(*first).date("ZC_FDATE");

    // The persons in the order of title and unit, through the scratch table.
    const auto scratchPath = store.path(data::TableCatalogue::kDegreeScratch);
    {
      // The block ends the life of the writing table before the same scratch file is opened again
      // for reading.
      auto scratch = table::Table::create(scratchPath, data::NoticeTables::degreeScratch());
      // The key joins the raw fields, title first, so persons are grouped by title and ordered by
      // unit within it.
      const auto key = [](const table::Record& r) {
        return std::string(r.raw("NPROFF")) + std::string(r.raw("COMPANY"));
      };
      for (std::uint32_t recno : perb.order(key, bearer)) {
        auto row = scratch.blank();
        row.copyMatchingFields(perb.read(recno));
        scratch.append(row);
      }
    }
    std::vector<RecognisedNoticePerson> persons;
    store.open(data::TableCatalogue::kDegreeScratch).forEach([&](const table::Record& r) {
      persons.push_back({r.text("CODE"), r.text("NAME"), r.text("COMPANY"), r.text("NPROFF"),
                         r.text("CLASS"), r.text("LEVEL"), r.text("EDATE"), r.text("OSPECGRP")});
    });
    // The scratch rows were chosen by the test that found first, so there is at least one person
    // here. The lead is first by title and unit and need not be the record that gave the number
    // and the signing date.
    const RecognisedNoticePerson& lead = persons.front();
    const std::string number = text::trim(perb.read(*first).text("ZC_FILENO"));
    // A lead of class "1" needs no evaluation date, but the signing date is required for either
    // kind.
    if (!signing.isValid() || (lead.cls != "1" && !RecognitionNotice::hasDate(lead.edate))) {
      result.undated.push_back(number);
      UndatedNotice::tell(context_, number, false);
      return;
    }

    const DocumentParameters parameters =
        DocumentParameters::read(context_.places, context_.folders);
    const std::string& prefixWord = parameters.prefixWord;
    const std::vector<std::string> authorities = parameters.authorities();

    RecognitionNotice::Head head;
    head.prefixWord = prefixWord;
    head.fileno = number;
    head.levelName = ExactNames::load(store.open(data::TableCatalogue::kDglevel)).of(lead.level);
    // The first six characters of the lead's code select the department; a shorter code is looked
    // up whole.
    head.departmentName =
        ExactNames::load(store.open(data::TableCatalogue::kSubcomp)).of(lead.code.substr(0, 6));
    auto lines = RecognitionNotice::compose(head, persons,
                                            ExactNames::load(store.open(data::TableCatalogue::kProff)));
    for (auto& l : ClosingBlock::recognition(authorities, signing)) lines.push_back(std::move(l));

    store.emptyContent();
    store.storeContent(1, NoticeLayout::join(lines));
    StoredNotices::layOut(store, static_cast<int>(authorities.size()),
                                NoticeKind::Recognition);
    result.notices = 1;
  });
  return result;
}

}  // namespace lanshan::documents

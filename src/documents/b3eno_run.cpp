/*
 * Carries a range of document numbers from the person tables to the printer in two phases. The
 * first gathers the numbers, passes recognised persons straight to Dgprint and copies applicants
 * into the two work tables, from which Print3 and PrintK then lay out their notices. The second
 * prints the two page tables one after the other. Table work runs under ui::guarded, and the first
 * failure ends the collecting, so that incomplete pages are not printed by run().
 */
#include "documents/b3eno_run.h"

#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "documents/b3eno_notice_type.h"
#include "documents/b3eno_range.h"
#include "documents/dgprint.h"
#include "documents/print3.h"
#include "documents/print_k.h"
#include "ui/interaction.h"
#include "ui/table_error.h"

namespace lanshan::documents {

using data::TableCatalogue;

namespace {

B3enoNoticeType committees(const data::NoticeStore& store) {
  std::vector<B3enoNoticeType::Committee> rows;
  store.open(TableCatalogue::kSpecgrp).forEach([&](const table::Record& r) {
    rows.push_back({r.text("CODE"), r.text("STARTSPEC"), r.text("ENDSPEC"), r.text("STARTPROFF"),
                    r.text("ENDPROFF"), r.text("PTYPE")});
  });
  return B3enoNoticeType(std::move(rows));
}

// Copies an applicant into a work table whose columns partly bear other names: NPROFF becomes
// PROFF, ZC_FILENO becomes FILENO and SUBCOMP becomes SUB_COMP. PERBRECNO keeps the record number
// of the source row, so the copy can be traced back to it.
void appendPerson(table::Table& work, const table::Record& applicant) {
  auto row = work.blank();
  row.setText("CODE", applicant.text("CODE"));
  row.setText("NAME", applicant.text("NAME"));
  row.setText("COMPANY", applicant.text("COMPANY"));
  row.setText("SPECGRP", applicant.text("SPECGRP"));
  row.setText("PROFF", applicant.text("NPROFF"));
  row.setText("PROFF1", applicant.text("NPROFF1"));
  row.setText("FILENO", applicant.text("ZC_FILENO"));
  row.setDate("FDATE", applicant.date("ZC_FDATE"));
  row.setText("SUB_COMP", applicant.text("SUBCOMP"));
  row.setText("ID", applicant.text("ID"));
  row.setNumber("PERBRECNO", applicant.recno());
  work.append(row);
}

}  // namespace

B3enoRun::Collected B3enoRun::collect(long long first, long long last) {
  Collected out;
  const data::NoticeStore store(context_.places, context_.folders);
  std::vector<B3enoRange::Step> steps;
  out.ok = ui::guarded(context_.interaction, context_.parent, [&] {
    // All four tables are emptied before anything is added, since the later steps append. Rows
    // left from an earlier run would otherwise be printed again. Exclusive access is requested for
    // the zap.
    for (const auto& t : {TableCatalogue::kRzfile1, TableCatalogue::kRzfile2,
                          TableCatalogue::kFileChk, TableCatalogue::kFileCkk})
      store.open(t, table::Access::Exclusive).zap();

    std::vector<B3enoRange::Bearer> applicants;
    store.open(TableCatalogue::kPerbase).forEach([&](const table::Record& r) {
      // A person without a readable number is skipped here and so cannot turn up as number 0 in a
      // range that starts at 0.
      if (const auto n = B3enoRange::wholeNumber(r.raw("ZC_FILENO")))
        applicants.push_back({*n, r.recno()});
    });
    std::vector<long long> recognised;
    store.open(TableCatalogue::kPerb).forEach([&](const table::Record& r) {
      if (const auto n = B3enoRange::wholeNumber(r.raw("ZC_FILENO"))) recognised.push_back(*n);
    });
    steps = B3enoRange::steps(first, last, applicants, recognised);
  });
  if (!out.ok) return out;
  out.numbers = static_cast<int>(steps.size());

  // The committees are read at the first step with applicants and reused afterwards. A range of
  // recognised persons alone never needs them.
  std::optional<B3enoNoticeType> types;
  for (const B3enoRange::Step& step : steps) {
    if (step.recognised) {
      // Recognition notices are laid out during the walk, the other kinds only after it. Pages
      // therefore follow the kind of notice first and the number second.
      const NoticeRunResult r = Dgprint(context_).run(step.paddedNumber());
      // The comma expression marks the failure and returns the counts reached so far.
      if (!r.ok) return out.ok = false, out;
      out.recognition += r.notices;
      continue;
    }
    out.ok = ui::guarded(context_.interaction, context_.parent, [&] {
      if (!types) types.emplace(committees(store));
      // The tables are opened anew for each step and go out of scope with the lambda, so none of
      // these handles is still open when Dgprint, Print3 or PrintK runs.
      const auto perbase = store.open(TableCatalogue::kPerbase);
      auto evaluation = store.open(TableCatalogue::kFileChk);
      auto assessment = store.open(TableCatalogue::kFileCkk);
      for (std::uint32_t recno : step.applicants) {
        const table::Record a = perbase.read(recno);
        switch (B3enoNoticeType::kindOf(
            types->typeOf(a.text("SPECGRP"), a.text("DSPEC"), a.text("NPROFF")))) {
          case B3enoNoticeType::Kind::Evaluation:
            appendPerson(evaluation, a);
            ++out.evaluation;
            break;
          case B3enoNoticeType::Kind::Assessment:
            appendPerson(assessment, a);
            ++out.assessment;
            break;
          // Such an applicant enters neither work table nor count, although the number itself is
          // still included in out.numbers.
          case B3enoNoticeType::Kind::None:
            break;
        }
      }
    });
    if (!out.ok) return out;
  }
  // A kind without persons is skipped. Evaluation notices come first, and if they fail the
  // assessment notices are not laid out.
  if (out.evaluation > 0 && !Print3(context_).run().ok) return out.ok = false, out;
  if (out.assessment > 0 && !PrintK(context_).run().ok) return out.ok = false, out;
  return out;
}

bool B3enoRun::printPages(const data::CatalogueTable& pages, const char* message) {
  const data::NoticeStore store(context_.places, context_.folders);
  bool any = false;
  if (!ui::guarded(context_.interaction, context_.parent,
                   [&] { any = store.open(pages).count() > 0; }))
    return false;
  // An empty page table is a success: the operator gets no paper message and the other table can
  // still be printed.
  if (!any) return true;
  context_.interaction.message(context_.parent, QString::fromUtf8(message),
                               QString::fromUtf8(kTitle), ui::Icon::Information, ui::Buttons::Ok);
  // The copy is declared outside the guard because the output reads it after the guarded block has
  // ended. Copying into RZFILE lets the one template print the pages of either table.
  std::optional<table::Table> copy;
  if (!ui::guarded(context_.interaction, context_.parent, [&] {
        store.open(pages).copyTo(store.path(TableCatalogue::kRzfile));
        copy.emplace(store.open(TableCatalogue::kRzfile));
      }))
    return false;
  return output_.run(context_.interaction, QString::fromUtf8(kTemplate),
                     context_.places.installation(), *copy, report::ReportVariables{},
                     context_.parent);
}

bool B3enoRun::print() {
  // Both results are taken before they are combined. Joining the calls directly with && would skip
  // the two-sided pages whenever the single pages failed.
  const bool single = printPages(TableCatalogue::kRzfile1, kSinglePages);
  const bool twoSided = printPages(TableCatalogue::kRzfile2, kTwoSided);
  return single && twoSided;
}

B3enoRun::Collected B3enoRun::run(long long first, long long last) {
  Collected c = collect(first, last);
  // Printing starts only after a complete collection, and ok then tells whether the printing
  // succeeded too.
  if (c.ok) c.ok = print();
  return c;
}

}  // namespace lanshan::documents

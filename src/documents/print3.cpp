/*
 * Composes the evaluation notices in one pass over the document numbers. The code tables and dates
 * are loaded first, then the walk calls back with the persons of a notice and gets its lines, or
 * nothing when a date is missing. Results are written into a captured variable, so numbers noted
 * as undated survive a table failure later in the run.
 */
#include "documents/print3.h"

#include <map>

#include "data/document_tables.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "data/notice_tables.h"
#include "documents/applicant_notice_walk.h"
#include "documents/closing_block.h"
#include "documents/document_parameters.h"
#include "documents/evaluation_notice.h"
#include "documents/exact_names.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::documents {

NoticeRunResult Print3::run() {
  NoticeRunResult result;
  const data::NoticeStore store(context_.places, context_.folders);
  result.ok = ui::guarded(context_.interaction, context_.parent, [&] {
    const auto numbers = ApplicantNoticeWalk::numbers(store.open(data::TableCatalogue::kFileChk));
    // With no numbers the run ends as a success with 0 notices, before the other tables are
    // opened.
    if (numbers.empty()) return;
    const ExactNames titles = ExactNames::load(store.open(data::TableCatalogue::kProff));
    const ExactNames committees = ExactNames::load(store.open(data::TableCatalogue::kSpecgrp));
    const ExactNames initialCommittees = ExactNames::load(store.open(data::TableCatalogue::kPointer));
    const ExactNames departments = ExactNames::load(store.open(data::TableCatalogue::kSubcomp));
    std::map<std::string, text::Date> evaluationDates;
    store.open(data::TableCatalogue::kEnddate).forEach([&](const table::Record& r) {
      // When a committee has several records, the first one read supplies its date.
      evaluationDates.try_emplace(r.text("SPECGRP"), r.date("ENDDATE"));
    });
    const DocumentParameters parameters =
        DocumentParameters::read(context_.places, context_.folders);
    const std::string& prefixWord = parameters.prefixWord;
    const std::string& authority = parameters.authority;
    const std::string unitPrefix = context_.mycompcode.substr(0, 3);

    // The count is assigned after the whole walk returns, so a walk broken off by a failure leaves
    // it at 0.
    result.notices = ApplicantNoticeWalk::run(
        store, numbers,
        [&](const std::vector<ApplicantNoticePerson>& persons)
            -> std::optional<std::vector<std::string>> {
          // The first person speaks for the whole notice: number, committee, department and
          // signing date are taken from this record, so the list must not be empty.
          const ApplicantNoticePerson& lead = persons.front();
          const auto date = evaluationDates.find(lead.specgrp);
          // The end test comes first because the iterator may not be dereferenced there. The
          // evaluation date belongs to the committee, the other date to the person.
          if (date == evaluationDates.end() || !date->second.isValid() || !lead.fdate.isValid()) {
            result.undated.push_back(lead.fileno);
            UndatedNotice::tell(context_, lead.fileno, false);
            return std::nullopt;
          }
          EvaluationNotice::Head head;
          head.prefixWord = prefixWord;
          // Committee codes beginning with 4 are looked up in a table of their own.
          head.committeeName = lead.specgrp.starts_with('4') ? initialCommittees.of(lead.specgrp)
                                                             : committees.of(lead.specgrp);
          head.departmentName = departments.beginningWith(unitPrefix + lead.subComp);
          head.evaluationDate = date->second;
          auto lines = EvaluationNotice::compose(head, persons, titles);
          // The closing block must stay last, because NoticeLayout finds the authority, date and
          // issue lines by counting from the end.
          for (auto& l : ClosingBlock::evaluation(authority, lead.fdate)) lines.push_back(std::move(l));
          return lines;
        },
        NoticeKind::Evaluation);
  });
  return result;
}

}  // namespace lanshan::documents

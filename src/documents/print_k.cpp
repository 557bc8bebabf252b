/*
 * Composes the test-and-assessment notices, loading the lookup tables once and then answering the
 * walk's callback for a document number with its lines or with nothing. Unlike the evaluation
 * notices, both dates come from one table keyed by document number, not from the committee and the
 * person.
 */
#include "documents/print_k.h"

#include <map>

#include "data/document_tables.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "data/notice_tables.h"
#include "documents/applicant_notice_walk.h"
#include "documents/assessment_notice.h"
#include "documents/closing_block.h"
#include "documents/exact_names.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::documents {

NoticeRunResult PrintK::run() {
  NoticeRunResult result;
  const data::NoticeStore store(context_.places, context_.folders);
  result.ok = ui::guarded(context_.interaction, context_.parent, [&] {
    const auto numbers = ApplicantNoticeWalk::numbers(store.open(data::TableCatalogue::kFileCkk));
    if (numbers.empty()) return;
    const ExactNames titles = ExactNames::load(store.open(data::TableCatalogue::kProff));
    const ExactNames committees = ExactNames::load(store.open(data::TableCatalogue::kSpecgrp));
    const ExactNames units = ExactNames::load(store.open(data::TableCatalogue::kCompname));
    struct Dates {
      text::Date signing, assessment;
    };
    std::map<std::string, Dates> dates;
    store.open(data::TableCatalogue::kZcFdate).forEach([&](const table::Record& r) {
      // The first record read for a number wins; a later duplicate is ignored. The number is the
      // key as read, so the persons' number must match it exactly.
      dates.try_emplace(r.text("FILENO"), Dates{r.date("FDATE"), r.date("KDATE")});
    });

    result.notices = ApplicantNoticeWalk::run(
        store, numbers,
        [&](const std::vector<ApplicantNoticePerson>& persons)
            -> std::optional<std::vector<std::string>> {
          const ApplicantNoticePerson& lead = persons.front();
          const auto d = dates.find(lead.fileno);
          // One unusable date drops the whole notice, since the assessment date goes into the head
          // and the signing date into the closing block.
          if (d == dates.end() || !d->second.signing.isValid() || !d->second.assessment.isValid()) {
            result.undated.push_back(lead.fileno);
            UndatedNotice::tell(context_, lead.fileno, true);
            // An empty result leaves this notice out without ending the run, so ok is not
            // affected.
            return std::nullopt;
          }
          AssessmentNotice::Head head;
          head.committeeName = committees.of(lead.specgrp);
          // The first three characters of the lead person's code select the unit; a shorter code
          // is used as it is, without an exception.
          head.unitName = units.of(lead.code.substr(0, 3));
          head.assessmentDate = d->second.assessment;
          auto lines = AssessmentNotice::compose(head, persons, titles);
          // Appended after the body, since the layout takes the last line as the issue line for
          // the footer.
          for (auto& l : ClosingBlock::assessment(d->second.signing)) lines.push_back(std::move(l));
          return lines;
        },
        NoticeKind::Assessment);
  });
  return result;
}

}  // namespace lanshan::documents

/*
 * Lists the pending applicants of a condition and takes the chosen ones through the issuing
 * dialogs to ApplicantIssue. The constructor reads applicants_ once; issue() maps the selection
 * back to it by index and then asks for dates, document number and certificate serial in turn.
 * Giving up the number or the serial ends the run before ApplicantIssue::issue() is called.
 */
#include "documents/toprn.h"

#include "data/table_catalogue.h"
#include "documents/applicant_issue.h"
#include "documents/certificate_counter.h"
#include "documents/committee_notice_type.h"
#include "documents/document_counter.h"
#include "documents/document_dates.h"
#include "documents/document_number_use.h"
#include "documents/enddate.h"
#include "documents/evaluation_dates.h"
#include "documents/fdate.h"
#include "documents/fileno.h"
#include "documents/zsstart.h"
#include "text/strings.h"
#include "ui/multi_select_list.h"
#include "ui/table_error.h"

namespace lanshan::documents {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
const QString kTitle = QString::fromUtf8(ApplicantIssue::kTitle);

}  // namespace

QString Toprn::caption(const ToprnHandOver& h) {
  return q("审定下文人员选择(" + text::trim(h.levelText) + " , " + text::trim(h.committeeName) + ")");
}

// The base class comes first, so caption() reads handOver before it is moved into handOver_. Code
// after that must use the member.
Toprn::Toprn(ui::Context& ctx, ToprnHandOver handOver, QWidget* parent)
    : DocumentChoiceForm(ctx, {"TOPRN", caption(handOver), {}}, parent),
      handOver_(std::move(handOver)),
      today_(text::today()) {
  // A hand-over without a committee code falls back to the SPECGRP test of its condition.
  if (handOver_.committee.empty()) handOver_.committee = ToprnHandOver::committeeOf(handOver_.condi);
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    applicants_ = ApplicantIssue(ctx.places, ctx.state.folders, handOver_.condi).pending();
  }));
  std::vector<QString> rows;
  // Rows keep the order of applicants_, which issue() relies on. Only the displayed number starts
  // at 1: applicants_[0] is shown as 1.
  for (std::size_t i = 0; i < applicants_.size(); ++i)
    rows.push_back(q(ApplicantIssue::row(static_cast<int>(i) + 1, applicants_[i])));
  build({QStringLiteral("被选人员:"), ui::MultiSelectList::Counter::OfTotal, false}, rows);
}

bool Toprn::askEvaluationDate(const std::string& committee) {
  ui::Context& ctx = context();
  const std::string type = CommitteeNoticeType::of(ctx.places, ctx.state.folders, committee);
  const EvaluationDates dates(ctx.places, ctx.state.folders);
  const bool test = type == CommitteeNoticeType::kTestAndAssessment;
  // An ordinary committee with a recorded date needs no dialog.
  if (!test && dates.of(committee)) return true;
  Enddate dialog(ctx, today_, parentWidget());
  dialog.run();
  // A test-and-assessment committee's date is asked for every run and kept nowhere.
  if (!test && !dialog.result().isBlank()) dates.addIfMissing(committee, dialog.result());
  return true;
}

// A blank result brings up the message and then a fresh dialog, so the caller always receives a
// date that is not blank.
text::Date Toprn::askSigningDate() {
  for (;;) {
    Fdate dialog(context(), today_, parentWidget());
    dialog.run();
    if (!dialog.result().isBlank()) return dialog.result();
    context().interaction.stop(parentWidget(), QString::fromUtf8(DocumentDates::kBlankSigning), kTitle);
  }
}

void Toprn::issue() {
  ui::Context& ctx = context();
  std::vector<PassedApplicant> chosen;
  // Choosing the first and third rows gives indexes 0 and 2, hence applicants_[0] and
  // applicants_[2].
  for (std::size_t i : selection()->chosen()) chosen.push_back(applicants_[i]);
  const ApplicantIssue issue(ctx.places, ctx.state.folders, handOver_.condi);
  issue.fillWorkTable(chosen);
  // The list is hidden from here on, so the later dialogs and messages take the parent widget as
  // their owner.
  hide();
  askEvaluationDate(handOver_.committee);
  const text::Date signing = askSigningDate();

  // With no next number to propose, the dialog starts from empty text.
  const std::string next = DocumentCounter(ctx.places, ctx.state.folders).next().value_or("");
  Fileno numbers(ctx, next, parentWidget());
  numbers.run();
  if (!numbers.start()) return;
  const auto plan = ApplicantIssue::plan(chosen, *numbers.start());
  if (!plan) return;
  issue.markWorkTable(*plan);
  QWidget* over = parentWidget();
  // Checked before a certificate serial is asked for, so a number already in use ends the run
  // early.
  if (issue.duplicate(*plan)) {
    ctx.interaction.stop(over, q(DocumentNumberUse::duplicateMessage(plan->first, plan->last)), kTitle);
    return;
  }
  ctx.interaction.message(over, q(ApplicantIssue::announcement(*plan)), kTitle, ui::Icon::Information);

  const std::string midtmp = CertificateCounter(ctx.places, ctx.state.folders)
                                 .seedIfEmpty(ctx.state.mycompcode, std::to_string(signing.year));
  Zsstart start(ctx, midtmp, plan->persons(), over);
  const auto first = start.choose();
  if (!first) return;

  // issue() can still report a duplicate or changed data after the earlier check, so both outcomes
  // end the run with a message.
  switch (issue.issue(*plan, {ctx.state.usercode, signing, *first})) {
    case ApplicantIssue::Outcome::Duplicate:
      ctx.interaction.stop(over, q(DocumentNumberUse::duplicateMessage(plan->first, plan->last)),
                           kTitle);
      return;
    case ApplicantIssue::Outcome::Changed:
      ctx.interaction.stop(over, QString::fromUtf8(ApplicantIssue::kChanged), kTitle);
      return;
    case ApplicantIssue::Outcome::Issued:
      break;
  }
  const auto setfile = data::TableCatalogue::open(ctx.places, ctx.state.folders,
                                                  data::TableCatalogue::kSetfile);
  // The closing message appears only when the parameter table has a row.
  if (setfile.count() > 0)
    ctx.interaction.message(over, QStringLiteral("发文完毕，可打印文件与证书。"),
                            QStringLiteral("文件打印"), ui::Icon::Question, ui::Buttons::YesNo);
}

}  // namespace lanshan::documents

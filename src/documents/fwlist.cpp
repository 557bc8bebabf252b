/*
 * Lists the persons awaiting documents and issues documents and certificates for those chosen.
 * issue() gathers the signing date, the start number and the first certificate serial in turn, and
 * each answer can end the run. The plan made from the start number decides how many certificates
 * are needed, so it must come before the serial is asked for. RecognisedIssue::issue() is called
 * only when all the answers are in.
 */
#include "documents/fwlist.h"

#include "documents/certificate_counter.h"
#include "documents/dgfileno.h"
#include "documents/document_counter.h"
#include "documents/document_dates.h"
#include "documents/document_number_use.h"
#include "documents/fdate.h"
#include "documents/applicant_issue.h"
#include "documents/recognised_awaiting.h"
#include "documents/recognised_issue.h"
#include "documents/recognition_class.h"
#include "documents/zsstart.h"
#include "ui/multi_select_list.h"
#include "ui/table_error.h"

namespace lanshan::documents {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
const QString kTitle = QString::fromUtf8(RecognisedIssue::kTitle);

}  // namespace

Fwlist::Fwlist(ui::Context& ctx, std::string cls, std::string department, QWidget* parent)
    : DocumentChoiceForm(ctx, {"FWLIST", q(RecognitionClass::listCaption(cls)), {}}, parent),
      cls_(std::move(cls)),
      department_(std::move(department)),
      today_(text::today()) {
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    persons_ = RecognisedAwaiting(ctx.places, ctx.state.folders).list(cls_, department_);
  }));
  std::vector<QString> rows;
  // Rows follow the order of persons_, since the choice made in this list is later applied to that
  // vector. Only the shown number starts at 1.
  for (std::size_t i = 0; i < persons_.size(); ++i)
    rows.push_back(q(RecognisedAwaiting::row(static_cast<int>(i) + 1, persons_[i])));
  build({QStringLiteral("被选人员:"), ui::MultiSelectList::Counter::ChosenOnly, false}, rows);
}

void Fwlist::issue() {
  ui::Context& ctx = context();
  Fdate date(ctx, today_, this);
  date.run();
  const text::Date signing = date.result();
  if (signing.isBlank()) {
    ctx.interaction.stop(this, QString::fromUtf8(DocumentDates::kBlankSigning), kTitle);
    return;
  }
  // With no next number to offer, the number form starts from an empty text.
  const std::string next = DocumentCounter(ctx.places, ctx.state.folders).next().value_or("");
  Dgfileno numbers(ctx, next, this);
  numbers.run();
  if (!numbers.filenumber()) return;

  const RecognisedAwaiting awaiting(ctx.places, ctx.state.folders);
  const auto plan =
      RecognisedIssue::plan(persons_, selection()->chosen(), *numbers.filenumber(), awaiting.graduates(cls_));
  // Nobody to issue for ends the run quietly, before a certificate number is seeded or asked for.
  if (plan.persons.empty()) return;
  // The first four characters of the plan's first number go into the seed: 2003 for 20030001.
  const std::string midtmp = CertificateCounter(ctx.places, ctx.state.folders)
                                 .seedIfEmpty(ctx.state.mycompcode, plan.first.substr(0, 4));
  Zsstart start(ctx, midtmp, static_cast<int>(plan.persons.size()), this);
  const auto first = start.choose();
  if (!first) return;
  // The outcome is checked here because the data may have changed while the dialogs were open;
  // duplicate numbers and changed persons each get their own message.
  switch (RecognisedIssue(ctx.places, ctx.state.folders).issue(plan, signing, *first)) {
    case RecognisedIssue::Outcome::Duplicate:
      ctx.interaction.stop(this, q(DocumentNumberUse::duplicateMessage(plan.first, plan.last)), kTitle);
      return;
    case RecognisedIssue::Outcome::Changed:
      ctx.interaction.stop(this, QString::fromUtf8(ApplicantIssue::kChanged), kTitle);
      return;
    case RecognisedIssue::Outcome::Issued:
      break;
  }
  ctx.interaction.message(this, q(RecognisedIssue::usedMessage(plan)), kTitle, ui::Icon::Information);
}

}  // namespace lanshan::documents

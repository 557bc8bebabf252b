#include "exchange/upload_list_form.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui/choice_buttons.h"
#include "ui/multi_select_list.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

ui::SystemForm::Options options(const char* name, const QString& title) {
  return {name, title, {}};
}

}  // namespace

UploadListForm::UploadListForm(ui::Context& ctx, const char* name, const QString& title,
                               UploadKind kind, QWidget* parent)
    : SystemForm(ctx, options(name, title), parent), kind_(kind) {
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    candidates_ = UploadCandidates::load(ctx.places, ctx.state.folders);
  }));
  build();
}

void UploadListForm::build() {
  ui::MultiSelectList::Member member;
  member.confirmStaysEnabled = kind_ == UploadKind::BasicUnit;
  list_ = new ui::MultiSelectList(member, this);
  place_ = new ui::PlaceChoice(ui::PlaceChoice::upload(), this);
  const ui::ChoiceButtons buttons = ui::ChoiceButtons::make(this);
  ok_ = buttons.ok;
  QPushButton* quit = buttons.quit;
  fields().addPassThrough(quit);

  std::vector<QString> rows;
  rows.reserve(candidates_.size());
  for (const UploadCandidate& c : candidates_) rows.push_back(q(c.row));
  list_->setRows(rows);
  list_->setConfirmButton(ok_);

  buttons.layOut(this, {list_}, place_);

  connect(ok_, &QPushButton::clicked, this, &UploadListForm::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
}

void UploadListForm::confirm() {
  list_->freeze();
  const data::ExchangePlace place = place_->place().value_or(data::ExchangePlace::DriveA);
  UploadRequest request;
  request.kind = kind_;
  request.place = place;
  request.shown = candidates_;
  request.chosen = list_->chosen();
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  const UpwardUpload upload(context().places, context().state.folders,
                            context().state.mycompcode, clock_);
  outcome_ = upload.run(request, [&](const std::string& question) {
    return interaction.message(this, q(question), title, ui::Icon::None, ui::Buttons::OkCancel) ==
           ui::Answer::Ok;
  });
  if (outcome_->kind != UploadOutcome::Kind::Cancelled)
    interaction.stop(this, q(outcome_->message), title);
  place_->option(1)->setEnabled(false);
  place_->option(2)->setEnabled(false);
  ok_->setEnabled(false);
}

}  // namespace lanshan::exchange

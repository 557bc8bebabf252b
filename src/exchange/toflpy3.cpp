#include "exchange/toflpy3.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui/choice_buttons.h"
#include "ui/multi_select_list.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Toflpy3::Toflpy3(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"TOFLPY3", QStringLiteral("区、局初评会评审情况备案"), {}}, parent) {
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    candidates_ =
        InitialEvaluationFiling(ctx.places, ctx.state.folders, ctx.state.mycompcode).candidates();
  }));
  list_ = new ui::MultiSelectList(
      {QStringLiteral("备选人员:"), ui::MultiSelectList::Counter::OfTotal, false}, this);
  place_ = new ui::PlaceChoice(ui::PlaceChoice::upload(), this);
  const ui::ChoiceButtons buttons = ui::ChoiceButtons::make(this);
  ok_ = buttons.ok;
  QPushButton* quit = buttons.quit;
  fields().addPassThrough(quit);

  std::vector<QString> rows;
  for (const FilingCandidate& c : candidates_) rows.push_back(q(c.row));
  list_->setRows(rows);
  list_->setConfirmButton(ok_);

  buttons.layOut(this, {list_}, place_);
  connect(ok_, &QPushButton::clicked, this, &Toflpy3::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
}

void Toflpy3::confirm() {
  list_->freeze();
  const data::ExchangePlace place = place_->place().value_or(data::ExchangePlace::DriveA);
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  const InitialEvaluationFiling filing(context().places, context().state.folders,
                                       context().state.mycompcode);
  outcome_ = filing.run(place, candidates_, list_->chosen(), [&](const std::string& question) {
    return interaction.message(this, q(question), title, ui::Icon::None, ui::Buttons::OkCancel) ==
           ui::Answer::Ok;
  });
  if (outcome_->kind != FilingOutcome::Kind::Cancelled) interaction.stop(this, q(outcome_->message), title);
  place_->option(1)->setEnabled(false);
  place_->option(2)->setEnabled(false);
  ok_->setEnabled(false);
}

}  // namespace lanshan::exchange

/*
 * Lists the filing candidates read when the form opens and files the chosen ones on confirmation.
 * Choices travel as positions, so candidates_ must stay in the order of the rows shown.
 */
#include "exchange/toflpy3.h"

#include "ui/table_error.h"

namespace lanshan::exchange {

Toflpy3::Toflpy3(ui::Context& ctx, QWidget* parent)
    : PlaceListForm(ctx, {"TOFLPY3", QStringLiteral("区、局初评会评审情况备案"), {}}, parent) {
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    candidates_ =
        InitialEvaluationFiling(ctx.places, ctx.state.folders, ctx.state.mycompcode).candidates();
  }));
  // When the read above throws, candidates_ is still empty and the list is built without rows.
  std::vector<QString> rows;
  for (const FilingCandidate& c : candidates_) rows.push_back(QString::fromStdString(c.row));
  build({QStringLiteral("备选人员:"), ui::MultiSelectList::Counter::OfTotal, false}, rows);
}

std::optional<std::string> Toflpy3::write(data::ExchangePlace place,
                                          const std::vector<std::size_t>& chosen,
                                          const Ask& overwrite) {
  const InitialEvaluationFiling filing(context().places, context().state.folders,
                                       context().state.mycompcode);
  outcome_ = filing.run(place, candidates_, chosen, overwrite);
  // A cancelled filing returns no message, yet outcome_ keeps it; every other ending returns its
  // text.
  if (outcome_->kind == FilingOutcome::Kind::Cancelled) return std::nullopt;
  return outcome_->message;
}

}  // namespace lanshan::exchange

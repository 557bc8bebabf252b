/*
 * Turns the exceptional review's dialog choice into an action: the input and check modes open a
 * navigator, and the others print the ballot.
 */
#include "evaluation/pgpy_combo.h"

#include "evaluation/pgcheck.h"
#include "evaluation/pginput.h"
#include "evaluation/result_lists.h"

namespace lanshan::evaluation {

std::optional<ResultDialogMode> PgpyCombo::modeOf(std::string_view word) {
  return ResultDialogMode::of(ResultDialogMode::Member::Pgpy, word);
}

PgpyCombo::PgpyCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent)
    : ResultCombo(ctx, mode, parent) {}

void PgpyCombo::act(const ResultChoice& choice) {
  switch (mode().mode()) {
    case ResultDialogMode::Mode::Input:
      return navigate<Pginput>(choice);
    case ResultDialogMode::Mode::Check:
      return navigate<Pgcheck>(choice);
    // Every mode without a navigator falls through to the printing below.
    default:
      break;
  }
  const ResultLists lists(context().places, context().state.folders);
  // The fill is handed over as a callback that refers to locals, so it is valid only until act
  // returns.
  printFilled(choice, QString::fromLatin1(ResultLists::kBallotTemplate), lists.ballotPath(),
              ResultLists::kBallot, [&] { return lists.fillBallot(choice.condition); });
}

}  // namespace lanshan::evaluation

/*
 * Turns the committee vote's dialog choice into an action: the input and check modes open a vote
 * navigator, and the others print the vote ballot.
 */
#include "evaluation/ps_combo.h"

#include "evaluation/pscheck.h"
#include "evaluation/psinput.h"
#include "evaluation/result_lists.h"

namespace lanshan::evaluation {

std::optional<ResultDialogMode> PsCombo::modeOf(std::string_view word) {
  return ResultDialogMode::of(ResultDialogMode::Member::Ps, word);
}

PsCombo::PsCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent)
    : ResultCombo(ctx, mode, parent) {}

void PsCombo::act(const ResultChoice& choice) {
  switch (mode().mode()) {
    case ResultDialogMode::Mode::Input:
      return navigate<Psinput>(choice);
    case ResultDialogMode::Mode::Check:
      return navigate<Pscheck>(choice);
    default:
      // Every mode without a navigator goes on to the printing below.
      break;
  }
  const ResultLists lists(context().places, context().state.folders);
  // The callback refers to the local lists and the choice, so it must not be kept after act
  // returns.
  printFilled(choice, QString::fromLatin1(ResultLists::kVoteBallotTemplate),
              lists.voteBallotPath(), ResultLists::kVoteBallot,
              [&] { return lists.fillVoteBallot(choice.condition); });
}

}  // namespace lanshan::evaluation

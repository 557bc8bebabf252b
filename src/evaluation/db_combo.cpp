/*
 * Routes the confirmed condition of the ability-test dialog to the form or printout of its mode.
 * ResultCombo supplies the choice, and act() is the step this class adds.
 */
#include "evaluation/db_combo.h"

#include "evaluation/dbcheck.h"
#include "evaluation/dbinput.h"
#include "evaluation/result_lists.h"

namespace lanshan::evaluation {

std::optional<ResultDialogMode> DbCombo::modeOf(std::string_view word) {
  return ResultDialogMode::of(ResultDialogMode::Member::Db, word);
}

DbCombo::DbCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent)
    : ResultCombo(ctx, mode, parent) {}

void DbCombo::act(const ResultChoice& choice) {
  switch (mode().mode()) {
    case ResultDialogMode::Mode::Input:
      return navigate<Dbinput>(choice);
    case ResultDialogMode::Mode::Check:
      return navigate<Dbcheck>(choice);
    // Modes other than Input and Check leave the switch and go on to the printing below.
    default:
      break;
  }
  const ResultLists lists(context().places, context().state.folders);
  // The lambda refers to lists and choice by reference, so it has to be called before act()
  // returns.
  printFilled(choice, QString::fromLatin1(ResultLists::kObjectListTemplate), lists.objectListPath(),
              ResultLists::kObjectList, [&] { return lists.fillObjectList(choice.condition); });
}

}  // namespace lanshan::evaluation

/*
 * Supplies the dialog's single mode and, on confirmation, has PsjgylbList fill the work table for
 * printing.
 */
#include "evaluation/ylb_combo.h"

#include "data/table_catalogue.h"
#include "evaluation/psjgylb_list.h"

namespace lanshan::evaluation {

ResultDialogMode YlbCombo::mode() {
  return *ResultDialogMode::of(ResultDialogMode::Member::Ylb, {});
}

YlbCombo::YlbCombo(ui::Context& ctx, QWidget* parent) : ResultCombo(ctx, mode(), parent) {}

void YlbCombo::act(const ResultChoice& choice) {
  const PsjgylbList list(context().places, context().state.folders);
  // The lambda refers to the local list, so it must run before act() returns.
  printFilled(choice, QString::fromLatin1(PsjgylbList::kTemplate), list.path(),
              data::TableCatalogue::kPsjgylb.file, [&] { return list.fill(choice.condition); });
}

}  // namespace lanshan::evaluation

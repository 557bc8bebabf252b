/*
 * Routes a confirmed choice by mode: ZcFile goes to the receiver, ZcPrint previews the passed
 * list, and the other modes preview the comprehensive table. The fill is passed as a lambda over a
 * local ZhbLists, so it must run before act() returns.
 */
#include "evaluation/zhb_combo.h"

#include "data/table_catalogue.h"
#include "evaluation/zhb_lists.h"

namespace lanshan::evaluation {

std::optional<ResultDialogMode> ZhbCombo::modeOf(std::string_view word) {
  return ResultDialogMode::of(ResultDialogMode::Member::Zhb, word);
}

ZhbCombo::ZhbCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent)
    : ResultCombo(ctx, mode, parent) {}

void ZhbCombo::act(const ResultChoice& choice) {
  using M = ResultDialogMode::Mode;
  const ZhbLists lists(context().places, context().state.folders);
  switch (mode().mode()) {
    case M::ZcFile:
      return handOver(choice);
    case M::ZcPrint:
      return previewFilled(choice, QString::fromLatin1(ZhbLists::kPassedTemplate),
                           lists.passedPath(), data::TableCatalogue::kZcPs.file,
                           [&] { return lists.fillPassed(choice.condition); });
    // The remaining modes share one template and work table; the mode is passed on because
    // fillTables() takes the row order from it.
    default:
      return previewFilled(choice, QString::fromLatin1(ZhbLists::kTablesTemplate),
                           lists.tablesPath(), data::TableCatalogue::kZhbPs.file,
                           [&] { return lists.fillTables(mode().mode(), choice.condition); });
  }
}

// Counting comes first, so an empty choice is reported even when no receiver is set, and a
// receiver is never called with a count of 0.
void ZhbCombo::handOver(const ResultChoice& choice) {
  std::uint32_t count = 0;
  if (!ui::guarded(context().interaction, this, [&] { count = store().count(choice.condition); }))
    return;
  if (count == 0) return tellNobody();
  if (!receiver_) return;
  receiver_({choice.condition, count, choice.levelname, choice.specgrpname}, this);
}

}  // namespace lanshan::evaluation

/*
 * Registers the three member bars, each of which opens the member dialog in the mode of its word.
 */
#include "evaluation/member_bars.h"

#include "evaluation/cmt_combo.h"

namespace lanshan::evaluation {

void openCmtCombo(ui::Context& ctx, const char* mode, QWidget* parent) {
  const auto m = CmtCombo::modeOf(mode);
  if (!m) return;
  CmtCombo dialog(ctx, *m, parent);
  dialog.run();
}

void registerMemberBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  // "INPUT2" is kept whole in the action id, while modeOf() reads only its beginning and gives
  // Input.
  for (const char* mode : {"INPUT2", "MODIFY", "DELETE"})
    actions.add(ui::actionId("CMT_COMBO", mode),
                [&ctx, parent, mode] { openCmtCombo(ctx, mode, parent); });
}

}  // namespace lanshan::evaluation

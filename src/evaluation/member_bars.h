#pragma once
// The bars of the pad "评委管理" that open the member dialog CMT_COMBO with
// "INPUT2", "MODIFY" and "DELETE"; no pre-check, no help topic, and the
// main menu bar stays on. (The fourth bar, the member upload, is the
// exchange's.)
#include "ui/action_registry.h"
#include "ui/context.h"

namespace lanshan::evaluation {

void registerMemberBars(ui::ActionRegistry& actions, const ui::BarHost& host);
// A mode word CMT_COMBO does not know opens nothing.
void openCmtCombo(ui::Context& ctx, const char* mode, QWidget* parent);

}  // namespace lanshan::evaluation

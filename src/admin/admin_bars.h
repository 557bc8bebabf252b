#pragma once
// The bars of the administration on the main menu: the own unit, the
// initial committees, the users and the own password.
#include "ui/action_registry.h"

namespace lanshan::admin {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::admin

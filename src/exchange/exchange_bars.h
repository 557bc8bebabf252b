#pragma once
// The bars of upward reporting and data receipt on the main menu.
#include "ui/action_registry.h"

namespace lanshan::exchange {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::exchange

#pragma once
// The bars of the recognised persons on the main menu: "认定人员数据" →
// "数据录入" opens DGINPUT in mode "INPUT", without a pre-check, and waits
// until it is left.
#include "ui/action_registry.h"

namespace lanshan::recognition {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::recognition

#pragma once
// The bars of the applicant records on the main menu.
#include "ui/action_registry.h"

namespace lanshan::applicants {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::applicants

#pragma once
// The bars of the upward applicant files under "市内评审申报数据上报": the
// department's upload TOFLPY1 and the basic unit's TOFLPY2, each after its
// pre-checks, and the browse VIEWDATA. The menu sets the help topic around
// them.
#include "ui/action_registry.h"

namespace lanshan::exchange {

void registerUploadBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::exchange

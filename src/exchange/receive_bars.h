#pragma once
// The bars of the pad "数据接收" that open DRIVER ("来自下一级主管",
// "来自基层" and the three returns of the city), and the export bar
// "授权评委会评审结果上报" of the pad "数据上报". The two bars that receive
// applicant files hand them to `audit`; without one they are not
// registered (and do nothing when chosen).
#include "exchange/receipt_hand_over.h"
#include "ui/action_registry.h"

namespace lanshan::exchange {

// The action id the menu gives the export bar.
inline constexpr const char* kExportAuthorisedAction = "EXPORT_SPERB";

void registerReceiveBars(ui::ActionRegistry& actions, const ui::BarHost& host);

// The same with another audit (tests); with none, the two bars that
// receive applicant files are left out (and do nothing when chosen).
void registerReceiveBars(ui::ActionRegistry& actions, const ui::BarHost& host,
                         ReceiptHandOver audit);

}  // namespace lanshan::exchange

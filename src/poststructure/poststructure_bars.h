#pragma once
// The bars of the post-structure report: "专技人员聘任年报数据接收" of the
// pad "数据接收" (STRECEIVE), and "年报表" (STPRINT) and "原始数据采集表"
// (the blank form) of the pad "打印". STLIST, STINPUT and STREPORT are
// opened by no bar.
#include "ui/action_registry.h"

namespace lanshan::poststructure {

// The action id the menu gives the bar "原始数据采集表".
inline constexpr const char* kPrintDataTableAction = "PRINT_STRUCT3A";

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::poststructure

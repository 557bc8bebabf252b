#pragma once
// The bars of the pad 下文 that maintain document numbers and parameters:
// 初始化文号 (INT_FILE), 文件参数设定 (SETFILE, modeless) and 文号删除
// (DEL_FILE), which the menu keeps to the administrator and gives their help
// topics; and 初级各类人员发文 (FWSELECT, modeless), whose passed applicants
// go on through the results dialog in mode "ZC_FILE".
#include "ui/action_registry.h"

namespace lanshan::documents {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::documents

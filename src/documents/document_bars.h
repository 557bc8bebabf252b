#pragma once
// The bars of the pad 下文 that maintain document numbers and parameters:
// 初始化文号 (INT_FILE), 文件参数设定 (SETFILE, modeless) and 文号删除
// (DEL_FILE), which the menu keeps to the administrator; 文件打印 (B3ENO,
// refused while no document parameters are set) and the print pad's
// 初级资格证书 (ZSNO); and 初级各类人员发文 (FWSELECT, modeless), whose passed
// applicants go on through the results dialog in mode "ZC_FILE". The menu
// sets their help topics.
#include "ui/action_registry.h"

namespace lanshan::documents {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::documents

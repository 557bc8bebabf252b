#pragma once
// The bars of the pad 下文 that maintain document numbers and parameters:
// 初始化文号 (INT_FILE), 文件参数设定 (SETFILE, modeless) and 文号删除
// (DEL_FILE). The menu keeps them to the administrator and sets their help
// topics.
#include "ui/action_registry.h"

namespace lanshan::documents {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

}  // namespace lanshan::documents

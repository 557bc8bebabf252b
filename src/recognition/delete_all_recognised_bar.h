#pragma once
// 数据录入 → 数据删除 → "所有申报认定人员数据": asks first that nobody else is
// using the system, then empties the register of recognised persons. No
// help topic is set.
#include "ui/context.h"

class QWidget;

namespace lanshan::recognition {

// The menu's action id of the bar.
inline constexpr const char* kDeleteAllRecognisedAction = "DELETE_ALL_PERB";

void deleteAllRecognisedBar(ui::Context& ctx, QWidget* parent = nullptr);

}  // namespace lanshan::recognition

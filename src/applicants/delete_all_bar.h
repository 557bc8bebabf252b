#pragma once
// 数据录入 → 数据删除 → "所有申报评审人员数据": asks first that nobody else is
// using the system, then empties the applicants' table and starts every
// initial committee's bag numbers again. The help topic is the menu's.
#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

// The menu's action id of the bar.
inline constexpr const char* kDeleteAllApplicantsAction = "DELETE_ALL_PERBASE";

void deleteAllApplicantsBar(ui::Context& ctx, QWidget* parent = nullptr);

}  // namespace lanshan::applicants

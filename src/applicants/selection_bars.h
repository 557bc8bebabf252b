#pragma once
// The bars that open the applicant selection, with their checks: each
// refuses, with its own message, a table without the applicants it works
// on, and the deletion of numbered applicants asks first that nobody else
// is using the system. The help topics are the menu's (its table sets them
// around each bar).
#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

// 数据录入 → 市内评审人员数据 → "数据修改（对未编码人员）".
void modifyApplicantsBar(ui::Context& ctx, QWidget* parent = nullptr);
// 数据录入 → 数据删除 → "报评数据(对未编码个人)".
void deleteUnnumberedBar(ui::Context& ctx, QWidget* parent = nullptr);
// 数据录入 → 数据删除 → "报评数据(对已编码个人)".
void deleteNumberedBar(ui::Context& ctx, QWidget* parent = nullptr);
// 打印 → 市内评审人员数据打印（未编码人员） → "PRINT1" or "PRINT2".
void printApplicantsBar(ui::Context& ctx, const char* mode, QWidget* parent = nullptr);

}  // namespace lanshan::applicants

#pragma once
// The bars of the subordinate units under "本部门所属单位数据管理" (add,
// modify, delete, distribute) and "接收区、局分发的数据", with their checks,
// notices and questions. Modify, delete and distribute open only while the
// list the installation administers (SUBCOMP.DBF or SSUBCOMP.DBF) has a
// unit, so an empty list is never distributed.
#include "ui/context.h"

class QWidget;

namespace lanshan::admin {

class Subcompc;

void addSubordinateUnitBar(ui::Context& ctx, QWidget* parent);
// The modeless list, or null when the bar's check refused it.
Subcompc* modifySubordinateUnitsBar(ui::Context& ctx, QWidget* parent);
Subcompc* deleteSubordinateUnitsBar(ui::Context& ctx, QWidget* parent);
void distributeUnitsBar(ui::Context& ctx, QWidget* parent);
void receiveUnitsBar(ui::Context& ctx, QWidget* parent);

}  // namespace lanshan::admin

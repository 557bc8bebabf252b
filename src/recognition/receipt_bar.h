#pragma once
// 数据接收 → "认定人员数据接收": RCVDIR finds the report file of a
// department below; the receipt then holds PERB.DBF to itself while
// DGRECEIVE1 decides person by person. A table in use elsewhere or a file
// that cannot be read ends the bar with its message, nothing changed.
#include "ui/context.h"

class QWidget;

namespace lanshan::recognition {

void receiveRecognisedBar(ui::Context& ctx, QWidget* parent = nullptr);

}  // namespace lanshan::recognition

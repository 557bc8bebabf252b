#pragma once
// The bars of the receipt: "数据接收紧急恢复打印", the reprint of the
// operator's last receipt list.
#include "ui/action_registry.h"

class QPrinter;
class QWidget;

namespace lanshan::ui {
struct Context;
}

namespace lanshan::exchange {

// The bar's action id in the menu table.
inline constexpr const char* kReprintReceiptsAction = "REPRINT_DETAIL-1";

void registerReceiptBars(ui::ActionRegistry& actions, const ui::BarHost& host);

// The reprint: the list TEMP\uuu.DBF as it stands, printed again with
// DETAIL-1 after the printer dialog; the list is not changed. `printer`
// (tests) takes the print in place of the default printer.
void reprintReceipts(ui::Context& ctx, QWidget* parent, QPrinter* printer = nullptr);

}  // namespace lanshan::exchange

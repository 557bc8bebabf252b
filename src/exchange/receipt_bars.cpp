/*
 * Reprints the operator's last receipt list from the menu. The reprint finds the list file, opens
 * it, and draws the variables and the print from that one open table; a missing or empty list is
 * told to the operator and nothing is printed.
 */
#include "exchange/receipt_bars.h"

#include <filesystem>

#include "exchange/receipt_list.h"
#include "exchange/receipt_list_print.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/table_error.h"

namespace lanshan::exchange {

void registerReceiptBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  // The action holds a reference to the context and the bare parent pointer, so both must outlive
  // it.
  actions.add(kReprintReceiptsAction, [&ctx, parent] { reprintReceipts(ctx, parent); });
}

void reprintReceipts(ui::Context& ctx, QWidget* parent, QPrinter* printer) {
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  const ReceiptList receipts(ctx.places, ctx.state);
  const auto list = receipts.path();
  std::error_code ec;
  // With an error code, exists() reports a failed look-up as false instead of throwing, which
  // matters because this runs before guarded().
  if (!list || !std::filesystem::exists(*list, ec)) {
    ctx.interaction.stop(parent,
                         QString::fromUtf8("系统中不存在该用户的临时打印表，\n"
                                           "不能进行紧急恢复打印！"),
                         title);
    return;
  }
  ui::guarded(ctx.interaction, parent, [&] {
    const auto table = receipts.open();
    if (table.count() == 0) {
      ctx.interaction.stop(parent,
                           QString::fromUtf8("临时打印表中没有数据，不能进行紧急恢复打印！"),
                           title);
      return;
    }
    const ReceiptListPrint print(ctx.places, ctx.state);
    const auto vars = print.variables(table, print.departmentOfList(table));
    print.print(ctx.interaction, table, vars, parent, printer);
  });
}

}  // namespace lanshan::exchange

#include "exchange/exchange_bars.h"

#include "exchange/receipt_bars.h"
#include "ui/context.h"

namespace lanshan::exchange {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  // Each part of the area adds its bars here, one call a part.
  registerReceiptBars(actions, host);
}

}  // namespace lanshan::exchange

#include "exchange/exchange_bars.h"

#include "exchange/receipt_bars.h"
#include "exchange/receive_bars.h"
#include "exchange/upload_bars.h"
#include "ui/context.h"

namespace lanshan::exchange {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  // Each part of the area adds its bars here, one call a part.
  registerUploadBars(actions, host);
  registerReceiptBars(actions, host);
  registerReceiveBars(actions, host);
}

}  // namespace lanshan::exchange

#include "recognition/recognition_bars.h"

#include "recognition/dginput.h"
#include "recognition/receipt_bar.h"
#include "ui/context.h"

namespace lanshan::recognition {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  actions.add(ui::actionId("DGINPUT", "INPUT"), [&ctx, parent] {
    Dginput form(ctx, Dginput::Mode::Input, 0, nullptr, parent);
    form.run();
  });
  actions.add(ui::actionId("RCVDIR"), [&ctx, parent] { receiveRecognisedBar(ctx, parent); });
}

}  // namespace lanshan::recognition

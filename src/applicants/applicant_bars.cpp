#include "applicants/applicant_bars.h"

#include "applicants/pinput_bar.h"
#include "ui/context.h"

namespace lanshan::applicants {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  actions.add(ui::actionId("PINPUT"), [&ctx, parent] { pinputBar(ctx, parent); });
}

}  // namespace lanshan::applicants

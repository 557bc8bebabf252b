/*
 * Ties three menu actions to what they open; each form or printer is built anew when its action
 * runs.
 */
#include "poststructure/poststructure_bars.h"

#include "poststructure/datatable_print.h"
#include "poststructure/stprint.h"
#include "poststructure/streceive.h"
#include "ui/context.h"

namespace lanshan::poststructure {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  // The lambdas keep a reference to this context, not to the host, so the context must outlive the
  // registered actions.
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  actions.add(ui::actionId("STRECEIVE"), [&ctx, parent] {
    Streceive form(ctx, parent);
    ctx.forms().run(form);
  });
  actions.add(ui::actionId("STPRINT"), [&ctx, parent] { Stprint(ctx, parent).run(); });
  actions.add(kPrintDataTableAction,
              [&ctx, parent] { DataTablePrint(ctx, parent).printBlankForm(); });
}

}  // namespace lanshan::poststructure

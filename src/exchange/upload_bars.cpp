/*
 * Connects the upload menu bars to their forms. Each action of the four TOFLPY bars first runs its
 * precheck through passes() and builds its form only when nothing is refused; VIEWDATA opens
 * without one. The forms are local to the action, so each opening starts afresh and its state ends
 * when run() returns.
 */
#include "exchange/upload_bars.h"

#include "exchange/toflpy1.h"
#include "exchange/toflpy2.h"
#include "exchange/toflpy3.h"
#include "exchange/initial_evaluation_filing.h"
#include "exchange/toflpy4.h"
#include "exchange/toflpy4_upload.h"
#include "exchange/upload_prechecks.h"
#include "exchange/viewdata.h"
#include "ui/context.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

using Precheck = std::optional<std::string> (*)(const platform::Places&,
                                                const data::FolderSettings&);

// True when the bar's checks pass; otherwise the operator has been told.
bool passes(ui::Context& ctx, QWidget* parent, Precheck check) {
  std::optional<std::string> refusal;
  // Two different failures end here or below: an error while the check reads its tables, which
  // guarded() handles, and a refusal the check returns as text, which is shown by stop().
  if (!ui::guarded(ctx.interaction, parent,
                   [&] { refusal = check(ctx.places, ctx.state.folders); }))
    return false;
  if (!refusal) return true;
  ctx.interaction.stop(parent, QString::fromStdString(*refusal), QString::fromUtf8(ui::kSystemInfo));
  return false;
}

}  // namespace

void registerUploadBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  // The action keeps a reference to the context and the parent pointer, not the host, so both must
  // outlive the registered actions.
  actions.add(ui::actionId("TOFLPY1"), [&ctx, parent] {
    if (!passes(ctx, parent, &UploadPrechecks::department)) return;
    Toflpy1 form(ctx, parent);
    form.run();
  });
  actions.add(ui::actionId("TOFLPY2"), [&ctx, parent] {
    if (!passes(ctx, parent, &UploadPrechecks::basicUnit)) return;
    Toflpy2 form(ctx, parent);
    form.run();
  });
  actions.add(ui::actionId("TOFLPY3"), [&ctx, parent] {
    if (!passes(ctx, parent, &InitialEvaluationFiling::precheck)) return;
    Toflpy3 form(ctx, parent);
    form.run();
  });
  // The precheck has to come first because the form's constructor already sorts the register and
  // writes the work copies.
  actions.add(ui::actionId("TOFLPY4"), [&ctx, parent] {
    if (!passes(ctx, parent, &MemberUpload::precheck)) return;
    Toflpy4 form(ctx, parent);
    form.run();
  });
  actions.add(ui::actionId("VIEWDATA"), [&ctx, parent] {
    Viewdata form(ctx, parent);
    form.run();
  });
}

}  // namespace lanshan::exchange

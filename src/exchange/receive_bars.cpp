/*
 * Ties the receiving bars to actions that open the Driver form in the mode of the bar chosen, and
 * the export bar to exportAuthorisedResults. The overload without an audit makes one that calls
 * auditReceivedFile and hands it to the other overload, which does the registering.
 */
#include "exchange/receive_bars.h"

#include "exchange/authorised_export_bar.h"
#include "exchange/driver.h"
#include "exchange/pcheck.h"
#include "ui/context.h"

namespace lanshan::exchange {
namespace {

void openDriver(ui::Context& ctx, QWidget* parent, DriverMode mode, const ReceiptHandOver& audit) {
  Driver form(ctx, mode, audit, parent);
  // The form is a local, so it lasts only until run returns.
  ctx.forms().run(form);
}

}  // namespace

void registerReceiveBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  registerReceiveBars(actions, host,
                      [&ctx, parent](const std::string& sender, const std::filesystem::path& file) {
                        auditReceivedFile(ctx, sender, file, parent);
                      });
}

void registerReceiveBars(ui::ActionRegistry& actions, const ui::BarHost& host,
                         ReceiptHandOver audit) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  using ui::actionId;
  // An empty hand-over could not be called, so no action is registered for the modes that need it.
  if (audit) {
    // The action keeps its own copy of `audit` but only a reference to the context, which must
    // therefore outlive it.
    actions.add(actionId("DRIVER", "1"), [&ctx, parent, audit] {
      openDriver(ctx, parent, DriverMode::BasicUnits, audit);
    });
    actions.add(actionId("DRIVER", "2"), [&ctx, parent, audit] {
      openDriver(ctx, parent, DriverMode::Departments, audit);
    });
  }
  actions.add(actionId("DRIVER", "3"),
              [&ctx, parent] { openDriver(ctx, parent, DriverMode::Numbers, {}); });
  actions.add(actionId("DRIVER", "4"),
              [&ctx, parent] { openDriver(ctx, parent, DriverMode::TestResults, {}); });
  actions.add(actionId("DRIVER", "5"),
              [&ctx, parent] { openDriver(ctx, parent, DriverMode::EvaluationResults, {}); });
  actions.add(kExportAuthorisedAction, [&ctx, parent] { exportAuthorisedResults(ctx, parent); });
}

}  // namespace lanshan::exchange

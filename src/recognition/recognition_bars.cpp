/*
 * Binds menu actions to the dialogs and commands that carry them out. Modifying and reporting
 * first pass through prepared(), which gets the table ready or tells the operator why it cannot.
 * Modifying then runs in two steps: the picker yields a record number, and the entry form opens on
 * that record.
 */
#include "recognition/recognition_bars.h"

#include "recognition/db_combo_degree.h"
#include "recognition/delete_all_recognised_bar.h"
#include "recognition/dginput.h"
#include "recognition/dgreport.h"
#include "recognition/dgselect.h"
#include "recognition/receipt_bar.h"
#include "recognition/recognition_preparation.h"
#include "ui/context.h"
#include "ui/table_error.h"

namespace lanshan::recognition {
namespace {

// The menu's preparation of PERB.DBF; nullopt when the operator was told
// why the form does not open.
std::optional<PreparedTable> prepared(ui::Context& ctx, QWidget* parent,
                                      RecognitionPreparation::Purpose purpose) {
  PreparationOutcome out = RecognitionPreparation::prepare(ctx.places, ctx.state.folders, purpose);
  if (!out.prepared)
    ctx.interaction.stop(parent, QString::fromStdString(out.message),
                         QString::fromUtf8(ui::kSystemInfo));
  // A member of a local is not moved implicitly, so without std::move the lists would be copied.
  return std::move(out.prepared);
}

}  // namespace

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  // The handlers run after this call has returned, so they capture the context and the parent
  // pointer, not `host`.
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  actions.add(ui::actionId("DGINPUT", "INPUT"), [&ctx, parent] {
    Dginput form(ctx, Dginput::Mode::Input, 0, nullptr, parent);
    form.run();
  });
  actions.add(ui::actionId("DGSELECT", ""), [&ctx, parent] {
    auto table = prepared(ctx, parent, RecognitionPreparation::Purpose::Modify);
    if (!table) return;
    std::uint32_t recnum = 0;
    {
      // The inner block destroys the picker before the entry form is built; the record number is
      // what survives it.
      Dgselect picker(ctx, std::move(table->lists), table->recnum, parent);
      picker.run();
      recnum = picker.recnum();
    }
    // With 0 there is no record to edit, so the form stays closed.
    if (recnum == 0) return;
    Dginput form(ctx, Dginput::Mode::Modify, recnum, nullptr, parent);
    form.run();
  });
  actions.add(kDeleteAllRecognisedAction,
              [&ctx, parent] { deleteAllRecognisedBar(ctx, parent); });
  actions.add(ui::actionId("DB_COMBO", "DEGREE"), [&ctx, parent] {
    DbComboDegree dialog(ctx, parent);
    dialog.run();
  });
  actions.add(ui::actionId("DGREPORT", ""), [&ctx, parent] {
    auto table = prepared(ctx, parent, RecognitionPreparation::Purpose::Report);
    if (!table) return;
    Dgreport form(ctx, std::move(table->lists), parent);
    form.run();
  });
  actions.add(ui::actionId("RCVDIR"), [&ctx, parent] { receiveRecognisedBar(ctx, parent); });
}

}  // namespace lanshan::recognition

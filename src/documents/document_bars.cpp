/*
 * Ties menu action ids to the dialogs they open. Short dialogs live on the stack and are finished
 * when run returns, while the modeless ones are allocated and handed to the context's form list,
 * because they outlast the action. The actions keep a reference to the context, which must
 * therefore outlive the registry's use of them.
 */
#include "documents/document_bars.h"

#include "documents/b3eno.h"
#include "documents/del_file.h"
#include "documents/document_parameters.h"
#include "documents/fwselect.h"
#include "documents/passed_applicant_road.h"
#include "documents/int_file.h"
#include "documents/setfile.h"
#include "documents/zsno.h"
#include "ui/table_error.h"
#include "ui/context.h"

namespace lanshan::documents {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  actions.add(ui::actionId("INT_FILE"), [&ctx, parent] {
    IntFile form(ctx, parent);
    form.run();
  });
  actions.add(ui::actionId("SETFILE"), [&ctx, parent] {
    auto* form = new Setfile(ctx, parent);
    // A form that could not load is deleted here, before the form list gets to know it.
    if (!form->loaded()) {
      delete form;
      return;
    }
    ctx.forms().show(form);
  });
  actions.add(ui::actionId("FWSELECT"), [&ctx, parent] {
    auto* form = new Fwselect(ctx, [&ctx, parent] { PassedApplicantRoad::open(ctx, parent); }, parent);
    ctx.forms().show(form);
  });
  actions.add(ui::actionId("DEL_FILE"), [&ctx, parent] {
    DelFile form(ctx, parent);
    form.run();
  });
  actions.add(ui::actionId("B3ENO"), [&ctx, parent] {
    // Two outcomes end the action early: a failed read, which guarded deals with, and a refusal
    // text, which is shown here. An empty refusal lets the dialog open.
    std::optional<std::string> refusal;
    if (!ui::guarded(ctx.interaction, parent, [&] {
          refusal = DocumentParameters::printRefusal(ctx.places, ctx.state.folders);
        }))
      return;
    if (refusal) {
      ctx.interaction.stop(parent, QString::fromStdString(*refusal),
                           QString::fromUtf8(ui::kSystemInfo));
      return;
    }
    B3eno form(ctx, parent);
    form.run();
  });
  actions.add(ui::actionId("ZSNO"), [&ctx, parent] { Zsno::openFromMenu(ctx, parent); });
}

}  // namespace lanshan::documents

#include "documents/document_bars.h"

#include "documents/del_file.h"
#include "documents/fwselect.h"
#include "documents/passed_applicant_road.h"
#include "documents/int_file.h"
#include "documents/setfile.h"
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
}

}  // namespace lanshan::documents

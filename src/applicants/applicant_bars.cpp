/*
 * Ties the action ids of the applicant bars to the functions that carry them out. Registering
 * opens nothing; a function runs when its action is triggered.
 */
#include "applicants/applicant_bars.h"

#include "applicants/applicant_selection.h"
#include "applicants/delete_all_bar.h"
#include "applicants/pinput_bar.h"
#include "applicants/selection_bars.h"
#include "ui/context.h"

namespace lanshan::applicants {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  // The actions outlive host, so they hold the context itself by reference and a copy of the
  // parent pointer; both objects must live as long as the registry is used.
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  using ui::actionId;
  actions.add(actionId("PINPUT"), [&ctx, parent] { pinputBar(ctx, parent); });

  actions.add(actionId("F_COMBO", "MODIFY"), [&ctx, parent] { modifyApplicantsBar(ctx, parent); });
  actions.add(actionId("F_COMBO", "DELETE"), [&ctx, parent] { deleteUnnumberedBar(ctx, parent); });
  actions.add(actionId("F_COMBO", "DEL_FIRST_ONE"),
              [&ctx, parent] { deleteNumberedBar(ctx, parent); });
  actions.add(kDeleteAllApplicantsAction, [&ctx, parent] { deleteAllApplicantsBar(ctx, parent); });
  actions.add(actionId("F_ID"), [&ctx, parent] { findApplicantById(ctx, parent); });
  // mode points to a string literal, which lives to the program's end, so the action may keep the
  // bare pointer.
  for (const char* mode : {"SHOW_JC", "SHOW_ZG", "QUERY"})
    actions.add(actionId("F_COMBO", mode),
                [&ctx, parent, mode] { selectApplicants(ctx, mode, parent); });
  for (const char* mode : {"PRINT1", "PRINT2"})
    actions.add(actionId("F_COMBO", mode),
                [&ctx, parent, mode] { printApplicantsBar(ctx, mode, parent); });
}

}  // namespace lanshan::applicants

/*
 * Connects the administration's menu actions with the code that opens their forms. registerBars()
 * takes context and parent window from the host and registers one callable for each action id; the
 * forms are opened inside the callables, not during registration. The committee actions share one
 * object, while the others call a free function or, for CMODIFY, run the form directly.
 */
#include "admin/admin_bars.h"

#include <memory>

#include "admin/cmodify.h"
#include "admin/initial_committee_bars.h"
#include "admin/subordinate_unit_bars.h"
#include "admin/user_bars.h"
#include "ui/context.h"

namespace lanshan::admin {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  // The lambdas outlive this call, so they capture the context and the parent but not the host.
  // Both must live as long as the actions can be triggered.
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  using ui::actionId;

  // The title setter is copied into the lambda for the same reason. The form lives on the stack
  // and is gone once run() returns.
  actions.add(actionId("CMODIFY"), [&ctx, parent, title = host.setWindowTitle] {
    Cmodify form(ctx, title, parent);
    form.run();
  });

  actions.add(actionId("SUBCOMP", "ADD"), [&ctx, parent] { addSubordinateUnitBar(ctx, parent); });
  actions.add(actionId("SUBCOMPC", "MODIFY"),
              [&ctx, parent] { modifySubordinateUnitsBar(ctx, parent); });
  actions.add(actionId("SUBCOMPC", "DELETE"),
              [&ctx, parent] { deleteSubordinateUnitsBar(ctx, parent); });
  actions.add(actionId("COMPDIST"), [&ctx, parent] { distributeUnitsBar(ctx, parent); });
  actions.add(actionId("COMPRECV"), [&ctx, parent] { receiveUnitsBar(ctx, parent); });

  // The committee bars share the windows they keep open.
  auto committees = std::make_shared<InitialCommitteeBars>(ctx, parent);
  committees->setHelpOpener(host.openHelp);
  actions.add(actionId("FIRSTADD"), [committees] { committees->add(); });
  actions.add(actionId("FIRSTCHOI", "MODIFY"), [committees] { committees->modify(); });
  actions.add(actionId("FIRSTCHOI", "DELETE"), [committees] { committees->remove(); });
  actions.add(actionId("FIRSTCHOI", "SHOW"), [committees] { committees->browse(); });

  actions.add(actionId("ADDUSER"), [&ctx, parent] { addUserBar(ctx, parent); });
  actions.add(actionId("USERCHOI", "DELETE"), [&ctx, parent] { deleteUsersBar(ctx, parent); });
  actions.add(actionId("USERCHOI", "MODIFY"), [&ctx, parent] { modifyUsersBar(ctx, parent); });
  actions.add(actionId("USERCHOI", "SHOW"), [&ctx, parent] { browseUsersBar(ctx, parent); });
  actions.add(actionId("PASSMODI"), [&ctx, parent] { changeOwnPasswordBar(ctx, parent); });
}

}  // namespace lanshan::admin

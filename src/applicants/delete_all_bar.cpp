/*
 * Asks the operator to confirm, runs the deletion under the table-error guard and then reports the
 * result in one box. A busy installation or a table in use gives a stop box; the closing message
 * appears only after a deletion that returned Deleted.
 */
#include "applicants/delete_all_bar.h"

#include "applicants/delete_all_applicants.h"
#include "data/installation_busy.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
namespace {
QString q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

void deleteAllApplicantsBar(ui::Context& ctx, QWidget* parent) {
  if (!ctx.interaction.confirm(
          parent,
          q("在删除所有申报评审人员数据时，请确保没有其他用户正在使用本系统！\n\n真的删除吗？"),
          q(ui::kSystemInfo)))
    return;
  // The empty initialiser equals Deleted, the first enumerator, so a guarded call that fails has
  // to return early or the success message would follow.
  DeleteAllOutcome outcome{};
  try {
    if (!ui::guarded(ctx.interaction, parent,
                     [&] { outcome = deleteAllApplicants(ctx.places, ctx.state.folders); }))
      return;
  } catch (const data::InstallationBusy& busy) {
    ctx.interaction.stop(parent, QString::fromUtf8(busy.what()), q(ui::kSystemInfo));
    return;
  }
  if (outcome == DeleteAllOutcome::TableInUse) {
    ctx.interaction.stop(parent, q("申报评审人员数据正被其他用户使用，不能删除！"),
                         q(ui::kSystemInfo));
    return;
  }
  ctx.interaction.message(parent, q("所有申报评审人员的数据已被删除！"), q(ui::kSystemInfo));
}

}  // namespace lanshan::applicants

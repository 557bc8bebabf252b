/*
 * Runs the bulk deletion from the menu: confirmation, deletion under the error guard, then a
 * message for the outcome. A refusal or a guarded failure ends it early.
 */
#include "recognition/delete_all_recognised_bar.h"

#include "recognition/delete_all_recognised.h"
#include "ui/table_error.h"

namespace lanshan::recognition {
namespace {
QString q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

void deleteAllRecognisedBar(ui::Context& ctx, QWidget* parent) {
  if (!ctx.interaction.confirm(
          parent,
          q("在删除所有申报认定人员数据时，请确保没有其他用户正在使用本系统！\n\n真的删除吗？"),
          q(ui::kSystemInfo)))
    return;
  DeleteAllRecognisedOutcome outcome{};
  if (!ui::guarded(ctx.interaction, parent,
                   [&] { outcome = deleteAllRecognised(ctx.places, ctx.state.folders); }))
    return;
  // A locked register is not an exception here, so the guard succeeds and the outcome must be
  // tested separately.
  if (outcome == DeleteAllRecognisedOutcome::TableInUse) {
    ctx.interaction.stop(parent, q("申报认定人员数据正被其他用户使用，不能删除！"),
                         q(ui::kSystemInfo));
    return;
  }
  ctx.interaction.message(parent, q("所有申报认定人员的数据已被删除！"), q(ui::kSystemInfo));
}

}  // namespace lanshan::recognition

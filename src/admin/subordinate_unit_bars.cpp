/*
 * Runs the menu actions for subordinate units: each makes its checks, shows its notices and then
 * opens a form. Modify, delete and distribute first count the administered list and stop at a
 * refusal if it is empty. Adding needs no such check, because it can fill an empty list. Receiving
 * asks for consent instead, since it changes which unit the installation works as.
 */
#include "admin/subordinate_unit_bars.h"

#include "admin/compdist.h"
#include "admin/comprecv.h"
#include "admin/subcomp.h"
#include "admin/subcompc.h"
#include "admin/subordinate_unit_store.h"
#include "ui/table_error.h"

namespace lanshan::admin {
namespace {

const QString kTitle = QStringLiteral("系统提示");

// True when the administered list has a unit; otherwise the refusal is shown.
bool hasUnits(ui::Context& ctx, QWidget* parent, const QString& refusal) {
  // A table error is reported by the guard and also gives false, so callers need only return
  // without a message of their own.
  std::uint32_t units = 0;
  if (!ui::guarded(ctx.interaction, parent, [&] {
        units = SubordinateUnitStore(ctx.places, ctx.state.folders, ctx.state.mycompcode).count();
      }, kTitle))
    return false;
  if (units > 0) return true;
  ctx.interaction.stop(parent, refusal, kTitle);
  return false;
}

Subcompc* openList(ui::Context& ctx, QWidget* parent, const QString& mode) {
  auto* form = new Subcompc(ctx, mode, parent);
  // The form reads its rows in the constructor, so a failed read is known here and the form is
  // deleted before it is ever shown.
  if (!form->loaded()) {
    delete form;
    return nullptr;
  }
  ctx.forms().show(form);
  return form;
}

}  // namespace

void addSubordinateUnitBar(ui::Context& ctx, QWidget* parent) {
  Subcomp form(ctx, QStringLiteral("ADD"), {}, parent);
  form.run();
}

Subcompc* modifySubordinateUnitsBar(ui::Context& ctx, QWidget* parent) {
  if (!hasUnits(ctx, parent, QStringLiteral("无下一级主管部门数据，不能进行修改！"))) return nullptr;
  return openList(ctx, parent, QStringLiteral("MODIFY"));
}

Subcompc* deleteSubordinateUnitsBar(ui::Context& ctx, QWidget* parent) {
  if (!hasUnits(ctx, parent, QStringLiteral("无下一级主管部门数据，不能进行删除！"))) return nullptr;
  // Comes after the count, so an empty list brings only the refusal and not this notice as well.
  ctx.interaction.stop(parent, QStringLiteral("在进行删除操作时，请确认没有其他用户正在使用本系统！"),
                       kTitle);
  return openList(ctx, parent, QStringLiteral("DELETE"));
}

void distributeUnitsBar(ui::Context& ctx, QWidget* parent) {
  if (!hasUnits(ctx, parent, QStringLiteral("无下属部门(单位)数据，不能进行数据分发！"))) return;
  Compdist form(ctx, parent);
  form.run();
}

void receiveUnitsBar(ui::Context& ctx, QWidget* parent) {
  const QString question = QStringLiteral("执行本操作后，系统将设置“使用单位”为下级单位。") +
                           QStringLiteral("\n\n") + QString(17, QLatin1Char(' ')) +
                           QStringLiteral("是否继续？");
  // Any answer other than Ok ends here, before the notice and the form.
  if (ctx.interaction.message(parent, question, kTitle, ui::Icon::None, ui::Buttons::OkCancel) !=
      ui::Answer::Ok)
    return;
  ctx.interaction.stop(
      parent, QStringLiteral("在进行上级主管部门数据接收时，请确认没有其他用户正在使用本系统！"),
      kTitle);
  Comprecv form(ctx, parent);
  form.run();
}

}  // namespace lanshan::admin

/*
 * Runs the menu commands for users, most of them as a pre-check followed by a form. The pre-checks
 * share hasRecord, which shows the refusal itself, so a caller that gets false simply stops.
 * Adding a user goes straight to its form.
 */
#include "admin/user_bars.h"

#include <QWidget>

#include "admin/adduser.h"
#include "admin/passmodi.h"
#include "admin/user_admin.h"
#include "admin/userchoi.h"

namespace lanshan::admin {
namespace {

QString title() { return QString::fromUtf8(kAdminTitle); }

void runModal(ui::Context& ctx, QDialog& form) { ctx.forms().run(form); }

// Whether the operator's table has a record; the refusal when it has none
// (or cannot be read).
bool hasRecord(ui::Context& ctx, QWidget* parent, bool administratorTable, const QString& refusal) {
  // UserAdmin is built anew for each check, so its paths follow the current folder settings. An
  // empty table and an unreadable one both end in false, but the second shows the text of the
  // TableError in place of the refusal.
  try {
    const UserAdmin admin(UserAdmin::filesFor(ctx.places, ctx.state.folders));
    if (administratorTable ? admin.administratorWordPresent() : admin.usersPresent()) return true;
    ctx.interaction.stop(parent, refusal, title());
  } catch (const table::TableError& e) {
    ctx.interaction.stop(parent, QString::fromUtf8(e.what()), title());
  }
  return false;
}

void openChoice(ui::Context& ctx, QWidget* parent, const QString& mode) {
  Userchoi form(ctx, mode, parent);
  runModal(ctx, form);
}

}  // namespace

void addUserBar(ui::Context& ctx, QWidget* parent) {
  Adduser form(ctx, parent);
  runModal(ctx, form);
}

bool mayDeleteUsers(ui::Context& ctx, QWidget* parent) {
  // The order matters: with no user stored the refusal is shown and the question is not asked.
  return hasRecord(ctx, parent, false, QStringLiteral("系统中不存在任何用户，不能删除用户！")) &&
         ctx.interaction.confirm(
             parent, QStringLiteral("为了进行删除工作，请确认没有其他用户正在使用本系统！"), title());
}

bool mayModifyUsers(ui::Context& ctx, QWidget* parent) {
  return hasRecord(ctx, parent, false,
                   QStringLiteral("系统中不存在任何用户，不能修改用户的口令和权限！"));
}

bool mayBrowseUsers(ui::Context& ctx, QWidget* parent) {
  return hasRecord(ctx, parent, false, QStringLiteral("系统中不存在任何用户，不能浏览用户！"));
}

bool mayChangeOwnPassword(ui::Context& ctx, QWidget* parent) {
  // Code 000 is looked for in the administrator's own table, every other code in the table of
  // users.
  if (ctx.state.usercode == "000")
    return hasRecord(ctx, parent, true,
                     QStringLiteral("系统管理员口令被非法删除，不能修改本人口令！"));
  return hasRecord(ctx, parent, false, QStringLiteral("系统中不存在任何用户，不能修改本人口令！"));
}

void deleteUsersBar(ui::Context& ctx, QWidget* parent) {
  if (mayDeleteUsers(ctx, parent)) openChoice(ctx, parent, QStringLiteral("DELETE"));
}

void modifyUsersBar(ui::Context& ctx, QWidget* parent) {
  if (mayModifyUsers(ctx, parent)) openChoice(ctx, parent, QStringLiteral("MODIFY"));
}

void browseUsersBar(ui::Context& ctx, QWidget* parent) {
  if (mayBrowseUsers(ctx, parent)) openChoice(ctx, parent, QStringLiteral("SHOW"));
}

Passmodi* changeOwnPasswordBar(ui::Context& ctx, QWidget* parent) {
  if (!mayChangeOwnPassword(ctx, parent)) return nullptr;
  // On the heap because this form is modeless and stays open after the function returns; the modal
  // forms above can be local objects.
  auto* form = new Passmodi(ctx, parent);
  ctx.forms().show(form);
  return form;
}

}  // namespace lanshan::admin

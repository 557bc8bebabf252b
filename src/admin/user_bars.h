#pragma once
// The bars of the popup "用户管理" of the pad "系统" ("增加用户", "删除用户",
// "修改用户口令和权限", "浏览用户"; administrator only) and the bar
// "修改本人口令" (every operator): their questions and pre-checks, and the
// forms they open.
#include <QString>

#include "ui/context.h"

class QDialog;
class QWidget;

namespace lanshan::admin {

class Passmodi;

// "增加用户": ADDUSER, modal.
void addUserBar(ui::Context& ctx, QWidget* parent);

// "删除用户", "修改用户口令和权限", "浏览用户": the pre-check (and for
// "删除用户" the question), then USERCHOI in "DELETE", "MODIFY" or "SHOW".
void deleteUsersBar(ui::Context& ctx, QWidget* parent);
void modifyUsersBar(ui::Context& ctx, QWidget* parent);
void browseUsersBar(ui::Context& ctx, QWidget* parent);

// "修改本人口令": the pre-check, then PASSMODI, modeless and deleted when
// closed; returns it, or nullptr when the pre-check refused.
Passmodi* changeOwnPasswordBar(ui::Context& ctx, QWidget* parent);

// The pre-checks alone: true when the form may open; otherwise the refusal
// has been shown.
bool mayDeleteUsers(ui::Context& ctx, QWidget* parent);
bool mayModifyUsers(ui::Context& ctx, QWidget* parent);
bool mayBrowseUsers(ui::Context& ctx, QWidget* parent);
bool mayChangeOwnPassword(ui::Context& ctx, QWidget* parent);

}  // namespace lanshan::admin

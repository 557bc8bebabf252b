/*
 * Takes each bar from its click to its form: the question where there is one, then a look at
 * FIRSTGRP.DBF, then the form itself. The three bars that need existing committees share
 * hasCommittees and openChoice and differ in the mode string, while add goes straight to a
 * modeless form. The context and the parent widget are only borrowed and must outlive this object.
 */
#include "admin/initial_committee_bars.h"

#include <QWidget>

#include "admin/firstadd.h"
#include "admin/firstchoi.h"
#include "admin/initial_committee_store.h"
#include "text/strings.h"

namespace lanshan::admin {

namespace {
const QString kTitle = QStringLiteral("系统提示");
}

InitialCommitteeBars::InitialCommitteeBars(ui::Context& ctx, QWidget* parent)
    : ctx_(ctx), parent_(parent) {}

bool InitialCommitteeBars::available(const data::LoginState& state) {
  if (!state.isAdministrator()) return false;
  const std::string code = text::trim(state.mycompcode);
  if (code.size() == 3) return true;
  // The size test keeps substr(3, 3) inside the string. "101000" gives "000" and passes; "101002"
  // gives "002" and does not.
  return code.size() > 3 && text::prefixEquals(code.substr(3, 3), "000");
}

Firstadd* InitialCommitteeBars::add() {
  auto* form = new Firstadd(ctx_, parent_);
  // openHelp_ is read at the click, so setHelpOpener may also be called after the form is open.
  QObject::connect(form, &Firstadd::helpRequested, form, [this] {
    if (openHelp_) openHelp_();
  });
  ctx_.forms().show(form);
  return form;
}

bool InitialCommitteeBars::askNobodyElse(const QString& question) {
  return ctx_.interaction.confirm(parent_, question, kTitle);
}

// A table error is shown and counts as a refusal too, so true is the one answer on which a form
// may open.
bool InitialCommitteeBars::hasCommittees(const QString& refusal) {
  try {
    InitialCommitteeStore store(InitialCommitteeStore::pathsFor(ctx_.places, ctx_.state.folders));
    if (store.firstgrpCount() > 0) return true;
    ctx_.interaction.stop(parent_, refusal, kTitle);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(parent_, QString::fromUtf8(e.what()), kTitle);
  }
  return false;
}

bool InitialCommitteeBars::mayModify() {
  // A "no" to the question ends here, before the table is opened and a second message could
  // appear.
  return askNobodyElse(QStringLiteral("系统在进行初评会修改时，请确认没有其他用户正在使用本系统！\n是否继续？")) &&
         hasCommittees(QStringLiteral("系统还没有设置初评会，无法进行修改！"));
}

bool InitialCommitteeBars::mayRemove() {
  return askNobodyElse(QStringLiteral("系统在进行初评会删除时，请确认没有其他用户正在使用本系统！\n是否继续？")) &&
         hasCommittees(QStringLiteral("系统还没有设置初评会，无法进行删除！"));
}

bool InitialCommitteeBars::mayBrowse() {
  return hasCommittees(QStringLiteral("系统还没有设置初评会，无法进行浏览！"));
}

void InitialCommitteeBars::openChoice(const QString& mode) {
  Firstchoi form(ctx_, mode, parent_);
  ctx_.forms().run(form);
}

void InitialCommitteeBars::modify() {
  if (mayModify()) openChoice(QStringLiteral("MODIFY"));
}

void InitialCommitteeBars::remove() {
  if (mayRemove()) openChoice(QStringLiteral("DELETE"));
}

void InitialCommitteeBars::browse() {
  if (mayBrowse()) openChoice(QStringLiteral("SHOW"));
}

}  // namespace lanshan::admin

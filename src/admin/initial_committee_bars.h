#pragma once
// The bars of the popup "区、局初评会设置" of the pad "系统": their questions
// and pre-checks, and the forms they open.
#include <QPointer>
#include <QString>
#include <functional>

#include "data/login_state.h"
#include "ui/context.h"

class QWidget;

namespace lanshan::admin {

class Firstadd;
class Firstchoi;

class InitialCommitteeBars {
 public:
  InitialCommitteeBars(ui::Context& ctx, QWidget* parent);

  // The popup is open to the administrator at a level-1 unit: a 3-character
  // unit code, or one whose 4th to 6th characters are "000".
  static bool available(const data::LoginState& state);

  // "增加": opens FIRSTADD (modeless, deleted when closed) and returns it.
  Firstadd* add();
  // "修改", "删除", "浏览": question (not for "浏览") and pre-check; then
  // FIRSTCHOI in its mode, run modally.
  void modify();
  void remove();
  void browse();

  // The questions and pre-checks alone: true when the form may open.
  bool mayModify();
  bool mayRemove();
  bool mayBrowse();

  // What opens the help window on the current topic ("查看说明" of FIRSTADD).
  void setHelpOpener(std::function<void()> open) { openHelp_ = std::move(open); }

 private:
  bool askNobodyElse(const QString& question);
  bool hasCommittees(const QString& refusal);
  void openChoice(const QString& mode);

  ui::Context& ctx_;
  QWidget* parent_;
  std::function<void()> openHelp_;
};

}  // namespace lanshan::admin

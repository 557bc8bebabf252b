/*
 * Connects the menu bars of the evaluation results to their dialogs. registerBars() stores one
 * action for each bar under an id of dialog name and mode word; when it runs, the matching open
 * function turns the word into a mode, builds the dialog on the stack and runs it. The maintenance
 * of test results goes through a question on the year first, and the member bars are added by
 * registerMemberBars().
 */
#include "evaluation/evaluation_bars.h"

#include <QDate>

#include "evaluation/db_combo.h"
#include "evaluation/member_bars.h"
#include "evaluation/pgpy_combo.h"
#include "evaluation/ps_combo.h"
#include "evaluation/ylb_combo.h"
#include "evaluation/zhb_combo.h"

namespace lanshan::evaluation {

QString yearQuestion(const QString& year) {
  return QStringLiteral("你要输入（维护）的是") + year + QStringLiteral("年度的测试成绩？") +
         QStringLiteral("\n\n") +
         QStringLiteral("如果不是，请将计算机系统时间设置为要输入的测试成绩年份，再行维护操作。");
}

// The word is checked before the dialog is built, so an unknown one returns without a window. The
// dialog lives until run() comes back.
void openDbCombo(ui::Context& ctx, const char* mode, QWidget* parent) {
  const auto m = DbCombo::modeOf(mode);
  if (!m) return;
  DbCombo dialog(ctx, *m, parent);
  dialog.run();
}

void openPgpyCombo(ui::Context& ctx, const char* mode, QWidget* parent) {
  const auto m = PgpyCombo::modeOf(mode);
  if (!m) return;
  PgpyCombo dialog(ctx, *m, parent);
  dialog.run();
}

void openPsCombo(ui::Context& ctx, const char* mode, QWidget* parent) {
  const auto m = PsCombo::modeOf(mode);
  if (!m) return;
  PsCombo dialog(ctx, *m, parent);
  dialog.run();
}

void openZhbCombo(ui::Context& ctx, const char* mode, QWidget* parent, ZcFileReceiver receiver) {
  const auto m = ZhbCombo::modeOf(mode);
  if (!m) return;
  ZhbCombo dialog(ctx, *m, parent);
  // The receiver has to be set before run(), as the dialog is gone once run() has returned. Bars
  // registered here pass none, so it is empty for them.
  dialog.setReceiver(std::move(receiver));
  dialog.run();
}

void openYlbCombo(ui::Context& ctx, QWidget* parent) {
  YlbCombo dialog(ctx, parent);
  dialog.run();
}

// The year comes from the computer's clock, which is why the question tells the clerk to change
// the system time if the year is wrong. Any answer but Ok ends here, before the dialog is built.
void maintainTestResultsBar(ui::Context& ctx, QWidget* parent) {
  const QString year = QDate::currentDate().toString(QStringLiteral("yyyy"));
  if (ctx.interaction.message(parent, yearQuestion(year), QStringLiteral("系统提示"),
                              ui::Icon::None, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;
  openDbCombo(ctx, "INPUT", parent);
}

// The actions keep a reference to the context and the bare parent pointer, so both must outlive
// the registry's use of them.
void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host) {
  ui::Context& ctx = host.ctx;
  QWidget* parent = host.parent;
  using ui::actionId;
  // "INPUT" is registered apart from the loop below because it has to pass the year question;
  // openDbCombo() itself does not ask.
  actions.add(actionId("DB_COMBO", "INPUT"),
              [&ctx, parent] { maintainTestResultsBar(ctx, parent); });
  // Each action copies the pointer in mode, not the loop variable; it points to a string literal,
  // so it stays valid after the loop ends.
  for (const char* mode : {"CHECK", "PRINT"})
    actions.add(actionId("DB_COMBO", mode),
                [&ctx, parent, mode] { openDbCombo(ctx, mode, parent); });
  // The print word is "PRINTT" here, unlike the "PRINT" of the other two dialogs; the id and the
  // word passed to modeOf() are the same string.
  for (const char* mode : {"INPUT", "CHECK", "PRINTT"})
    actions.add(actionId("PGPY_COMBO", mode),
                [&ctx, parent, mode] { openPgpyCombo(ctx, mode, parent); });
  for (const char* mode : {"INPUT", "CHECK", "PRINT"})
    actions.add(actionId("PS_COMBO", mode),
                [&ctx, parent, mode] { openPsCombo(ctx, mode, parent); });
  // "ZC_FILE" is opened by the documents' FWSELECT, which gives the receiver.
  for (const char* mode : {"PGPY", "PSB", "PS", "ZC_PRINT"})
    actions.add(actionId("ZHB_COMBO", mode),
                [&ctx, parent, mode] { openZhbCombo(ctx, mode, parent); });
  actions.add(actionId("YLB_COMBO"), [&ctx, parent] { openYlbCombo(ctx, parent); });
  registerMemberBars(actions, host);
}

}  // namespace lanshan::evaluation

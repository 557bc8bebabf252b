/*
 * Shows the members of one panel and either deletes the chosen one or opens a modification form
 * for it. rebuild() reads the rows and fills the list in the same order, so a list position is
 * also an index into rows_; choose() relies on this to set thepercode_, which act() then hands to
 * modify() or remove(). After a deletion the list is read again, which also drops the choice.
 */
#include "evaluation/cmtchoice.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "evaluation/cmt_combo.h"
#include "evaluation/cmtmodify2.h"
#include "ui/table_error.h"

namespace lanshan::evaluation {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Cmtchoice::Cmtchoice(ui::Context& ctx, bool deleting, std::string committee, std::string level,
                     QWidget* parent)
    : SystemForm(ctx, {"CMTCHOICE", QStringLiteral("评委委员选择"), {}}, parent),
      deleting_(deleting),
      committee_(std::move(committee)),
      level_(std::move(level)),
      store_(ctx.places, ctx.state.folders) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("LIST"));
  list_->setMinimumWidth(260);
  action_ = new QPushButton(deleting_ ? QStringLiteral("删 除") : QStringLiteral("继续"), this);
  action_->setObjectName(QStringLiteral("cmdAct"));
  action_->setAutoDefault(false);
  action_->setEnabled(false);
  quit_ = new QPushButton(QStringLiteral("退出"), this);
  quit_->setObjectName(QStringLiteral("cmdQuit"));
  quit_->setAutoDefault(false);
  // The quit button is passed to the field handling separately, while the action button is not.
  fields().addPassThrough(quit_);
  connect(list_, &QListWidget::itemSelectionChanged, this, &Cmtchoice::choose);
  connect(action_, &QPushButton::clicked, this, &Cmtchoice::act);
  connect(quit_, &QPushButton::clicked, this, &Cmtchoice::quit);
  ui::FieldFocus::tabOrder({list_, action_, quit_});

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(action_);
  buttons->addWidget(quit_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  rebuild();
}

// The choice, the button and the rows are reset before the table is read, so a failed read leaves
// an empty list with nothing to act on.
void Cmtchoice::rebuild() {
  thepercode_.clear();
  action_->setEnabled(false);
  rows_.clear();
  list_->clear();
  if (!ui::guarded(context().interaction, this, [&] { rows_ = store_.members(committee_, level_); }))
    return;
  for (const MemberRow& r : rows_) list_->addItem(QString::fromStdString(r.row()));
  // No member is preselected: the clerk has to pick one before the action button is enabled.
  list_->setCurrentRow(-1);
  list_->clearSelection();
}

void Cmtchoice::choose() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  const int row = selected.isEmpty() ? -1 : list_->row(selected.front());
  // Clearing the list can also signal a change of selection. Position -1, or one beyond rows_, is
  // ignored, so with 3 rows only 0 to 2 choose a member.
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  thepercode_ = rows_[static_cast<std::size_t>(row)].code;
  action_->setEnabled(true);
}

void Cmtchoice::act() {
  if (thepercode_.empty()) return;
  if (deleting_) remove();
  else modify();
}

// Walks all the modification forms below the list and keeps the last visible one; null means none
// is open, which quit() tests.
Cmtmodify2* Cmtchoice::modification() const {
  Cmtmodify2* last = nullptr;
  for (Cmtmodify2* f : findChildren<Cmtmodify2*>())
    if (f->isVisible()) last = f;
  return last;
}

// One member has at most one visible form from this list: a second request brings the existing one
// to the front. Different members can be open side by side.
void Cmtchoice::modify() {
  for (Cmtmodify2* f : findChildren<Cmtmodify2*>())
    if (f->isVisible() && f->opening().member == thepercode_) {
      f->raise();
      f->activateWindow();
      return;
    }
  auto* form = new Cmtmodify2(context(), committee_, level_, thepercode_, this);
  // The form is shown only once its data has loaded; otherwise it is deleted here.
  if (!form->loaded()) {
    delete form;
    return;
  }
  context().forms().show(form);
}

void Cmtchoice::remove() {
  ui::Interaction& interaction = context().interaction;
  const QString title = u(CmtCombo::kTitle);
  if (!interaction.confirm(this, u(kQuestion), title)) return;
  MemberOutcome outcome;
  // If the guarded call fails, outcome holds no result of the store, so the method ends before
  // looking at it.
  if (!ui::guarded(interaction, this, [&] { outcome = store_.remove(thepercode_); })) return;
  switch (outcome.kind) {
    case MemberOutcome::Kind::Done:
      interaction.message(this, u(kDone), title, ui::Icon::None, ui::Buttons::Ok);
      return rebuild();
    // The member is no longer there, so the row shown is stale; the list is read again after the
    // message, as after a deletion.
    case MemberOutcome::Kind::Gone:
      interaction.stop(this, QString::fromStdString(outcome.message), title);
      return rebuild();
    // For the remaining outcomes the message is shown and the list and the choice stay as they
    // are.
    default:
      interaction.stop(this, QString::fromStdString(outcome.message), title);
      return;
  }
}

// The modification forms are children of this list, so it stays until none of them is visible.
void Cmtchoice::quit() {
  if (modification()) {
    context().interaction.stop(this, u(CmtCombo::kFormsOpen), u(CmtCombo::kTitle));
    return;
  }
  leave(QDialog::Rejected);
}

}  // namespace lanshan::evaluation

/*
 * Lets the logged-in user change their own password in two stages tracked by stage_. A single
 * confirm button serves both: first it checks the old password, which closes that field and opens
 * the two new ones, then it submits the new pair. UserAdmin makes the decisions; the form shows
 * the resulting notice and note and, when told that the stage ends, leaves only the exit button
 * usable.
 */
#include "admin/passmodi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/user_admin_fields.h"
#include "ui/text_editor.h"

namespace lanshan::admin {

namespace {

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.modal = false;  // the operator goes on working beside it
  return {"PASSMODI", QStringLiteral("口令修改"), b};
}

}  // namespace

Passmodi::Passmodi(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, options(), parent),
      ctx_(ctx),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)) {

  old_ = userDigitField(this, "txtOld", 6, true);
  new1_ = userDigitField(this, "txtNew1", 6, true);
  new2_ = userDigitField(this, "txtNew2", 6, true);
  // Closed until checkOld succeeds, so no new password can be typed before the old one is
  // confirmed.
  new1_->setEnabled(false);
  new2_->setEnabled(false);
  auto* rows = captionedRows(this, {{QStringLiteral("旧口令"), old_},
                                      {QStringLiteral("新口令"), new1_},
                                      {QStringLiteral("再确认"), new2_}});

  const ConfirmRow confirm = confirmRow(this, QStringLiteral("确认"));
  ok_ = confirm.ok;
  auto* exit = confirm.exit;
  note_ = confirm.note;
  auto* buttons = confirm.buttons;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addWidget(new QLabel(QStringLiteral("输入旧口令，按确认钮，再两次输入新"), this));
  layout->addWidget(new QLabel(QStringLiteral("口令，按确认钮即可修改口令！"), this));
  layout->addWidget(note_);
  layout->addLayout(buttons);

  binding_.bind(*old_, "OLD");
  binding_.bind(*new1_, "WORD1");
  binding_.bind(*new2_, "WORD2");
  for (ui::TextEditor* e : {old_, new1_, new2_}) fields().add(*e);
  fields().addPassThrough(exit);
  // checkOld disables the confirm button after a failed check; this is what enables it again for
  // another try.
  old_->onEnter = [this] {
    ok_->setEnabled(true);
    note_->clear();
  };
  // The button is already enabled in this stage, so only the earlier message has to go.
  for (ui::TextEditor* e : {new1_, new2_}) e->onEnter = [this] { note_->clear(); };
  connect(ok_, &QPushButton::clicked, this, &Passmodi::confirm);
  connect(exit, &QPushButton::clicked, this, [this] { leave(); });
}

QLineEdit* Passmodi::oldField() const { return old_; }
QLineEdit* Passmodi::newField() const { return new1_; }
QLineEdit* Passmodi::againField() const { return new2_; }

// Once stage_ is Ended neither branch applies and the call does nothing.
void Passmodi::confirm() {
  if (stage_ == Stage::Old)
    checkOld();
  else if (stage_ == Stage::New)
    change();
}

void Passmodi::checkOld() {
  PasswordEntry typed;
  binding_.read(typed);
  const AdminOutcome outcome = admin_.checkOwnPassword(ctx_.state.usercode, typed.old);
  // Shown whether or not the check succeeded, so a notice can also accompany an accepted password.
  if (outcome.notice) showAdminNotice(ctx_.interaction, this, *outcome.notice);
  if (!outcome.done) {
    ok_->setEnabled(false);
    note_->setText(qs(outcome.note));
    return;
  }
  // The confirm button stays enabled from here on: the next click reaches change() through the new
  // stage.
  stage_ = Stage::New;
  old_->setEnabled(false);
  new1_->setEnabled(true);
  new2_->setEnabled(true);
  // Has to follow the enabling above, since a disabled widget does not receive the focus.
  new1_->setFocus(Qt::OtherFocusReason);
}

void Passmodi::change() {
  PasswordEntry typed;
  binding_.read(typed);
  const AdminOutcome outcome =
      admin_.changeOwnPassword(ctx_.state.usercode, typed.password, typed.confirmation);
  if (outcome.notice) showAdminNotice(ctx_.interaction, this, *outcome.notice);
  // Set on success and failure alike. Unless the outcome ends the stage, the fields stay open and
  // the user can try again.
  note_->setText(qs(outcome.note));
  // right_str of the running login stays as it is.
  if (outcome.stageEnds) endStage();
}

// The old-password field needs no mention: checkOld has already disabled it before this stage can
// be reached.
void Passmodi::endStage() {
  stage_ = Stage::Ended;
  ok_->setEnabled(false);
  new1_->setEnabled(false);
  new2_->setEnabled(false);
}

}  // namespace lanshan::admin

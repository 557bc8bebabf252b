/*
 * Asks for the gate password and, when it is right, closes itself and hands over to the opener it
 * was given. The word typed goes through UserAdmin, which decides; this form only shows the
 * result. A refusal switches the confirming button off until the password field's onEnter hook
 * switches it on again and clears the note.
 */
#include "admin/zc_passchk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/password_store.h"
#include "admin/user_admin_fields.h"
#include "ui/text_editor.h"

namespace lanshan::admin {

ZcPasschk::ZcPasschk(ui::Context& ctx, const QString& modeWord, Opener opener, QWidget* parent)
    : SystemForm(ctx, {"ZC_PASSCHK", QStringLiteral("身份验证"), {}}, parent),
      ctx_(ctx),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)),
      mode_(modeWord),
      opener_(std::move(opener)) {

  word_ = userDigitField(this, "txtWord", static_cast<int>(kMaxGatePassword), true);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName("cmdOk");
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName("cmdCancel");
  note_ = new QLabel(this);
  note_->setObjectName("lblNote");
  auto* field = new QHBoxLayout;
  field->addWidget(new QLabel(QStringLiteral("用户口令"), this));
  field->addWidget(word_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addLayout(buttons);
  layout->addWidget(note_);

  fields().add(*word_);
  fields().addPassThrough(cancel);
  word_->onEnter = [this] {
    ok_->setEnabled(true);
    note_->clear();
  };
  connect(ok_, &QPushButton::clicked, this, &ZcPasschk::confirm);
  // Return follows the same rule as the button: after a refusal it does nothing until the button
  // is enabled again.
  connect(word_, &QLineEdit::returnPressed, this, [this] {
    if (ok_->isEnabled()) confirm();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

QLineEdit* ZcPasschk::passwordField() const { return word_; }

void ZcPasschk::confirm() {
  const AdminOutcome outcome = admin_.checkGatePassword(word_->text().toStdString());
  if (outcome.notice) showAdminNotice(ctx_.interaction, this, *outcome.notice);
  if (!outcome.done) {
    ok_->setEnabled(false);
    note_->setText(qs(outcome.note));
    return;
  }
  // The gate closes before the form it opens.
  const GateTarget target = UserAdmin::gateTargetFor(mode_.toStdString());
  // The mode word and the opener are copied, and the target worked out, before leave, so that
  // nothing after it reads a member of this form. With an empty opener the gate just closes.
  const QString mode = mode_;
  Opener opener = opener_;
  leave(QDialog::Accepted);
  if (opener) opener(target, mode);
}

}  // namespace lanshan::admin

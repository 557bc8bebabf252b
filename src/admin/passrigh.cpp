/*
 * Builds and runs the form that gives one user a new password and new rights in a single step. The
 * constructor lays out the fields; the first show reads the stored rights into the boxes and keeps
 * the user's code in code_. Typing in either password field enables the confirm button, and saving
 * hands the record number, that code, both passwords and the ticked boxes to UserAdmin and shows
 * its outcome.
 */
#include "admin/passrigh.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/user_admin_fields.h"
#include "ui/text_editor.h"

namespace lanshan::admin {

Passrigh::Passrigh(ui::Context& ctx, std::uint32_t recno, const QString& rowText, QWidget* parent)
    : SystemForm(ctx, {"PASSRIGH", QStringLiteral("修改用户口令和权限"), {}}, parent),
      ctx_(ctx),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)),
      recno_(recno) {

  user_ = new QLineEdit(rowText, this);
  user_->setObjectName("txtUser");
  user_->setReadOnly(true);
  word1_ = userDigitField(this, "txtWord1", 6, true);
  word2_ = userDigitField(this, "txtWord2", 6, true);
  auto* rows = captionedRows(this, {{QStringLiteral("用户信息:"), user_},
                                      {QStringLiteral("用户口令:"), word1_},
                                      {QStringLiteral("确认口令:"), word2_}});
  auto* boxes = new QGridLayout;
  rights_ = rightsBoxes(this, boxes, 0);

  const ConfirmRow confirm = confirmRow(this, QStringLiteral("确认"));
  ok_ = confirm.ok;
  auto* exit = confirm.exit;
  note_ = confirm.note;
  layOutRightsForm(this, rows, boxes, confirm);

  // Ticking boxes alone does not enable "确认": rights go with a new password.
  binding_.bind(*word1_, "WORD1");
  binding_.bind(*word2_, "WORD2");
  for (ui::TextEditor* e : {word1_, word2_}) {
    fields().add(*e);
    connect(e, &QLineEdit::textEdited, this, &Passrigh::edited);
  }
  fields().addPassThrough(exit);
  connect(ok_, &QPushButton::clicked, this, &Passrigh::save);
  connect(exit, &QPushButton::clicked, this, [this] { leave(); });
}

void Passrigh::showEvent(QShowEvent* event) {
  SystemForm::showEvent(event);
  // A form hidden and shown again keeps the boxes as the operator left them.
  if (!read_) load();
}

void Passrigh::load() {
  // Set before the read, so a failed read is not repeated at the next show.
  read_ = true;
  const QString title = QString::fromUtf8(kAdminTitle);
  try {
    const auto stored = admin_.rightsOf(recno_);
    // Kept before the rights are tested, because save() passes the code on even when the rights
    // word fails and the boxes start empty.
    code_ = stored.code;
    if (!stored.rights) {
      ctx_.interaction.stop(this, QStringLiteral("权限被非法修改！"), title);
      tickRights(rights_, 0);
      return;
    }
    tickRights(rights_, *stored.rights);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), title);
  }
}

void Passrigh::edited() {
  note_->clear();
  ok_->setEnabled(true);
}

void Passrigh::save() {
  PasswordEntry typed;
  binding_.read(typed);
  const AdminOutcome outcome = admin_.setPasswordAndRights(
      recno_, code_, typed.password, typed.confirmation, rightsOfBoxes(rights_));
  // Disabled whatever the outcome; the next keystroke in a password field enables it again through
  // edited().
  ok_->setEnabled(false);
  if (outcome.notice) showAdminNotice(ctx_.interaction, this, *outcome.notice);
  note_->setText(qs(outcome.note));
}

}  // namespace lanshan::admin

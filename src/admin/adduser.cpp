#include "admin/adduser.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/user_admin_fields.h"

namespace lanshan::admin {

Adduser::Adduser(ui::Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)) {
  setObjectName("ADDUSER");
  setWindowTitle(QStringLiteral("增加用户"));
  setModal(true);

  code_ = userDigitField(this, "txtCode", 3, false);
  name_ = userTextField(this, "txtName", 8);
  word1_ = userDigitField(this, "txtWord1", 6, true);
  word2_ = userDigitField(this, "txtWord2", 6, true);
  auto* fields = captionedRows(this, {{QStringLiteral("作  业  号:"), code_},
                                      {QStringLiteral("用  户  名:"), name_},
                                      {QStringLiteral("用户口令:"), word1_},
                                      {QStringLiteral("确认口令:"), word2_}});

  auto* boxes = new QGridLayout;
  rights_ = rightsBoxes(this, boxes, 0);

  const ConfirmRow confirm = confirmRow(this, QStringLiteral("确定"));
  ok_ = confirm.ok;
  exit_ = confirm.exit;
  note_ = confirm.note;
  auto* buttons = confirm.buttons;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(new QLabel(QStringLiteral("权限分配:"), this));
  layout->addLayout(boxes);
  layout->addWidget(note_);
  layout->addLayout(buttons);

  for (QLineEdit* e : {code_, name_, word1_, word2_})
    connect(e, &QLineEdit::textEdited, this, &Adduser::edited);
  code_->installEventFilter(this);
  connect(ok_, &QPushButton::clicked, this, &Adduser::save);
  connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
}

void Adduser::edited() {
  note_->clear();
  ok_->setEnabled(true);
}

bool Adduser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == code_ && event->type() == QEvent::FocusOut) {
    // A box or another window taking the focus is not the operator leaving
    // the field, and "退出" must stay reachable whatever the field holds (the
    // focus widget is already the new one while the field hears it is left).
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const bool toOtherWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!toOtherWindow && QApplication::focusWidget() != exit_) refuseAdministratorCode();
  }
  return QDialog::eventFilter(watched, event);
}

bool Adduser::refuseAdministratorCode() {
  if (refusing_) return false;
  const auto refusal = UserAdmin::refuseAdministratorCode(code_->text().toStdString());
  if (!refusal) return false;
  refusing_ = true;
  showAdminNotice(ctx_.interaction, this, *refusal);
  ok_->setEnabled(false);
  code_->setFocus(Qt::OtherFocusReason);
  refusing_ = false;
  return true;
}

void Adduser::save() {
  const NewUser user{code_->text().toStdString(), name_->text().toStdString(),
                     word1_->text().toStdString(), word2_->text().toStdString(),
                     rightsOfBoxes(rights_)};
  const AdminOutcome outcome = admin_.addUser(user);
  ok_->setEnabled(false);
  if (outcome.notice) {
    showAdminNotice(ctx_.interaction, this, *outcome.notice);
    if (UserAdmin::refuseAdministratorCode(user.code)) code_->setFocus(Qt::OtherFocusReason);
  }
  note_->setText(qs(outcome.note));
}

}  // namespace lanshan::admin

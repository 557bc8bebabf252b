/*
 * Builds the form for a new user and saves its contents. The constructor makes the entry boxes,
 * the rights boxes and the buttons and binds each entry box to a field of NewUser by name. save()
 * reads the bound boxes into a NewUser, adds the rights, hands it to UserAdmin and shows the
 * outcome. A save or a refused code disables the OK button; typing in an entry box enables it
 * again.
 */
#include "admin/adduser.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/user_admin_fields.h"
#include "data/installation_tables.h"
#include "ui/text_editor.h"

namespace lanshan::admin {

Adduser::Adduser(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"ADDUSER", QStringLiteral("增加用户"), {}}, parent),
      ctx_(ctx),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)) {
  // Code and name take their widths from the table structure, so they follow its columns; the
  // passwords have a fixed 6.
  const table::Structure& pass2 = data::InstallationTables::pass2();
  code_ = userDigitField(this, "txtCode", ui::fieldWidth(pass2, "CODE"), false);
  name_ = userTextField(this, "txtName", ui::fieldWidth(pass2, "NAME"));
  word1_ = userDigitField(this, "txtWord1", 6, true);
  word2_ = userDigitField(this, "txtWord2", 6, true);
  auto* rows = captionedRows(this, {{QStringLiteral("作  业  号:"), code_},
                                      {QStringLiteral("用  户  名:"), name_},
                                      {QStringLiteral("用户口令:"), word1_},
                                      {QStringLiteral("确认口令:"), word2_}});

  auto* boxes = new QGridLayout;
  rights_ = rightsBoxes(this, boxes, 0);

  const ConfirmRow confirm = confirmRow(this, QStringLiteral("确定"));
  ok_ = confirm.ok;
  exit_ = confirm.exit;
  note_ = confirm.note;
  layOutRightsForm(this, rows, boxes, confirm);

  binding_.bind(*code_, "CODE");
  binding_.bind(*name_, "NAME");
  binding_.bind(*word1_, "WORD1");
  binding_.bind(*word2_, "WORD2");
  for (ui::TextEditor* e : {code_, name_, word1_, word2_}) {
    fields().add(*e);
    // textEdited fires on typing but not on setText(), so filling a box from code leaves note and
    // button alone.
    connect(e, &QLineEdit::textEdited, this, &Adduser::edited);
  }
  // "退出" stays reachable whatever the code box holds.
  fields().addPassThrough(exit_);
  code_->onLeave = [this] {
    if (refuseAdministratorCode()) fields().keepFocus();
  };
  connect(ok_, &QPushButton::clicked, this, &Adduser::save);
  connect(exit_, &QPushButton::clicked, this, [this] { leave(); });
}

QLineEdit* Adduser::codeField() const { return code_; }

void Adduser::edited() {
  note_->clear();
  ok_->setEnabled(true);
}

bool Adduser::refuseAdministratorCode() {
  const auto refusal = UserAdmin::refuseAdministratorCode(code_->text().toStdString());
  if (!refusal) return false;
  showAdminNotice(ctx_.interaction, this, *refusal);
  ok_->setEnabled(false);
  return true;
}

void Adduser::save() {
  NewUser user;
  binding_.read(user);
  user.rights = rightsOfBoxes(rights_);
  const AdminOutcome outcome = admin_.addUser(user);
  // Disabled whatever the outcome, so that a second click cannot send the same entry again.
  ok_->setEnabled(false);
  if (outcome.notice) {
    showAdminNotice(ctx_.interaction, this, *outcome.notice);
    // The code is checked again only to decide whether the focus returns to its box.
    if (UserAdmin::refuseAdministratorCode(user.code)) code_->setFocus(Qt::OtherFocusReason);
  }
  note_->setText(qs(outcome.note));
}

}  // namespace lanshan::admin

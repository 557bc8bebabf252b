/*
 * Drives the user administration dialogs with simulated keys, clicks and focus changes, then
 * compares what the widgets show, which messages interaction_ recorded and what ended up in the
 * tables on disk. The fixture holds a UserAdmin working on the same installation as the dialogs,
 * so a test can seed users without a form and read back what a form stored. Much of the behaviour
 * hangs on focus and on when the confirm button is enabled, so a form has to be shown and active
 * before keys and clicks mean anything. Passrigh is reached both directly and through Userchoi,
 * whose modal call is replaced by a callback.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/adduser.h"
#include "admin/admin_forms_fixture.h"
#include "admin/passmodi.h"
#include "admin/passrigh.h"
#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/user_admin.h"
#include "admin/userchoi.h"
#include "admin/zc_passchk.h"
#include "data/login_state.h"
#include "support/typing.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::admin {
namespace {

namespace fs = std::filesystem;
using table::Table;

using ::lanshan::testing::AdminFormsTest;
using ::lanshan::testing::child;
using ::lanshan::testing::clickRow;
using ::lanshan::testing::typeText;

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Qt delivers focus changes only within an active window, hence the wait. The ASSERT ends this
// helper alone and not the calling test, which goes on after a recorded failure.
void activate(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Seeds and inspects PASS2.DBF behind the forms' back. The base class owns inst_ and state_, so
// both exist before admin_ is built from them.
class UserForms : public AdminFormsTest {
 protected:
  UserForms() : admin_(UserAdmin::filesFor(inst_.places(), state_.folders)) {
    // Password hashing is slow by design; the lowest cost keeps tests that store several passwords
    // quick.
    setHashCost(minimumHashCost());
  }
  fs::path pass2() const { return inst_.path(".\\CODE\\PASS2.DBF"); }
  fs::path list(const std::string& code) const { return inst_.root() / "TEMP" / (code + ".DBF"); }
  // Names the user after the code, so code "2" becomes 用户2, which the expected row texts rely on.
  // Returns the record number that Passrigh needs. The code must be new, because the lookup result
  // is dereferenced without a test.
  std::uint32_t add(const std::string& code, const std::string& password, int rights) {
    EXPECT_TRUE(admin_.addUser({code, "用户" + code, password, password, rights}).done);
    return *findUser(Table::open(pass2()), code);
  }
  // A code that is not found yields record 1, so tests for absence ask findUser instead.
  table::Record user(const std::string& code) const {
    const auto t = Table::open(pass2());
    return t.read(findUser(t, code).value_or(1));
  }
  void damageRights(const std::string& code) {
    auto t = Table::open(pass2());
    auto rec = t.read(*findUser(t, code));
    std::string right(rec.raw("RIGHT"));
    // Flipping the lowest bit is certain to change the byte and leaves the length of the word
    // alone, so the stored rights no longer check out.
    right[0] = static_cast<char>(right[0] ^ 1);
    rec.setRaw("RIGHT", right);
    t.write(rec);
  }

  // Enters the code field of `form` and types the administrator's code.
  static QLineEdit* typeAdministratorCode(Adduser& form) {
    auto* code = child<QLineEdit>(&form, "txtCode");
    // keyClicks sends keys straight to the widget without focusing it. The refusal is triggered by
    // losing focus, so the field must have it first.
    code->setFocus();
    QTest::keyClicks(code, "000");
    return code;
  }

  UserAdmin admin_;
};

// Saves once, then tries again with the fields as they were left. A successful save disables
// confirm, and a further edit enables it and clears the note.
TEST_F(UserForms, AdduserSavesKeepsTheFieldsAndWaitsForAChange) {
  auto c = ctx();
  Adduser form(c);
  activate(form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("增加用户"));
  auto* ok = child<QPushButton>(&form, "cmdOk");
  EXPECT_FALSE(ok->isEnabled());
  auto* code = child<QLineEdit>(&form, "txtCode");
  QTest::keyClicks(code, "5");
  EXPECT_TRUE(ok->isEnabled());
  typeText(child<QLineEdit>(&form, "txtName"), QStringLiteral("张三"));
  QTest::keyClicks(child<QLineEdit>(&form, "txtWord1"), "123");
  QTest::keyClicks(child<QLineEdit>(&form, "txtWord2"), "123");
  EXPECT_EQ(child<QLineEdit>(&form, "txtWord1")->echoMode(), QLineEdit::Password);
  click(child<QCheckBox>(&form, "chkRight1"));
  click(child<QCheckBox>(&form, "chkRight3"));
  click(ok);

  EXPECT_EQ(child<QLabel>(&form, "lblNote")->text(), QStringLiteral("增加用户成功！"));
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_EQ(code->text(), QStringLiteral("5"));
  const auto rec = user("5");
  EXPECT_EQ(rec.text("NAME"), "张三");
  // Box n stands for 2 to the power n-1, so boxes 1 and 3 give 1 + 4 = 5. Right 1 is also what
  // makes the receipt list checked below appear.
  EXPECT_EQ(recordRights(rec), 1 | 4);
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(rec), "123"));
  EXPECT_TRUE(fs::exists(list("5")));
  EXPECT_TRUE(interaction_.messages().empty());

  // The second password becomes "1234" against "123", yet the note speaks of the existing code 5:
  // the duplicate test comes before the comparison of the passwords.
  QTest::keyClicks(child<QLineEdit>(&form, "txtWord2"), "4");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(child<QLabel>(&form, "lblNote")->text().isEmpty());
  click(ok);
  EXPECT_EQ(child<QLabel>(&form, "lblNote")->text(), QStringLiteral("该作业号已存在！"));
  EXPECT_EQ(Table::open(pass2()).count(), 1u);
}

// The refusal comes on leaving the field, before confirm is pressed. It disables confirm and puts
// the focus back into the code field.
TEST_F(UserForms, AdduserRefusesTheAdministratorCodeWhenTheFieldIsLeft) {
  auto c = ctx();
  Adduser form(c);
  activate(form);
  auto* code = typeAdministratorCode(form);
  ASSERT_TRUE(child<QPushButton>(&form, "cmdOk")->isEnabled());
  child<QLineEdit>(&form, "txtName")->setFocus(Qt::TabFocusReason);

  ASSERT_EQ(interaction_.messages().size(), 1u);
  const auto& m = interaction_.messages()[0];
  EXPECT_EQ(m.text, QString::fromUtf8(kAdministratorCodeRefusal));
  EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  EXPECT_EQ(m.buttons, ui::Buttons::Ok);
  EXPECT_EQ(m.icon, ui::Icon::None);
  EXPECT_FALSE(child<QPushButton>(&form, "cmdOk")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), code);

  // Turns "000" into "001". The message count staying at 1 shows that the code is compared as
  // text, not as the number zero or by its leading zeros.
  QTest::keyClick(code, Qt::Key_Backspace);
  QTest::keyClicks(code, "1");
  child<QLineEdit>(&form, "txtName")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(interaction_.messages().size(), 1u) << "\"001\" is an ordinary code";
}

// Moving to the exit button is exempt from the check on leaving the field; otherwise the refusal
// would pull the focus back and get in the way of closing.
TEST_F(UserForms, AdduserCanBeLeftWhileTheCodeFieldHoldsTheAdministratorCode) {
  auto c = ctx();
  Adduser form(c);
  activate(form);
  typeAdministratorCode(form);
  // Moves the focus separately, as a real mouse press would, so that a message caused by the move
  // alone is noticed before the click.
  child<QPushButton>(&form, "cmdExit")->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(interaction_.messages().empty());
  click(child<QPushButton>(&form, "cmdExit"));
  EXPECT_FALSE(form.isVisible());
}

TEST_F(UserForms, UserchoiShowListsButNeverEnablesConfirm) {
  add("20", "2", 0);
  add("1", "1", 0);
  auto c = ctx();
  Userchoi form(c, QStringLiteral("SHOW"));
  activate(form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("用户选择"));
  auto* list = child<QListWidget>(&form, "lstUsers");
  ASSERT_EQ(list->count(), 2);
  // Code padded to 3, eight spaces, then the name padded to 8 bytes: 用户1 takes 2 + 2 + 1 = 5
  // bytes, so three spaces follow. User 1 was added second but is listed first, in code order.
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("1          用户1   "));
  EXPECT_EQ(child<QLabel>(&form, "lblCount")->text(), QStringLiteral("2"));
  auto* ok = child<QPushButton>(&form, "cmdOk");
  // Returns to row 0 at the end, so that selecting a row a second time is covered too.
  for (int row : {0, 1, 0}) {
    clickRow(list, row);
    EXPECT_FALSE(ok->isEnabled()) << row;
  }
  // A disabled button ignores the click, so neither a question nor a dialog may follow.
  click(ok);
  EXPECT_TRUE(interaction_.messages().empty());
}

// Goes through the question twice, first cancelled and then accepted. Row 1 is user 2; user 1 and
// its list must survive.
TEST_F(UserForms, UserchoiDeletesTheChosenUserAfterTheQuestion) {
  add("1", "1", 1);
  add("2", "2", 1);
  auto c = ctx();
  Userchoi form(c, QStringLiteral("DELETE"));
  activate(form);
  auto* rows = child<QListWidget>(&form, "lstUsers");
  auto* ok = child<QPushButton>(&form, "cmdOk");
  EXPECT_FALSE(ok->isEnabled());

  clickRow(rows, 1);
  ASSERT_TRUE(ok->isEnabled());
  // Applies to the next question only. The second round scripts no answer, and there the deletion
  // goes ahead.
  interaction_.answerNext(ui::Answer::Cancel);
  click(ok);
  EXPECT_FALSE(ok->isEnabled()) << "deselected after 确认";
  EXPECT_EQ(rows->count(), 2);
  EXPECT_EQ(Table::open(pass2()).count(), 2u);

  // Confirming cleared the selection even though the deletion was cancelled, so the row has to be
  // clicked again to enable the button.
  clickRow(rows, 1);
  click(ok);
  // Index 0 is the cancelled question, 1 the repeated question and 2 the report of success.
  ASSERT_EQ(interaction_.messages().size(), 3u);
  EXPECT_EQ(interaction_.messages()[1].text, QStringLiteral("请确认是否要删除该用户？"));
  EXPECT_EQ(interaction_.messages()[1].icon, ui::Icon::Question);
  EXPECT_EQ(interaction_.messages()[1].buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(interaction_.messages()[2].text, QStringLiteral("删除成功！"));
  EXPECT_EQ(interaction_.messages()[2].icon, ui::Icon::Stop);
  EXPECT_EQ(interaction_.messages()[2].title, QStringLiteral("系统提示"));
  EXPECT_EQ(rows->count(), 1);
  EXPECT_EQ(child<QLabel>(&form, "lblCount")->text(), QStringLiteral("1"));
  EXPECT_FALSE(findUser(Table::open(pass2()), "2"));
  EXPECT_FALSE(fs::exists(list("2")));
  EXPECT_TRUE(fs::exists(list("1")));
}

TEST_F(UserForms, UserchoiDeletionWhileAnotherCopyHasTheTableOpen) {
  add("1", "1", 1);
  auto c = ctx();
  Userchoi form(c, QStringLiteral("DELETE"));
  activate(form);
  // Has to stay alive across the click: the open table is what blocks the deletion. The question
  // is still asked first, so the refusal is message 1.
  const auto elsewhere = Table::open(pass2());
  clickRow(child<QListWidget>(&form, "lstUsers"), 0);
  click(child<QPushButton>(&form, "cmdOk"));
  ASSERT_EQ(interaction_.messages().size(), 2u);
  EXPECT_NE(interaction_.messages()[1].text.indexOf(QStringLiteral("不能删除用户")), -1);
  EXPECT_EQ(interaction_.messages()[1].title, QStringLiteral("系统提示"));
  EXPECT_EQ(child<QListWidget>(&form, "lstUsers")->count(), 1);
  EXPECT_TRUE(findUser(Table::open(pass2()), "1"));
  EXPECT_TRUE(fs::exists(list("1")));
}

// The rights dialog is checked while it is open, from inside the callback that stands in for
// running it modally.
TEST_F(UserForms, UserchoiModifyOpensPassrighWithTheChosenRow) {
  add("1", "1", 0);
  add("2", "2", 2 | 16);
  auto c = ctx();
  int opened = 0;
  // Without this replacement the click on confirm would wait for a person to close the dialog. The
  // cast holds because MODIFY opens a Passrigh; another dialog type here would be undefined
  // behaviour.
  c.forms().runModal = [&](QDialog& dialog) {
    auto& rights = static_cast<Passrigh&>(dialog);
    ++opened;
    activate(rights);
    EXPECT_EQ(rights.windowTitle(), QStringLiteral("修改用户口令和权限"));
    EXPECT_EQ(child<QLineEdit>(&rights, "txtUser")->text(), QStringLiteral("2          用户2   "));
    EXPECT_TRUE(child<QLineEdit>(&rights, "txtUser")->isReadOnly());
    // The stored rights are 2 + 16 = 18, that is boxes 2 and 5; the other four must be clear.
    for (int n = 1; n <= 6; ++n)
      EXPECT_EQ(child<QCheckBox>(&rights, QStringLiteral("chkRight%1").arg(n).toLatin1().constData())->isChecked(),
                n == 2 || n == 5)
          << n;
    return static_cast<int>(QDialog::Accepted);
  };
  Userchoi form(c, QStringLiteral("MODIFY"));
  activate(form);
  clickRow(child<QListWidget>(&form, "lstUsers"), 1);
  click(child<QPushButton>(&form, "cmdOk"));
  // Proves that the callback ran. Without this count its checks could be skipped and the test
  // would still pass.
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(child<QPushButton>(&form, "cmdOk")->isEnabled());
}

// Starts from a damaged rights word, which is reported when the dialog appears and leaves the
// boxes clear although right 1 had been given.
TEST_F(UserForms, PassrighEnablesConfirmOnlyAfterAPasswordIsTyped) {
  const auto recno = add("3", "3", 1);
  damageRights("3");
  auto c = ctx();
  Passrigh form(c, recno, QStringLiteral("3          用户3   "));
  activate(form);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text, QStringLiteral("权限被非法修改！"));
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Stop);
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示"));
  for (QCheckBox* box : form.rightBoxes()) EXPECT_FALSE(box->isChecked());

  auto* ok = child<QPushButton>(&form, "cmdOk");
  click(child<QCheckBox>(&form, "chkRight6"));
  EXPECT_FALSE(ok->isEnabled()) << "ticking boxes alone does not enable 确认";
  // Fills the first password field only, so confirm becomes available but the save stops at the
  // incomplete password.
  QTest::keyClicks(child<QLineEdit>(&form, "txtWord1"), "58");
  EXPECT_TRUE(ok->isEnabled());
  click(ok);
  EXPECT_EQ(child<QLabel>(&form, "lblNote")->text(), QStringLiteral("口令不完整！"));
  EXPECT_FALSE(ok->isEnabled());
  // The fields keep their text after a refusal: the second one holds "5" here, which differs from
  // "58", and the next key completes it to "58".
  QTest::keyClicks(child<QLineEdit>(&form, "txtWord2"), "5");
  click(ok);
  EXPECT_EQ(child<QLabel>(&form, "lblNote")->text(), QStringLiteral("口令不一致！"));
  QTest::keyClicks(child<QLineEdit>(&form, "txtWord2"), "8");
  click(ok);
  EXPECT_EQ(child<QLabel>(&form, "lblNote")->text(), QStringLiteral("用户口令和权限修改成功！"));
  EXPECT_FALSE(ok->isEnabled());
  // Box 6 alone gives 32. Right 1 is no longer among the rights, so the receipt list made when the
  // user was added has to go.
  EXPECT_EQ(recordRights(user("3")), 32) << "the rights ticked by the administrator";
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(user("3")), "58"));
  EXPECT_FALSE(fs::exists(list("3"))) << "right 1 taken";
}

// Adds the steps for a dialog that asks for the old password first and unlocks the two new fields
// only after it is accepted.
class PassmodiForm : public UserForms {
 protected:
  void confirm(Passmodi& form) { click(form.okButton()); }
  // Enters the old-password field, types `word` and confirms it.
  void giveOldWord(Passmodi& form, const char* word) {
    // The confirm button becomes enabled when this field gets the focus; without that the click in
    // confirm would have no effect.
    form.oldField()->setFocus();
    QTest::keyClicks(form.oldField(), word);
    confirm(form);
  }
};

// Follows one dialog through the stages Old, New and Ended, with one wrong entry in each of the
// first two. A wrong entry changes the note but not the stage.
TEST_F(PassmodiForm, TwoStagesThenOnlyClosing) {
  add("9", "11", 1 | 8);
  state_.usercode = "9";
  // Element n-1 is the flag of right n, so the stored 1 + 8 corresponds to elements 0 and 3.
  state_.right_str = std::array<int, 8>{1, 0, 0, 1, 0, 0, 0, 0};
  auto c = ctx();
  Passmodi form(c);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("口令修改"));
  EXPECT_FALSE(form.newField()->isEnabled());
  EXPECT_FALSE(form.againField()->isEnabled());
  EXPECT_FALSE(form.okButton()->isEnabled());
  activate(form);
  form.oldField()->setFocus();
  EXPECT_TRUE(form.okButton()->isEnabled()) << "the old field has the focus";
  QTest::keyClicks(form.oldField(), "1");
  confirm(form);
  EXPECT_EQ(form.note()->text(), QStringLiteral("口令错误"));
  EXPECT_FALSE(form.okButton()->isEnabled());
  EXPECT_EQ(form.stage(), Passmodi::Stage::Old);

  form.oldField()->setFocus();
  EXPECT_TRUE(form.note()->text().isEmpty());
  // The refused "1" is still in the field, so this key makes it "11", the stored password.
  QTest::keyClicks(form.oldField(), "1");
  confirm(form);
  ASSERT_EQ(form.stage(), Passmodi::Stage::New);
  EXPECT_FALSE(form.oldField()->isEnabled());
  EXPECT_TRUE(form.newField()->isEnabled());

  QTest::keyClicks(form.newField(), "246");
  QTest::keyClicks(form.againField(), "24");
  confirm(form);
  EXPECT_EQ(form.note()->text(), QStringLiteral("口令不正确"));
  EXPECT_EQ(form.stage(), Passmodi::Stage::New);
  // Completes "24" to "246", matching the new password typed above.
  QTest::keyClicks(form.againField(), "6");
  confirm(form);
  EXPECT_EQ(form.note()->text(), QStringLiteral("口令已修改"));
  EXPECT_EQ(form.stage(), Passmodi::Stage::Ended);
  EXPECT_FALSE(form.okButton()->isEnabled());
  EXPECT_FALSE(form.newField()->isEnabled());
  EXPECT_FALSE(form.againField()->isEnabled());
  EXPECT_TRUE(interaction_.messages().empty());

  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(user("9")), "246"));
  EXPECT_EQ(recordRights(user("9")), 1 | 8);

  // The window ignores an ordinary close request; the exit button is the way out.
  form.close();
  EXPECT_TRUE(form.isVisible()) << "no close box";
  click(child<QPushButton>(&form, "cmdExit"));
  EXPECT_FALSE(form.isVisible());
}

// The new password is saved in spite of the damage, but the old rights cannot be read back, so a
// word of no rights replaces them and a message says so.
TEST_F(PassmodiForm, DamagedRightsWordLeavesTheUserWithoutRightsFromTheNextLogin) {
  add("9", "11", 1 | 2);
  damageRights("9");
  state_.usercode = "9";
  state_.right_str = std::array<int, 8>{};
  auto c = ctx();
  Passmodi form(c);
  activate(form);
  giveOldWord(form, "11");
  QTest::keyClicks(form.newField(), "3");
  QTest::keyClicks(form.againField(), "3");
  confirm(form);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  const auto& m = interaction_.messages()[0];
  EXPECT_EQ(m.text, QStringLiteral("　　用户权限被非法修改！"));
  EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  EXPECT_EQ(m.icon, ui::Icon::None);
  EXPECT_EQ(m.buttons, ui::Buttons::Ok);
  EXPECT_EQ(form.note()->text(), QStringLiteral("口令已修改"));
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(user("9")), "3"));
  EXPECT_EQ(recordRights(user("9")), 0);
  EXPECT_EQ(state_.right_str, (std::array<int, 8>{})) << "the running login keeps its flags";
}

// The table holds "001" while the login says "1". Codes are matched as text, so this user counts
// as missing and the dialog stays in its first stage.
TEST_F(PassmodiForm, AUserMissingFromTheTableIsToldInTheMessageWindow) {
  add("001", "11", 0);
  state_.usercode = "1";
  auto c = ctx();
  Passmodi form(c);
  activate(form);
  giveOldWord(form, "11");
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text, QStringLiteral("　　系统中没有该用户，无法进入系统！"));
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示信息"));
  EXPECT_EQ(form.stage(), Passmodi::Stage::Old);
}

// The callback records the requested target and mode instead of opening a form, so the test can
// see that a wrong password opens nothing.
TEST_F(UserForms, GateOpensItsFormByTheModeWordOnTheRightPassword) {
  setGatePassword(inst_.path(".\\CODE\\ZC_PASS.DBF"), "1357924680");
  std::vector<std::pair<GateTarget, QString>> opened;
  auto c = ctx();
  ZcPasschk gate(c, QStringLiteral("FILE_PRINT"),
                 [&](GateTarget t, const QString& mode) { opened.emplace_back(t, mode); });
  activate(gate);
  EXPECT_EQ(gate.windowTitle(), QStringLiteral("身份验证"));
  EXPECT_EQ(gate.passwordField()->maxLength(), 10);

  gate.passwordField()->setFocus();
  // Nine of the ten digits: a correct beginning is not enough. The text stays in the field, and
  // the single key typed later completes the password.
  QTest::keyClicks(gate.passwordField(), "135792468");
  click(gate.okButton());
  EXPECT_EQ(gate.note()->text(), QStringLiteral("口令错误"));
  EXPECT_FALSE(gate.okButton()->isEnabled());
  EXPECT_TRUE(opened.empty());

  gate.passwordField()->setFocus();
  EXPECT_TRUE(gate.okButton()->isEnabled());
  EXPECT_TRUE(gate.note()->text().isEmpty());
  QTest::keyClicks(gate.passwordField(), "0");
  click(gate.okButton());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, GateTarget::B2eno);
  EXPECT_EQ(opened[0].second, QStringLiteral("FILE_PRINT"));
  EXPECT_FALSE(gate.isVisible());
}

// An empty field is refused with the same note as a wrong password, and cancelling afterwards must
// not reach the callback.
TEST_F(UserForms, GateCancelClosesWithoutOpeningAnything) {
  int opened = 0;
  auto c = ctx();
  ZcPasschk gate(c, QStringLiteral("ZC_PRINT"), [&](GateTarget, const QString&) { ++opened; });
  activate(gate);
  click(gate.okButton());
  EXPECT_EQ(gate.note()->text(), QStringLiteral("口令错误"));
  click(child<QPushButton>(&gate, "cmdCancel"));
  EXPECT_FALSE(gate.isVisible());
  EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace lanshan::admin

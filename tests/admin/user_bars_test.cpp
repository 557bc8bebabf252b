/*
 * Runs the user administration bars against a test installation and checks what each one says and
 * which form it opens. A test fills the user table or sets the administrator's password, calls a
 * bar with the context from recording(), then looks at opened_ and at the messages collected by
 * interaction_. Modal forms are only noted and come back as Rejected, so no test waits in a
 * dialog. The own-password bar returns a modeless form instead, which the tests close themselves.
 */
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "admin/admin_forms_fixture.h"
#include "admin/passmodi.h"
#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/user_admin.h"
#include "admin/user_bars.h"
#include "data/login_state.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::admin {
namespace {

using table::Table;

using ::lanshan::testing::AdminFormsTest;

class UserBars : public AdminFormsTest {
 protected:
  UserBars() { setHashCost(minimumHashCost()); }
  // The ASSERT ends only this helper, so after a failed add the calling test still runs on, with
  // the failure already recorded.
  void addUser(const std::string& code) {
    const UserAdmin admin(UserAdmin::filesFor(inst_.places(), state_.folders));
    ASSERT_TRUE(admin.addUser({code, "用户", "1", "1", 0}).done);
  }
  // A context whose form runner records which form a bar opened, without
  // running it.
  ui::Context recording() {
    // The handler captures this, so the returned context must not outlive the fixture. Names pile
    // up in opened_ over all bars called in one test.
    ui::Context c = ctx();
    c.forms().runModal = [this](QDialog& form) {
      opened_.push_back(form.objectName());
      if (onOpen_) onOpen_(form);
      return static_cast<int>(QDialog::Rejected);
    };
    return c;
  }

  std::vector<QString> opened_;
  // Left empty by default, hence the check before the call. A test sets it to work on the form
  // while the bar still has it open.
  std::function<void(QDialog&)> onOpen_;
};

struct EmptyCase {
  const char* name;
  std::function<void(ui::Context&, QWidget*)> bar;
  const char* refusal;
  // GoogleTest finds this through argument-dependent lookup and prints the case name in failures
  // instead of raw bytes.
  friend void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }
};

// UserBars already brings in the test base class, so only the parameter interface is added;
// TestWithParam would add a second one.
class EmptyUserTable : public UserBars, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyUserTable, BarRefusesAndOpensNothing) {
  auto c = recording();
  GetParam().bar(c, nullptr);
  EXPECT_TRUE(opened_.empty());
  // Fatal on purpose, because the next line indexes the first message.
  ASSERT_EQ(interaction_.messages().size(), 1u);
  const auto& m = interaction_.messages()[0];
  EXPECT_EQ(m.text, QString::fromUtf8(GetParam().refusal));
  EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  EXPECT_EQ(m.icon, ui::Icon::Stop);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, EmptyUserTable,
    ::testing::Values(
        EmptyCase{"Delete", deleteUsersBar, "系统中不存在任何用户，不能删除用户！"},
        EmptyCase{"Modify", modifyUsersBar, "系统中不存在任何用户，不能修改用户的口令和权限！"},
        EmptyCase{"Browse", browseUsersBar, "系统中不存在任何用户，不能浏览用户！"}),
    [](const auto& info) { return std::string(info.param.name); });

// No user is added here: the table is as empty as in the refusing cases, yet this bar must open
// its form, or a first user could not be entered.
TEST_F(UserBars, AddUserOpensAdduserWithoutAnyCheck) {
  auto c = recording();
  addUserBar(c, nullptr);
  EXPECT_EQ(opened_, std::vector<QString>{QStringLiteral("ADDUSER")});
  EXPECT_TRUE(interaction_.messages().empty());
}

TEST_F(UserBars, DeleteAsksThatNobodyElseIsUsingTheSystem) {
  addUser("1");
  auto c = recording();
  interaction_.answerNext(ui::Answer::Cancel);
  deleteUsersBar(c, nullptr);
  EXPECT_TRUE(opened_.empty());
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text,
            QStringLiteral("为了进行删除工作，请确认没有其他用户正在使用本系统！"));
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Question);
  EXPECT_EQ(interaction_.messages()[0].buttons, ui::Buttons::OkCancel);

  // No answer is queued this time, and the bar goes on to the form: a question without a scripted
  // answer counts as consent.
  deleteUsersBar(c, nullptr);
  EXPECT_EQ(opened_, std::vector<QString>{QStringLiteral("USERCHOI")});
}

TEST_F(UserBars, EachChoiceBarOpensUserchoiInItsMode) {
  addUser("1");
  auto c = recording();
  std::vector<bool> confirmEnabled;
  // The form is shown first so that the list has a layout to take item positions from. A failed
  // ASSERT leaves the lambda before push_back, so the final comparison of confirmEnabled fails
  // too.
  onOpen_ = [&](QDialog& form) {
    form.show();
    auto* list = form.findChild<QListWidget*>(QStringLiteral("lstUsers"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    confirmEnabled.push_back(form.findChild<QPushButton*>(QStringLiteral("cmdOk"))->isEnabled());
  };
  modifyUsersBar(c, nullptr);
  browseUsersBar(c, nullptr);
  deleteUsersBar(c, nullptr);
  EXPECT_EQ(opened_.size(), 3u);
  // The values follow the call order modify, browse, delete.
  EXPECT_EQ(confirmEnabled, (std::vector<bool>{true, false, true})) << "only 浏览用户 never enables 确认";
}

TEST_F(UserBars, OwnPasswordOfTheAdministratorNeedsAPass1Record) {
  auto c = recording();
  EXPECT_EQ(changeOwnPasswordBar(c, nullptr), nullptr);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text,
            QStringLiteral("系统管理员口令被非法删除，不能修改本人口令！"));
  // A user record alone must not satisfy the check, so the result stays null until the
  // administrator's password is set below.
  addUser("1");
  EXPECT_EQ(changeOwnPasswordBar(c, nullptr), nullptr) << "PASS2.DBF is not the administrator's";

  setAdministratorPassword(inst_.path(".\\CODE\\PASS1.DBF"), "123");
  Passmodi* form = changeOwnPasswordBar(c, nullptr);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible()) << "modeless";
  EXPECT_TRUE(form->testAttribute(Qt::WA_DeleteOnClose));
  // Closing through the button matters: the form deletes itself on close, so the pointer must not
  // be used after this click.
  QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
}

TEST_F(UserBars, OwnPasswordOfAUserAsksOnlyWhetherPass2HasAnyRecord) {
  state_.usercode = "5";
  auto c = recording();
  setAdministratorPassword(inst_.path(".\\CODE\\PASS1.DBF"), "123");
  EXPECT_EQ(changeOwnPasswordBar(c, nullptr), nullptr);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text, QStringLiteral("系统中不存在任何用户，不能修改本人口令！"));
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示"));

  // The operator is "5" but the record added is "7", and the form still opens: the bar looks for
  // any record, not for the operator's own.
  addUser("7");
  Passmodi* form = changeOwnPasswordBar(c, nullptr);
  ASSERT_NE(form, nullptr);
  QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
}

TEST_F(UserBars, AMissingUserTableIsReportedByThePreCheck) {
  std::filesystem::remove(inst_.path(".\\CODE\\PASS2.DBF"));
  auto c = recording();
  EXPECT_FALSE(mayBrowseUsers(c, nullptr));
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_NE(interaction_.messages()[0].text.indexOf(QStringLiteral("PASS2.DBF")), -1);
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示"));
}

}  // namespace
}  // namespace lanshan::admin

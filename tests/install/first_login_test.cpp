// The first login on an installation the tool has made: a plain one asks
// for the own unit, the demo office opens on its district for its users.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "admin/password_hash.h"
#include "app/password.h"
#include "data/login_state.h"
#include "kit_tool.h"
#include "platform/places.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace fs = std::filesystem;

namespace lanshan::app {
namespace {

// Each test has its own temporary folder. make() fills it by running the real tool, and login()
// then drives the password form against it. The outcome is read from state_, the scripted
// interaction and the hook counters.
class FirstLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip leaves SetUp at once and keeps the test body from running. Otherwise the Qt
    // application must exist before login() creates widgets.
    if (!fs::exists(testing::kitTool())) GTEST_SKIP() << "lanshan-kit is not built";
    testing::qtApp();
  }

  void make(const std::string& options) {
    // Both passwords go in as options because runKit gives the tool no input to read them from.
    // The logins with code 000 rely on the 123456 set here.
    const auto r = testing::runKit(options + " --admin-password 123456 --gate-password 1234567890 " +
                                   testing::quoted(folder_));
    ASSERT_EQ(r.status, 0) << r.output;
  }
  std::uint32_t records(const char* table) const { return table::Table::open(folder_ / table).count(); }

  // Logs in on the login form as an operator would; true when the form let
  // the operator through.
  bool login(const char* code, const char* password) {
    // The counting hooks show which way the form went. They capture the fixture, and the counters
    // add up over several logins in one test.
    PasswordHooks hooks;
    hooks.setWindowTitle = [](const QString&) {};
    hooks.installMenu = [this] { ++menus_; };
    hooks.endProgram = [this] { ++ends_; };
    hooks.runOwnUnitEntry = [this] { ++ownUnitAsked_; };  // CINPUT left without a unit
    // A fixed day keeps the login independent of the clock.
    hooks.today = [] { return text::Date{2026, 12, 26}; };
    ui::Context ctx{state_, places_, interaction_};
    Password form(ctx, hooks);
    form.show();
    form.codeField()->setText(QString::fromUtf8(code));
    form.passwordField()->setText(QString::fromUtf8(password));
    form.confirmButton()->click();
    return state_.menu_token;
  }

  testing::TempDir dir_;
  // Members are built in the order of declaration, so dir_ must stay ahead of folder_, and folder_
  // ahead of places_.
  fs::path folder_ = dir_ / "office";
  platform::Places places_{folder_};
  data::LoginState state_;
  ui::ScriptedInteraction interaction_;
  int menus_ = 0, ends_ = 0, ownUnitAsked_ = 0;
};

TEST_F(FirstLogin, WithoutTheDemoTheInstallationIsEmptyAndAsksForTheOwnUnit) {
  make("");
  EXPECT_EQ(records("CODE/COMPANY.DBF"), 0u);
  EXPECT_EQ(records("CODE/PASS2.DBF"), 0u);
  EXPECT_EQ(records("DBF/PERBASE.DBF"), 0u);
  EXPECT_EQ(records("CODE/FIRSTGRP.DBF"), 0u);
  EXPECT_EQ(records("CODE/SUBCOMP.DBF"), 0u);
  // is_empty throws on a missing path, so this also requires the folder to exist.
  EXPECT_TRUE(fs::is_empty(folder_ / "EMAIL/照片库"));

  EXPECT_FALSE(login("000", "123456"));
  EXPECT_EQ(ownUnitAsked_, 1) << "the first login opens the own-unit entry";
  ASSERT_NE(interaction_.lastMessage(), nullptr);
  EXPECT_EQ(interaction_.lastMessage()->text, QStringLiteral("本单位有关信息尚未设置,系统不能工作!"));
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(menus_, 0);
}

TEST_F(FirstLogin, TheDemoOfficeOpensOnItsDistrictForAUserWithEveryRight) {
  make("--demo");
  EXPECT_EQ(records("CODE/COMPANY.DBF"), 1u);
  EXPECT_GE(records("DBF/PERBASE.DBF"), 200u);

  EXPECT_TRUE(login("104", "444444"));
  EXPECT_EQ(ownUnitAsked_, 0);
  EXPECT_TRUE(interaction_.messages().empty()) << interaction_.texts().join("|").toStdString();
  EXPECT_EQ(state_.usercode, "104");
  EXPECT_EQ(state_.mycompcode, "810");
  EXPECT_EQ(QString::fromStdString(state_.mycompname).trimmed(), QStringLiteral("西郊区人事局"));
  ASSERT_TRUE(state_.right_str.has_value());
  // The first six flags are set and the last two are not.
  EXPECT_EQ(*state_.right_str, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(menus_, 1);
}

TEST_F(FirstLogin, TheDemoAdministratorUsesThePasswordOfTheReadme) {
  make("--demo");
  EXPECT_TRUE(login("000", "123456"));
  EXPECT_EQ(state_.username, "系统管理员");
  // The administrator gets in with no flag set: the empty braces give eight zeros.
  EXPECT_EQ(*state_.right_str, (std::array<int, 8>{}));
}

}  // namespace
}  // namespace lanshan::app

/*
 * Logs in through the Password form against a folder of tables made for each test, and checks the
 * login state, the hook calls and the recorded messages. The fixture fills the unit, administrator
 * and user tables. A test then names the own unit with setCompany(), or leaves it out to get a
 * first run, and types a code and password. Success installs the menu and hides the form, a failed
 * check leaves it open with a note and confirm disabled, and cancelling ends the program.
 */
#include "support/qt_app.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "admin/cinput.h"
#include "admin/login_fixture.h"
#include "app/password.h"
#include "data/login_state.h"
#include "ui/scripted_interaction.h"

namespace lanshan::app {
namespace {

using testing::LoginFolder;

void ensureApplication() { lanshan::testing::qtApp(); }

class PasswordFormTest : public ::testing::Test {
 protected:
  // Forms are created inside the tests, after this body has made sure of the application. The
  // folder f is declared ahead of places, which needs its root.
  PasswordFormTest() : places(f.root()), ctx{state, places, interaction} {
    ensureApplication();
    f.addRow("COMPNAME.DBF", "724", "市卫生局");
    admin::setAdministratorPassword(f.file("PASS1.DBF"), "9999");
    // User 12 is stored ahead of user 1, so a lookup that matched only the beginning of a code
    // would find the wrong record for "1".
    f.addUser("12", "十二号", "1212", 2);
    // The rights word 1 + 32 = 33 has bits 0 and 5 set, which the login turns into rights 1 and 6,
    // the flags at index 0 and 5.
    f.addUser("1", "一号", "111111", 1 + 32);
  }
  PasswordHooks hooks() {
    PasswordHooks h;
    h.setWindowTitle = [this](const QString& t) { title = t; };
    h.installMenu = [this] { ++menus; };
    h.endProgram = [this] { ++ends; };
    // A fixed date keeps the window title predictable; it appears there as [2024.3.5], without
    // leading zeros.
    h.today = [] { return text::Date{2024, 3, 5}; };
    h.currentFolder = "/srv/lanshan";
    return h;
  }
  // Clears both fields first, so the same form can be used for another attempt. A click on a
  // disabled confirm button does nothing, so after a failed check the caller must give a field the
  // focus before calling this again.
  void login(Password& form, const char* code, const char* password) {
    form.codeField()->clear();
    form.passwordField()->clear();
    QTest::keyClicks(form.codeField(), code);
    QTest::keyClicks(form.passwordField(), password);
    QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  }

  LoginFolder f;
  data::LoginState state;
  platform::Places places;
  ui::ScriptedInteraction interaction;
  ui::Context ctx;
  QString title;
  int menus = 0;
  int ends = 0;
};

TEST_F(PasswordFormTest, UserLogsInWithTitleRightsAndLockedReceiving) {
  // The unit table holds only 724, yet the title below shows its name, so the lookup must treat
  // 724000 as the same unit.
  f.setCompany("724000");
  Password form(ctx, hooks());
  form.show();
  EXPECT_EQ(form.objectName(), "PASSWORD");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("身份验证"));
  QSignalSpy finished(&form, &Password::loginEnded);
  login(form, "1", "111111");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  EXPECT_EQ(state.usercode, "1");
  EXPECT_EQ(state.username, "一号");
  EXPECT_EQ(state.mycompcode, "724000");
  EXPECT_TRUE(state.menu_token);
  EXPECT_EQ(title, QStringLiteral("澜杉  使用单位： 市卫生局  系统日期已设为：   [2024.3.5]  "
                                  "当前数据文件夹：/srv/lanshan\\...  当前操作员:一号"));
  ASSERT_TRUE(state.right_str.has_value());
  EXPECT_EQ(*state.right_str, (std::array<int, 8>{1, 0, 0, 0, 0, 1, 0, 0}));
  // With no row stored, receiving counts as locked; it is open only after an explicit unlock, as
  // in the next test.
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked) << "empty RCVLOCK.DBF";
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(finished.count(), 1);
  EXPECT_TRUE(finished.at(0).at(0).toBool());
}

TEST_F(PasswordFormTest, AdministratorGetsNoRightsAndOpenReceivingIsRead) {
  f.setCompany("724");
  admin::writeReceivingLock(f.file("RCVLOCK.DBF"), false);
  Password form(ctx, hooks());
  form.show();
  login(form, "000", "9999");
  EXPECT_EQ(state.usercode, "000");
  EXPECT_EQ(state.username, "系统管理员");
  // The administrator's rights are present but all zero, which differs from an optional without a
  // value.
  EXPECT_EQ(*state.right_str, (std::array<int, 8>{}));
  EXPECT_EQ(state.rcvlock_token, data::kReceivingOpen);
}

TEST_F(PasswordFormTest, FailedCheckShowsTheNoteAndAFieldReEnablesConfirm) {
  f.setCompany("724");
  Password form(ctx, hooks());
  form.show();
  form.activateWindow();
  // Focus events reach a field only in the active window, and the step that re-enables confirm
  // depends on one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  login(form, "1", "1111");  // the beginning of the stored password
  EXPECT_EQ(form.note()->text(), QStringLiteral("校验失败"));
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  EXPECT_EQ(title, QStringLiteral("澜杉"));
  // A failed check resets the code to three spaces and the name to eight, so neither is an empty
  // string afterwards.
  EXPECT_EQ(state.usercode, "   ");
  EXPECT_EQ(state.username, "        ");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(menus, 0);
  form.codeField()->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(form.confirmButton()->isEnabled());
  EXPECT_TRUE(form.note()->text().isEmpty());
  login(form, "1", "111111");
  EXPECT_EQ(menus, 1) << "no limit on the attempts";
}

// What each failed check shows: the box (or none), then the note, and the
// form stays open for another attempt.
struct FailureCase {
  const char* code;
  const char* password;
  const char* emptied;  // a table emptied first, or nullptr
  const char* box;      // nullptr: no box
  const char* boxTitle;
};

TEST_F(PasswordFormTest, EachFailedCheckShowsItsBoxThenTheNote) {
  // Emptied tables are not refilled between cases, so the two cases that empty one come last. A
  // wrong password gives only the note, while an unknown user also gets a box; "001" is unknown
  // because codes are not compared as numbers.
  const FailureCase cases[] = {
      {"", "9999", nullptr, nullptr, nullptr},
      {"000", "", nullptr, nullptr, nullptr},
      {"000", "999", nullptr, nullptr, nullptr},
      {"1", "1212", nullptr, nullptr, nullptr},
      {"001", "111111", nullptr, "系统中没有该用户，您无法进入系统！", "系统提示"},
      {"000", "9999", "PASS1.DBF", "系统的管理员口令被非法删除，无法进入系统！", "系统信息"},
      {"12", "1212", "PASS2.DBF", "系统中不存在任何用户，您无法进入系统！", "系统提示"},
  };
  f.setCompany("724");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + "/" + c.password);
    if (c.emptied) table::Table::open(f.file(c.emptied), table::Access::Exclusive).zap();
    interaction.clear();
    // A new form for each case starts with confirm enabled, whereas state, menus and ends carry
    // over and must stay untouched by all the failures.
    Password form(ctx, hooks());
    form.show();
    login(form, c.code, c.password);
    if (c.box) {
      ASSERT_EQ(interaction.messages().size(), 1u);
      EXPECT_EQ(interaction.messages()[0].text, QString::fromUtf8(c.box));
      EXPECT_EQ(interaction.messages()[0].title, QString::fromUtf8(c.boxTitle));
      EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
      EXPECT_EQ(interaction.messages()[0].buttons, ui::Buttons::Ok);
    } else {
      EXPECT_TRUE(interaction.messages().empty());
    }
    EXPECT_EQ(form.note()->text(), QStringLiteral("校验失败"));
    EXPECT_FALSE(form.confirmButton()->isEnabled());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(title, QStringLiteral("澜杉"));
    EXPECT_FALSE(state.menu_token);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(PasswordFormTest, AUserTableHeldElsewhereIsToldAndTheFormStays) {
  f.setCompany("724");
  // While this exclusive handle is open the form cannot open the user table, and it reports that
  // as a failed check instead of letting the error escape.
  auto held = table::Table::open(f.file("PASS2.DBF"), table::Access::Exclusive);
  Password form(ctx, hooks());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  login(form, "12", "1212");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(form.note()->text(), QStringLiteral("校验失败"));
  EXPECT_TRUE(form.isVisible());
  held.close();
  // Freeing the table does not enable confirm by itself; a field has to receive the focus first.
  form.codeField()->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(form.confirmButton()->isEnabled());
  login(form, "12", "1212");
  EXPECT_EQ(menus, 1) << "once the table is free the same login goes through";
}

TEST_F(PasswordFormTest, OwnUnitMissingFromItsListIsToldAndTheLoginGoesOn) {
  // Unit 725 has no row in COMPNAME.DBF. The name stays empty and leaves a gap in the title, but
  // the code is kept and the menu is still installed.
  f.setCompany("725");
  Password form(ctx, hooks());
  form.show();
  login(form, "000", "9999");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text, QStringLiteral("系统设置有错误,请重新设置系统!"));
  EXPECT_EQ(interaction.messages()[0].title, QString());
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::None);
  EXPECT_EQ(state.mycompcode, "725");
  EXPECT_EQ(state.mycompname, "");
  EXPECT_EQ(title, QStringLiteral("澜杉  使用单位：   系统日期已设为：   [2024.3.5]  "
                                  "当前数据文件夹：/srv/lanshan\\...  当前操作员:系统管理员"));
  EXPECT_EQ(menus, 1);
}

TEST_F(PasswordFormTest, AlteredRightsWordLogsInWithoutRights) {
  f.setCompany("724");
  {
    // The inner block ends the life of this table object before the form opens the same file.
    auto t = table::Table::open(f.file("PASS2.DBF"));
    auto rec = t.read(2);
    std::string right(rec.raw("RIGHT"));
    // Record 2 is user 1. Raising the first stored byte by one makes the word invalid, and the
    // login then grants no rights at all rather than those that could still be read.
    right[0] = static_cast<char>(right[0] + 1);
    rec.setRaw("RIGHT", right);
    t.write(rec);
  }
  Password form(ctx, hooks());
  form.show();
  login(form, "1", "111111");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text, QStringLiteral("用户权限被非法修改！"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(*state.right_str, (std::array<int, 8>{}));
  EXPECT_EQ(menus, 1);
}

TEST_F(PasswordFormTest, FirstRunWithCinputCancelledEndsTheProgram) {
  Password form(ctx, hooks());
  form.show();
  bool sawEntry = false;
  // Has to be queued before login(): the confirm click opens CINPUT modally and does not return
  // until it closes, so only a timer fired by the inner event loop can reach it.
  QTimer::singleShot(0, [&] {
    auto* entry = qobject_cast<admin::Cinput*>(QApplication::activeModalWidget());
    ASSERT_NE(entry, nullptr);
    sawEntry = entry->objectName() == "CINPUT";
    QTest::mouseClick(entry->cancelButton(), Qt::LeftButton);
  });
  login(form, "000", "9999");
  // An ASSERT inside the timer's lambda leaves only the lambda, so this flag shows that the entry
  // form was really found.
  EXPECT_TRUE(sawEntry);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text, QStringLiteral("本单位有关信息尚未设置,系统不能工作!"));
  EXPECT_EQ(interaction.messages()[0].title, QString());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(menus, 0);
  EXPECT_EQ(f.companyCount(), 0u);
}

TEST_F(PasswordFormTest, FirstRunOwnUnitEnteredInCinputAndTheLoginGoesOn) {
  PasswordHooks h = hooks();
  std::vector<bool> menuBar;
  h.menuBar = [&](bool on) { menuBar.push_back(on); };
  Password form(ctx, h);
  form.show();
  QString entryTitle;
  QTimer::singleShot(0, [&] {
    auto* entry = qobject_cast<admin::Cinput*>(QApplication::activeModalWidget());
    ASSERT_NE(entry, nullptr);
    entryTitle = entry->windowTitle();
    ASSERT_EQ(entry->unitList()->count(), 1);
    entry->unitList()->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the test emits it to make the form react to the selection.
    emit entry->unitList()->activated(0);
    QTest::keyClicks(entry->address(), "No.1 Road");
    QTest::keyClicks(entry->post(), "430000");
    QTest::keyClicks(entry->tel(), "027-8888");
    QTest::keyClicks(entry->person(), "Li");
    QTest::mouseClick(entry->confirmButton(), Qt::LeftButton);
  });
  login(form, "12", "1212");
  EXPECT_EQ(entryTitle, QStringLiteral("主管部门数据录入"));
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  ASSERT_EQ(f.companyCount(), 1u);
  EXPECT_EQ(f.company().text("DEPART"), "724");
  EXPECT_EQ(state.mycompcode, "724");
  EXPECT_EQ(title, QStringLiteral("澜杉  使用单位： 市卫生局  系统日期已设为：   [2024.3.5]  "
                                  "当前数据文件夹：/srv/lanshan\\...  当前操作员:十二号"));
  EXPECT_EQ(menuBar, (std::vector<bool>{false, true})) << "the menu bar is off while CINPUT is open";
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(PasswordFormTest, FirstRunEntryThenLoginGoesOn) {
  PasswordHooks h = hooks();
  // The hook stores the unit itself and no CINPUT has to be operated. The login must read the unit
  // again after the hook returns, or 724 would not reach the state.
  h.runOwnUnitEntry = [this] { f.setCompany("724"); };
  Password form(ctx, h);
  form.show();
  login(form, "12", "1212");
  EXPECT_EQ(state.mycompcode, "724");
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(PasswordFormTest, CancelEndsTheProgram) {
  Password form(ctx, hooks());
  form.show();
  // No code or password is typed: cancelling must not depend on the fields, and it leaves
  // menu_token unset.
  QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(state.menu_token);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(menus, 0);
}

}  // namespace
}  // namespace lanshan::app

// The whole road of a session: start-up opens the login, a login installs
// the main menu, re-login takes it away again and a cancelled login ends
// the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "app/login_ready.h"
#include "app/menu_table.h"
#include "app/program.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::app {
namespace {

// Runs a whole Program against an installation of its own. Members are built in declaration order,
// so the application and the installation exist before Program uses them, and they are destroyed
// in the reverse order.
class ProgramTest : public ::testing::Test {
 protected:
  // The body runs after the members are built: the installation is made ready when Program already
  // exists, but before a test calls start().
  ProgramTest() { makeReadyForLogin(inst); }
  ~ProgramTest() override {
    // This runs while program and inst are still alive, because a destructor's body comes before
    // the destruction of the members.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // No event loop runs here, so widgets handed to deleteLater() would otherwise linger into the
    // next test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void logIn(const char* code, const char* password) {
    enterLogin(program, code, password);
  }
  int pads() { return program.shell().mainWindow().menuBar()->actions().size(); }

  // The comma expression calls qtApp() for its effect and stores true. It must stay above the
  // members that create widgets, since Qt needs a QApplication first.
  bool appReady = (lanshan::testing::qtApp(), true);
  lanshan::testing::Installation inst;
  ui::ScriptedInteraction interaction;
  Program program{inst.places(), interaction};
  int exits = 0;
};

TEST_F(ProgramTest, LoginInstallsTheMenuAndReloginTakesItAway) {
  // Counting replaces the real exit, which lets the test go on and check what happened. It is set
  // before start() so that no exit goes uncounted.
  program.shell().setExitFunction([this] { ++exits; });
  program.start();
  EXPECT_EQ(program.shell().mainWindow().windowTitle(), QStringLiteral("澜杉"));
  EXPECT_EQ(program.menu(), nullptr);
  EXPECT_EQ(pads(), 0) << "the login form opens with no menu bar";

  logIn("000", "123456");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  ASSERT_NE(program.menu(), nullptr);
  EXPECT_EQ(pads(), 10);
  EXPECT_TRUE(program.shell().mainWindow().windowTitle().contains(QStringLiteral("市卫生局")));
  EXPECT_EQ(program.shell().state().usercode, "000");

  program.shell().relogin();
  EXPECT_EQ(program.menu(), nullptr);
  EXPECT_EQ(pads(), 0);
  ASSERT_NE(program.login(), nullptr);
  EXPECT_EQ(exits, 0);

  QTest::mouseClick(program.login()->cancelButton(), Qt::LeftButton);
  // Lets work queued by the click run before the counter is read.
  QApplication::processEvents();
  EXPECT_EQ(exits, 1) << "a cancelled login after a re-login ends the program";
}

TEST_F(ProgramTest, WrongPasswordInstallsNoMenu) {
  program.shell().setExitFunction([this] { ++exits; });
  program.start();
  // One digit short of the password that the test above logs in with.
  logIn("000", "12345");
  EXPECT_EQ(program.menu(), nullptr);
  EXPECT_EQ(program.shell().state().menu_token, false);
  EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace lanshan::app

namespace lanshan::app {
namespace {

// Every bar whose form exists has its procedure registered: choosing it
// must do something rather than nothing.
TEST(ProgramActions, BarsOfBuiltFormsAreRegistered) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  ui::ScriptedInteraction interaction;
  // Program is constructed but not started, so the actions have to be registered by construction
  // alone.
  Program program{inst.places(), interaction};
  for (const char* id : {"PINPUT", "CMODIFY", "FIRSTADD", "FIRSTCHOI/MODIFY", "FIRSTCHOI/DELETE",
                         "FIRSTCHOI/SHOW", "ADDUSER", "USERCHOI/DELETE", "USERCHOI/MODIFY",
                         "USERCHOI/SHOW", "PASSMODI", kActionReprintReceipts, "DB_COMBO/INPUT",
                         "DB_COMBO/CHECK", "DB_COMBO/PRINT", "PGPY_COMBO/INPUT",
                         "PGPY_COMBO/CHECK", "PGPY_COMBO/PRINTT", "ZHB_COMBO/PGPY",
                         "ZHB_COMBO/PSB", "ZHB_COMBO/PS", "ZHB_COMBO/ZC_PRINT", "YLB_COMBO", "DGINPUT/INPUT",
                         "FWSELECT", "TOFLPY3"})
    EXPECT_TRUE(program.actions().has(id)) << id;
  // Registered ids are ids of real bars.
  for (const auto& id : program.actions().ids()) {
    // The loop above looks from known ids to the registry; this one looks from the registry to the
    // menu table, so a misspelt registration fails here.
    bool found = false;
    for (const auto& entry : mainMenuTable()) found = found || entry.action == id;
    EXPECT_TRUE(found) << id;
  }
}

}  // namespace
}  // namespace lanshan::app

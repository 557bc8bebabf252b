/*
 * Drives the shell through start-up, hot keys, help, screen lock and re-login. Key presses go to
 * real widgets, and the outcome is read from the shell's state, the visible top-level windows and
 * the messages kept by the scripted interaction. Most cases share a fixture that counts exits and
 * login openings instead of performing them. The last ones run a whole Program with its real login
 * and menu. Hot keys work only after start(), so a case that presses them starts the shell first.
 */
#include "support/qt_app.h"
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

#include "app/hot_keys.h"
#include "app/program.h"
#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/user_admin.h"
#include "app/login_ready.h"
#include "app/menu_table.h"
#include "app/password.h"
#include "app/shell.h"
#include "app/shell_state.h"
#include "support/installation.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"
#include "ui/syshelp.h"

namespace lanshan::app {
namespace {

using lanshan::testing::Installation;

void ensureApplication() { lanshan::testing::qtApp(); }

// The DEPART values of COMPANY.DBF, in order; a leading '-' marks the record
// as deleted.
void writeCompany(Installation& inst, const std::vector<std::string>& departs) {
  // The table is emptied first, so the records given are all it holds. It must be closed again
  // before the shell starts, which the end of this function sees to; a table still held would make
  // start-up report an error.
  auto t = table::Table::open(inst.path(".\\CODE\\COMPANY.DBF"), table::Access::Exclusive);
  t.zap();
  for (const auto& d : departs) {
    auto r = t.blank();
    // "-009" is stored as DEPART "009" and then marked deleted. An empty string is stored as it is
    // and is not deleted. The mark needs the record number, so it follows the append.
    const bool deleted = !d.empty() && d[0] == '-';
    r.setText("DEPART", deleted ? d.substr(1) : d);
    auto recno = t.append(r);
    if (deleted) t.setDeleted(recno, true);
  }
}

// Hidden help windows are left out, because a closed one may still exist as an object until its
// deferred deletion runs.
QList<ui::Syshelp*> helpWindows() {
  QList<ui::Syshelp*> out;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* h = qobject_cast<ui::Syshelp*>(w); h && h->isVisible()) out << h;
  }
  return out;
}

// Holds a Shell whose two ways out, ending the program and opening the login, are replaced by
// counters. No login form appears and the test process survives an exit.
class ShellTest : public ::testing::Test {
 protected:
  // The shell is made here and not as a plain member, because its widgets need the QApplication
  // that the first call provides. start() is left to each test, so that it can change files
  // beforehand.
  void SetUp() override {
    ensureApplication();
    shell = std::make_unique<Shell>(inst.places(), ui);
    shell->setExitFunction([this] { ++exits; });
    shell->setLoginOpener([this] { ++loginOpened; });
  }
  void TearDown() override {
    // Windows left by a test are hidden while the shell still exists. The main window is spared
    // because the shell owns it and takes it down in the reset below.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w != &shell->mainWindow()) w->hide();
    }
    shell.reset();
    // Comes after the reset, so that deletions queued by the shell's own destruction are carried
    // out as well.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Installation inst;
  ui::ScriptedInteraction ui;
  std::unique_ptr<Shell> shell;
  int exits = 0;
  int loginOpened = 0;
};

// ---- the state after start-up ---------------------------------------------

struct CompanyCase {
  // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
  // only.
  const char* name;
  // Written in the notation of writeCompany(), so "-009" stands for a deleted record.
  std::vector<std::string> departs;
  std::string mycompcode;
};

class StartupCompany : public ShellTest, public ::testing::WithParamInterface<CompanyCase> {};

// Checks the complete state after start-up for each company table. Only mycompcode depends on the
// table; the other values must come out the same in every case.
TEST_P(StartupCompany, EveryVariableHasItsStartupValue) {
  // Must precede start(), which reads the table.
  writeCompany(inst, GetParam().departs);
  shell->start();
  const auto& s = shell->state();
  EXPECT_EQ(s.mycompcode, GetParam().mycompcode);
  EXPECT_EQ(s.usercode, "");
  EXPECT_EQ(s.username, "");
  EXPECT_EQ(s.mycompname, "");
  EXPECT_FALSE(s.right_str.has_value());
  EXPECT_EQ(s.rcvlock_token, data::kReceivingLocked);
  EXPECT_FALSE(s.receivingOpen());
  EXPECT_FALSE(s.menu_token);
  EXPECT_EQ(s.syshelpcode, "001");
  EXPECT_EQ(s.sysh, 0);
  EXPECT_EQ(s.dspec_1, "");
  EXPECT_EQ(s.position_1, 1);
  EXPECT_EQ(s.tt, 1);
  EXPECT_EQ(s.folders.program_path, ".\\");
  EXPECT_EQ(s.folders.code_path, ".\\CODE\\");
  EXPECT_EQ(s.folders.dbf_path, ".\\DBF\\");
  EXPECT_EQ(s.folders.temp_path, ".\\TEMP\\");
  EXPECT_EQ(s.folders.exp_path, ".\\EXP\\");
  EXPECT_EQ(s.folders.print_path, ".\\PRINT\\");
  EXPECT_EQ(s.folders.degree_path, ".\\DEGREE\\");
  EXPECT_EQ(s.folders.email_path, ".\\EMAIL\\");
  EXPECT_EQ(s.folders.p_path, ".\\EMAIL\\照片库\\");
  EXPECT_TRUE(s.areas.empty());
  EXPECT_EQ(loginOpened, 1);
  EXPECT_TRUE(ui.messages().empty());  // start-up shows nothing of its own
}

// The code is taken from the first record not marked deleted, with its leading spaces. With "-009"
// followed by "001002003" the result is "001002003"; with "-009" alone, or no record, it is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupCompany,
    ::testing::Values(CompanyCase{"NoRecord", {}, ""},
                      CompanyCase{"SixDigits", {"001002"}, "001002"},
                      CompanyCase{"LeadingSpacesStay", {"  001"}, "  001"},
                      CompanyCase{"FirstRecordOnly", {"001", "002003"}, "001"},
                      CompanyCase{"DeletedRecordIsInvisible", {"-009", "001002003"}, "001002003"},
                      CompanyCase{"OnlyDeletedRecords", {"-009"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing table costs one message and leaves the code empty, but the login must still open, or
// nobody could get in.
TEST_F(ShellTest, UnreadableCompanyTableIsReportedAndStartupGoesOn) {
  std::filesystem::remove(inst.path(".\\CODE\\COMPANY.DBF"));
  shell->start();
  EXPECT_EQ(shell->state().mycompcode, "");
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.lastMessage()->title, "系统信息");
  EXPECT_EQ(loginOpened, 1);
}

TEST_F(ShellTest, MainWindowIsDressed) {
  shell->start();
  MainWindow& w = shell->mainWindow();
  EXPECT_EQ(w.windowTitle(), "澜杉");
  EXPECT_TRUE(w.menuBar()->actions().isEmpty());
  EXPECT_FALSE(w.menuBarIsOn());
  EXPECT_FALSE(w.statusBar()->isVisible());
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 192));
  const auto flags = w.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  // Qt adds the window menu to any window with a maximise box, so that one
  // cannot be taken away here.
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.isMaximized());
  EXPECT_FALSE(w.wallpaper().isNull());  // WALL.BMP of the program folder
  // QWidget::close() returns false when the window refuses the close event, so this checks the
  // refusal itself and not just the absent button.
  EXPECT_FALSE(w.close());               // no close box, and no other way to close it
}

TEST_F(ShellTest, MissingWallpaperLeavesTheGreyBackground) {
  std::filesystem::remove(inst.path(".\\WALL.BMP"));
  shell->start();
  EXPECT_TRUE(shell->mainWindow().wallpaper().isNull());
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ShellTest, MaxGivesBackTheBoxes) {
  shell->start();
  // Undoes the restrictions checked in MainWindowIsDressed. The maximised state has to survive the
  // change of window flags, and the window now accepts closing.
  shell->mainWindow().max();
  const auto flags = shell->mainWindow().windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(shell->mainWindow().isMaximized());
  EXPECT_TRUE(shell->mainWindow().closable());
}

// ---- hot keys ----------------------------------------------------------------

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  // Empty when the key press is not a hot key and must pass through to the form.
  std::optional<HotKey> hot;
};

// Calls the mapping on hand-made events, without a shell or an event filter. The keypad flag is
// ignored, so Ctrl+H with it still means Help, but an added Shift turns Ctrl+Q into an ordinary
// key.
TEST(HotKeyOf, OnlyCtrlWithTheThreeLettersCounts) {
  const std::vector<KeyCase> cases = {
      {Qt::Key_Q, Qt::ControlModifier, HotKey::Quit},
      {Qt::Key_S, Qt::ControlModifier, HotKey::ScreenLock},
      {Qt::Key_H, Qt::ControlModifier, HotKey::Help},
      {Qt::Key_H, Qt::ControlModifier | Qt::KeypadModifier, HotKey::Help},
      {Qt::Key_Q, Qt::NoModifier, std::nullopt},
      {Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
      {Qt::Key_S, Qt::AltModifier, std::nullopt},
      {Qt::Key_X, Qt::ControlModifier, std::nullopt},
  };
  for (const auto& c : cases) {
    QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
    EXPECT_EQ(hotKeyOf(e), c.hot) << "key " << c.key << " mods " << c.mods.toInt();
  }
}

// The three keys pressed in a modal dialog while nobody is logged in.
TEST_F(ShellTest, HotKeysWorkAboveAModalFormBeforeLogin) {
  // Without an opener, start() has to finish with no login shown, which leaves the dialog below as
  // the only modal form.
  shell->setLoginOpener(nullptr);
  shell->start();
  QDialog form(&shell->mainWindow());
  form.setObjectName("FORM");
  bool ran = false;
  // exec() blocks in its own event loop, so the key presses are queued to run inside it, while the
  // form really is modal. The flag proves that they ran.
  QTimer::singleShot(0, &form, [&] {
    ran = true;
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(shell->screenLocked());
    ui::Scrlck* lock = shell->screenLock();
    EXPECT_TRUE(lock->isVisible());
    // The lock has to be modal above the form that was already modal, otherwise the form would
    // still take input.
    EXPECT_EQ(QApplication::activeModalWidget(), lock);
    EXPECT_EQ(lock->windowTitle(), "屏幕锁定");
    // Esc and the window manager's close leave the lock in place.
    QTest::keyClick(lock, Qt::Key_Escape);
    lock->close();
    EXPECT_TRUE(lock->isVisible());
    QTest::keyClick(lock, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(shell->screenLocked());
    // The pointer was taken before the unlocking and is read afterwards, so unlocking may hide the
    // window but must not delete it on the spot.
    EXPECT_FALSE(lock->isVisible());

    QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    auto helps = helpWindows();
    ASSERT_EQ(helps.size(), 1);
    EXPECT_EQ(helps[0]->headingLabel()->text(), "澜杉职称管理系统使用说明");
    EXPECT_EQ(shell->state().sysh, 1);

    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    // The exit function only counts, so control comes back here and the form can be seen still
    // standing.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(form.isVisible());
    // 7 is neither Accepted (1) nor Rejected (0). Getting it back from exec() shows that no hot
    // key closed the form earlier.
    form.done(7);
  });
  EXPECT_EQ(form.exec(), 7);
  EXPECT_TRUE(ran);
}

// Ctrl+Q while a question is open ends the program without answering it.
TEST_F(ShellTest, CtrlQLeavesAnOpenQuestionUnanswered) {
  shell->start();
  QMessageBox question(QMessageBox::Question, "系统提示", "确定删除吗？",
                       QMessageBox::Ok | QMessageBox::Cancel, &shell->mainWindow());
  // -1 means the exit function never ran, 0 that the question was still open when it ran, 1 that
  // it had already gone. Only 0 passes.
  int answersBeforeExit = -1;
  shell->setExitFunction([&] {
    ++exits;
    answersBeforeExit = question.isVisible() ? 0 : 1;
  });
  QTimer::singleShot(0, &question, [&] {
    QTest::keyClick(&question, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(question.isVisible());
    // A value that no button of the box returns, so the result can come from this call alone.
    question.done(-5);
  });
  EXPECT_EQ(question.exec(), -5);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(answersBeforeExit, 0);
}

// The same key on the same window gives no exit before start() and one after it. The filter is
// therefore installed by start() and also reaches windows that existed earlier.
TEST_F(ShellTest, HotKeysAreNotInstalledBeforeStartup) {
  QWidget w;
  w.show();
  QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(exits, 0);
  shell->start();
  QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(exits, 1);
}

TEST_F(ShellTest, CtrlHOpensOneHelpWindowAndResetsTheTopic) {
  shell->start();
  QWidget& w = shell->mainWindow();
  // Stands for a form that has set its own topic. Opening help uses the code up: it falls back to
  // "001", while sysh goes to 1 and blocks a second window until the first one closes.
  shell->state().syshelpcode = "101";
  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  auto helps = helpWindows();
  ASSERT_EQ(helps.size(), 1);
  EXPECT_EQ(helps[0]->headingLabel()->text(), "申报人员数据录入");
  EXPECT_EQ(shell->state().syshelpcode, "001");
  EXPECT_EQ(shell->state().sysh, 1);

  // A second Ctrl+H while it is open does nothing.
  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(helpWindows().size(), 1);

  QTest::mouseClick(helps[0]->returnButton(), Qt::LeftButton);
  // The Return button has to set sysh back to 0, or the next Ctrl+H would be taken for a repeat
  // and ignored.
  EXPECT_EQ(shell->state().sysh, 0);
  EXPECT_TRUE(helpWindows().isEmpty());

  // The same form asks again: the general topic, because opening reset it.
  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  helps = helpWindows();
  ASSERT_EQ(helps.size(), 1);
  EXPECT_EQ(helps[0]->headingLabel()->text(), "澜杉职称管理系统使用说明");
}

// An unknown code is reset to "001" just like a known one, but sysh stays 0 because no window
// opened. If it went to 1, the second Ctrl+H would do nothing.
TEST_F(ShellTest, MissingTopicShowsNothingAndTheNextCtrlHShowsTheGeneralTopic) {
  shell->start();
  QWidget& w = shell->mainWindow();
  shell->state().syshelpcode = "777";
  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(helpWindows().isEmpty());
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(shell->state().sysh, 0);
  EXPECT_EQ(shell->state().syshelpcode, "001");
  QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(helpWindows().size(), 1);
  EXPECT_EQ(helpWindows()[0]->headingLabel()->text(), "澜杉职称管理系统使用说明");
}

// An empty code differs from an unknown one: it is not reset to "001", so Ctrl+H stays without
// effect until a topic is set.
TEST_F(ShellTest, CtrlHWithAnEmptyTopicDoesNothing) {
  shell->start();
  shell->state().syshelpcode = "";
  QTest::keyClick(&shell->mainWindow(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(helpWindows().isEmpty());
  EXPECT_EQ(shell->state().syshelpcode, "");
}

// ---- re-login ----------------------------------------------------------------

// A window of the previous operator that refuses the ordinary close.
class StubbornWindow : public QWidget {
 protected:
  // An ignored close event keeps the window on screen, so re-login cannot rely on close() alone to
  // clear it away.
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// Fills the state with values unlike those of start-up, runs a re-login and sorts the fields into
// those kept, those read again and those reset.
TEST_F(ShellTest, ReloginResetsTheStartupVariablesAndKeepsTheOperatorsOwn) {
  writeCompany(inst, {"001"});
  shell->start();
  // The reference is read again after relogin(), so the state has to be reset in place and not
  // replaced by a new object.
  auto& s = shell->state();
  // What a login and the work after it leave behind.
  s.usercode = "007";
  s.username = "张三";
  s.mycompcode = "001";
  s.mycompname = "测试单位";
  s.right_str = std::array<int, 8>{1, 0, 1, 0, 0, 0, 1, 0};
  s.rcvlock_token = data::kReceivingOpen;
  s.menu_token = true;
  s.syshelpcode = "105";
  s.sysh = 1;
  s.dspec_1 = "1计算机";
  s.position_1 = 4;
  s.tt = 9;
  s.folders.code_path = ".\\ELSEWHERE\\";
  s.areas.put(1, data::WorkArea{});
  shell->mainWindow().menuBar()->addMenu("系统");
  shell->mainWindow().menuBarOn();
  shell->mainWindow().setWindowTitle("澜杉 - 测试单位");

  // Three kinds of window are left open: a plain one, one that refuses to close and a dialog.
  // Re-login has to remove all three and keep the main window.
  QWidget leftOpen;
  leftOpen.show();
  StubbornWindow stubborn;
  stubborn.show();
  QDialog dialogWithoutCloseBox;
  dialogWithoutCloseBox.show();

  // The table changes from "001" to "002003" before the re-login, so a code merely kept would show
  // up as the old value.
  writeCompany(inst, {"002003"});
  shell->relogin();

  // Start-up does not touch these fields; it is the next login that has reason to replace them.
  EXPECT_EQ(s.usercode, "007");
  EXPECT_EQ(s.username, "张三");
  EXPECT_EQ(s.mycompname, "测试单位");
  ASSERT_TRUE(s.right_str.has_value());
  EXPECT_EQ((*s.right_str)[0], 1);
  EXPECT_EQ(s.dspec_1, "1计算机");

  EXPECT_EQ(s.mycompcode, "002003");  // read again
  EXPECT_EQ(s.rcvlock_token, data::kReceivingLocked);
  EXPECT_FALSE(s.menu_token);
  EXPECT_EQ(s.syshelpcode, "001");
  EXPECT_EQ(s.sysh, 0);
  EXPECT_EQ(s.position_1, 1);
  EXPECT_EQ(s.tt, 1);
  EXPECT_EQ(s.folders.code_path, ".\\CODE\\");
  EXPECT_TRUE(s.areas.empty());

  EXPECT_EQ(shell->mainWindow().windowTitle(), "澜杉");
  EXPECT_TRUE(shell->mainWindow().menuBar()->actions().isEmpty());
  EXPECT_FALSE(shell->mainWindow().menuBarIsOn());
  EXPECT_FALSE(leftOpen.isVisible());
  EXPECT_FALSE(stubborn.isVisible());
  EXPECT_FALSE(dialogWithoutCloseBox.isVisible());
  EXPECT_TRUE(shell->mainWindow().isVisible());
  // One opening came from start() and one from relogin().
  EXPECT_EQ(loginOpened, 2);
  EXPECT_EQ(exits, 0);
}

// Three start-ups have run before the first key. If each had added a filter, a single Ctrl+S could
// lock and unlock at once, and a single Ctrl+Q would count several exits.
TEST_F(ShellTest, HotKeysStillWorkAfterManyRelogins) {
  shell->start();
  shell->relogin();
  shell->relogin();
  QTest::keyClick(&shell->mainWindow(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(shell->screenLocked());
  QTest::keyClick(shell->screenLock(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(shell->screenLocked());
  QTest::keyClick(&shell->mainWindow(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(exits, 1);  // one filter, one exit, however many start-ups ran
}

// The reset alone keeps the old code. Replacing it is the separate step that reads COMPANY.DBF, as
// the re-login test shows.
TEST(ResetForStartup, LeavesMycompcodeToTheCompanyTable) {
  data::LoginState s;
  s.mycompcode = "001";
  resetForStartup(s);
  EXPECT_EQ(s.mycompcode, "001");
}

}  // namespace
}  // namespace lanshan::app

namespace lanshan::app {
namespace {

// A help window opened above a form goes with it; Ctrl+H works afterwards.
TEST_F(ShellTest, HelpOpenedAboveAFormThatGoesLeavesCtrlHWorking) {
  shell->start();
  {
    QDialog form(&shell->mainWindow());
    // The form is passed as the timer's context, so the call is dropped if the form is destroyed
    // before it fires.
    QTimer::singleShot(0, &form, [&] {
      QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
      ASSERT_EQ(helpWindows().size(), 1);
      // As a child of the form, the help window is destroyed with it at the end of this block,
      // without its Return button being pressed.
      EXPECT_EQ(helpWindows()[0]->parentWidget(), &form);  // usable above the modal form
      form.accept();
    });
    form.exec();
  }
  // sysh must return to 0 by this route too. Left at 1, it would keep Ctrl+H blocked for the rest
  // of the session.
  EXPECT_EQ(shell->state().sysh, 0);
  QTest::keyClick(&shell->mainWindow(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(helpWindows().size(), 1);
}

TEST_F(ShellTest, LoginTakesTheMaximiseBoxAway) {
  shell->start();
  // start() leaves the maximise box in place, so it has to go by this separate call, and the
  // window must stay maximised without it.
  shell->mainWindow().removeMaximiseBox();
  EXPECT_FALSE(shell->mainWindow().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(shell->mainWindow().isMaximized());
}

}  // namespace
}  // namespace lanshan::app

namespace lanshan::app {
namespace {

// COMPANY.DBF that start-up cannot read: told in a box, and the login opens.
TEST_F(ShellTest, HeldOrDamagedCompanyTableIsReportedAndStartupGoesOn) {
  const auto file = inst.path(".\\CODE\\COMPANY.DBF");
  writeCompany(inst, {"001"});
  // The order matters: truncating spoils the file for good, while holding it leaves it intact for
  // the next round.
  for (const char* how : {"held", "truncated"}) {
    SCOPED_TRACE(how);
    ui.clear();
    // One shell is started twice here, so the counter and the messages are cleared to let each
    // round expect exactly one.
    loginOpened = 0;
    // Lives for one round only, so the exclusive hold is released before the file is truncated in
    // the next.
    std::optional<table::Table> holder;
    if (std::string(how) == "held") {
      holder.emplace(table::Table::open(file, table::Access::Exclusive));
    } else {
      // The fixed part of a DBF header takes 32 bytes, so 30 bytes cannot even hold that.
      std::filesystem::resize_file(file, 30);
    }
    shell->start();
    // The table was written with "001", so an empty code shows that the failed reading left
    // nothing behind.
    EXPECT_EQ(shell->state().mycompcode, "");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.lastMessage()->title, "系统信息");
    EXPECT_FALSE(ui.lastMessage()->text.isEmpty());
    EXPECT_EQ(loginOpened, 1);
  }
}

// Ctrl+Q ends the whole program also while the screen lock is up; the lock
// is not taken away first.
TEST_F(ShellTest, CtrlQEndsTheProgramWhileTheScreenIsLocked) {
  shell->start();
  QTest::keyClick(&shell->mainWindow(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(shell->screenLocked());
  bool lockedAtExit = false;
  // The lock is examined inside the exit function, at the moment the program would end. A check
  // after the key press could not tell whether the lock had been taken away first.
  shell->setExitFunction([&] {
    ++exits;
    lockedAtExit = shell->screenLocked() && shell->screenLock()->isVisible();
  });
  QTest::keyClick(shell->screenLock(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(lockedAtExit);
  // Ctrl+H and any other key leave the lock where it is; only Ctrl+S opens it.
  QTest::keyClick(shell->screenLock(), Qt::Key_Return);
  QTest::keyClick(shell->screenLock(), Qt::Key_Escape);
  EXPECT_TRUE(shell->screenLocked());
  QTest::keyClick(shell->screenLock(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(shell->screenLocked());
}

// The real login form: Ctrl+Q there ends the program before anybody is in.
TEST(ShellLogin, CtrlQOnTheLoginFormEndsTheProgram) {
  lanshan::testing::qtApp();
  Installation inst;
  ui::ScriptedInteraction ui;
  Program program(inst.places(), ui);
  int exits = 0;
  program.shell().setExitFunction([&] { ++exits; });
  program.start();
  ASSERT_NE(program.login(), nullptr);
  ASSERT_TRUE(program.login()->isVisible());
  QTest::keyClick(program.login(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(program.menu(), nullptr);
  EXPECT_TRUE(ui.messages().empty());
  // Done while program is still in scope, so that its windows are gone from the screen before it
  // is destroyed.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace lanshan::app

namespace lanshan::app {
namespace {

// The administrator's lock switch is read by the next login in the same
// program, after a re-login chosen from the menu.
class ShellSession : public ::testing::Test {
 protected:
  // Adds an operator who may receive data, next to the administrator. This happens before start(),
  // so the default folder settings are used and not those of a running session.
  ShellSession() {
    makeReadyForLogin(inst);
    admin::UserAdmin users(admin::UserAdmin::filesFor(inst.places(), data::FolderSettings{}));
    EXPECT_TRUE(users.addUser({"5", "接收员", "5555", "5555", 2}).done);  // right 2
    program.shell().setExitFunction([this] { ++exits; });
  }
  ~ShellSession() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void logIn(const char* code, const char* password) {
    enterLogin(program, code, password);
    ASSERT_NE(program.menu(), nullptr) << code;
  }
  void chooseRelogin() {
    // Goes through the menu's own bar instead of calling relogin() directly, so the menu is asked
    // to remove itself while it is still handling the choice.
    ASSERT_TRUE(program.menu()->choose(*findEntry(9, "9")));
    // The menu need not be gone when choose() returns. Waiting runs the event loop until it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.menu() == nullptr; }));
  }
  bool receiptPadOpen() {
    // Refreshed first, so that the answer reflects the current lock and rights and not those of an
    // earlier moment.
    program.menu()->refresh();
    return program.menu()->action(3, "")->isEnabled();
  }

  bool appReady = (lanshan::testing::qtApp(), true);
  Installation inst;
  ui::ScriptedInteraction ui;
  Program program{inst.places(), ui};
  int exits = 0;
};

// Alternates between operator 5 and the administrator. The pad is open only when receiving is
// unlocked and the user holds right 2, so each condition is seen failing on its own.
TEST_F(ShellSession, UnlockReachesTheNextLoginAfterAReloginAndLockClosesItAgain) {
  program.start();
  logIn("5", "5555");
  EXPECT_FALSE(receiptPadOpen());  // the shipped lock table has no record: locked
  chooseRelogin();

  logIn("000", "123456");
  ASSERT_TRUE(program.menu()->choose(*findEntry(9, "7")));
  EXPECT_EQ(ui.lastMessage()->text, QStringLiteral("已完成数据接收的解开锁定工作！"));
  EXPECT_FALSE(receiptPadOpen());  // the administrator holds no right 2
  chooseRelogin();
  // Re-login puts the state back to locked although the administrator has just unlocked. The pad
  // opening for operator 5 below therefore proves that the login reads the stored switch.
  EXPECT_EQ(program.shell().state().rcvlock_token, data::kReceivingLocked);

  logIn("5", "5555");
  EXPECT_TRUE(receiptPadOpen());
  chooseRelogin();

  logIn("000", "123456");
  // The same bar works as a toggle: it unlocked the first time and locks now, as the message
  // shows.
  ASSERT_TRUE(program.menu()->choose(*findEntry(9, "7")));
  EXPECT_EQ(ui.lastMessage()->text, QStringLiteral("已完成数据接收的锁定工作！"));
  chooseRelogin();

  logIn("5", "5555");
  EXPECT_FALSE(receiptPadOpen());
  EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace lanshan::app

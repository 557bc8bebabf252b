/*
 * Exercises the small windows of the program's shell: the message window, the help window with its
 * topic lookup, the screen lock and the about box. Each test gets its own installation, login
 * state and scripted interaction, joined in a Context that the windows work on. Modal windows are
 * checked from a timer that fires inside exec(), the others directly after they are shown. The
 * help tests also follow two fields of the login state, syshelpcode and sysh, which opening and
 * closing a help window must leave in a known condition.
 */
#include "support/qt_app.h"
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

#include "support/installation.h"
#include "table/table.h"
#include "ui/about.h"
#include "ui/messshow.h"
#include "ui/scripted_interaction.h"
#include "ui/scrlck.h"
#include "ui/syshelp.h"

namespace lanshan::ui {
namespace {

using lanshan::testing::Installation;

void ensureApplication() { lanshan::testing::qtApp(); }

class ShellWindows : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
  // Windows that delete themselves only post the request, and no event loop is running to carry it
  // out. Delivering it here destroys them while the state and the context are still alive, since
  // the fixture's members go after TearDown.
  void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  Installation inst;
  data::LoginState state;
  ScriptedInteraction ui;
  Context ctx{state, inst.places(), ui};
};

// ---- MESSSHOW ------------------------------------------------------------------

TEST_F(ShellWindows, MessshowShowsEveryLineWithTheFocusOnQuit) {
  const QString content = QStringLiteral("姓名不能为空！\n身份证号不正确！\n出生日期不正确！");
  Messshow window(content, QStringLiteral("错误信息"));
  bool checked = false;
  // exec() blocks, so the checks are queued first and run in its event loop once the window is up.
  // The click on the quit button at the end is what lets exec() return.
  QTimer::singleShot(0, &window, [&] {
    checked = true;
    EXPECT_EQ(QApplication::activeModalWidget(), &window);
    EXPECT_EQ(window.objectName(), "MESSSHOW");
    EXPECT_EQ(window.windowTitle(), "错误信息");
    const QStringList lines = window.contentBox()->toPlainText().split('\n');
    EXPECT_EQ(lines, QStringList({"姓名不能为空！", "身份证号不正确！", "出生日期不正确！"}));
    EXPECT_EQ(window.contentBox()->document()->blockCount(), 3);
    EXPECT_TRUE(window.contentBox()->isReadOnly());
    EXPECT_EQ(window.quitButton()->text(), "退出");
    EXPECT_EQ(window.focusWidget(), window.quitButton());
    // Neither Esc nor the window manager closes it.
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.quitButton(), Qt::LeftButton);
  });
  window.exec();
  // Without this the test would pass even if the queued checks had not run.
  EXPECT_TRUE(checked);
  EXPECT_FALSE(window.isVisible());
  const auto flags = window.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(ShellWindows, MessshowReachesTheScriptedServiceAsABoxWithoutIcon) {
  // With the scripted service no window opens: the call ends up as one recorded box, its text
  // unchanged down to the two leading full-width blanks.
  Messshow::show(ui, nullptr, QStringLiteral("　　指定路径中没有所需的数据！"),
                 QStringLiteral("系统提示信息"));
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.lastMessage()->text, "　　指定路径中没有所需的数据！");
  EXPECT_EQ(ui.lastMessage()->title, "系统提示信息");
  EXPECT_EQ(ui.lastMessage()->icon, Icon::None);
  EXPECT_EQ(ui.lastMessage()->buttons, Buttons::Ok);
}

// ---- SYSHELP -----------------------------------------------------------------------

// Every topic code the system sets has a topic in the installation's table.
TEST_F(ShellWindows, EveryTopicCodeHasATopic) {
  for (const char* code : {"001", "101", "102", "103", "104", "105", "106", "131", "132", "151",
                           "152", "231", "601", "602", "603", "604", "605", "701", "841", "901",
                           "999"}) {
    auto topic = findHelpTopic(inst.places(), state.folders, code);
    ASSERT_TRUE(topic.has_value()) << code;
    EXPECT_FALSE(topic->heading.isEmpty()) << code;
    EXPECT_TRUE(topic->body.endsWith("\n" + helpClosingLine())) << code;
    // The body must hold more than ten characters besides the closing line, so a topic with an
    // empty text does not pass.
    EXPECT_GT(topic->body.size(), helpClosingLine().size() + 10) << code;
  }
}

TEST_F(ShellWindows, ClosingLineIsAsTheSystemWritesIt) {
  EXPECT_EQ(helpClosingLine(),
            QStringLiteral("         ----  更多细节，请查阅界面内“系统提示”框 ----"));
}

// Adds a topic to the test's own copy of the help table. The table is opened exclusively and is
// local, so the hold ends on return and the lookup that follows can read the file.
void appendTopic(Installation& inst, const std::string& code, const std::string& heading,
                 const std::string& content) {
  auto t = table::Table::open(inst.path(".\\CODE\\SYSHELP.DBF"), table::Access::Exclusive);
  auto r = t.blank();
  r.setText("CODEH", code);
  r.setText("HTOPIC", heading);
  r.setText("HCONTENT", content);
  t.append(r);
}

TEST_F(ShellWindows, TopicHeadingIsTrimmedAndBodyKeepsItsLines) {
  appendTopic(inst, "555", "  试验主题  ", "第一行\r\n第二行");
  auto topic = findHelpTopic(inst.places(), state.folders, "555");
  ASSERT_TRUE(topic);
  EXPECT_EQ(topic->heading, "试验主题");
  // The body's CRLF becomes a single line break, and the closing line follows on a line of its
  // own.
  EXPECT_EQ(topic->body, "第一行\n第二行\n" + helpClosingLine());
}

TEST_F(ShellWindows, FirstOfTwoTopicsWithTheSameCodeIsShown) {
  // Both records carry code 555; the one appended first must win.
  appendTopic(inst, "555", "先", "a");
  appendTopic(inst, "555", "后", "b");
  auto topic = findHelpTopic(inst.places(), state.folders, "555");
  ASSERT_TRUE(topic);
  EXPECT_EQ(topic->heading, "先");
}

// Opening uses up the topic code: 999 picks the text, and the state is back at 001 while the
// window is still open. sysh is 1 from opening to closing.
TEST_F(ShellWindows, HelpWindowShowsTheTopicAndResetsIt) {
  state.syshelpcode = "999";
  Syshelp* window = Syshelp::open(ctx, nullptr);
  ASSERT_NE(window, nullptr);
  QPointer<Syshelp> guard(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->objectName(), "SYSHELP");
  EXPECT_EQ(window->windowTitle(), "系统帮助");
  EXPECT_EQ(window->headingLabel()->text(), "选择存放位置");
  EXPECT_TRUE(window->bodyBox()->toPlainText().contains("本系统所在目录下EMAIL文件夹"));
  EXPECT_TRUE(window->bodyBox()->isReadOnly());
  EXPECT_EQ(window->returnButton()->text(), " 返    回");
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(state.syshelpcode, "001");
  EXPECT_EQ(state.sysh, 1);

  window->close();  // the close box
  EXPECT_EQ(state.sysh, 0);
  // Closing only schedules the deletion; the guard turns null once the event is delivered.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(ShellWindows, HelpLeavesTheWorkAreasOfTheFormBelowAlone) {
  auto people = std::make_shared<table::Table>(
      table::Table::open(inst.path(".\\CODE\\COMPANY.DBF"), table::Access::Shared));
  int filterCalls = 0;
  // The filter counts its own calls, so the test can show that the help window neither replaced it
  // nor ran it on the form's table.
  state.areas.put(1, data::WorkArea{people, [&](const table::Record&) { return ++filterCalls > 0; }});
  state.syshelpcode = "101";
  Syshelp* window = Syshelp::open(ctx, nullptr);
  ASSERT_NE(window, nullptr);
  window->returnButton()->click();
  auto* area = state.areas.get(1);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->table, people);
  EXPECT_TRUE(area->table->isOpen());
  ASSERT_TRUE(static_cast<bool>(area->filter));
  // No work area may be left behind in slot 199 either.
  EXPECT_EQ(state.areas.get(199), nullptr);
  EXPECT_EQ(filterCalls, 0);
}

// sysh is a flag and not a count of windows: with two open, closing the second sets it to 0
// although the first is still visible.
TEST_F(ShellWindows, SeveralHelpWindowsFromTheBarAndSyshClearsWhenAnyCloses) {
  Syshelp* first = Syshelp::open(ctx, nullptr);
  Syshelp* second = Syshelp::open(ctx, nullptr);  // the bar does not consult sysh
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(state.sysh, 1);
  second->returnButton()->click();
  EXPECT_EQ(state.sysh, 0);
  EXPECT_TRUE(first->isVisible());
  first->close();
}

// A code without a record is no error: no window, no box, and the code still goes back to 001. An
// unreadable table, by contrast, is reported in a box.
TEST_F(ShellWindows, MissingTopicShowsNothing) {
  state.syshelpcode = "777";
  EXPECT_EQ(Syshelp::open(ctx, nullptr), nullptr);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(state.sysh, 0);
  EXPECT_EQ(state.syshelpcode, "001");
}

TEST_F(ShellWindows, UnreadableHelpTableIsReportedAndTheTopicReset) {
  // The file goes before the window is opened, so the lookup fails on opening the table and not on
  // finding the topic.
  std::filesystem::remove(inst.path(".\\CODE\\SYSHELP.DBF"));
  state.syshelpcode = "101";
  EXPECT_EQ(Syshelp::open(ctx, nullptr), nullptr);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.lastMessage()->title, "系统信息");
  EXPECT_EQ(ui.lastMessage()->icon, Icon::Stop);
  EXPECT_EQ(state.sysh, 0);
  EXPECT_EQ(state.syshelpcode, "001");
}

// A help table that cannot be read is told in a box, whatever is wrong with it.
TEST_F(ShellWindows, DamagedOrHeldHelpTableIsReportedAndTheTopicReset) {
  const auto file = inst.path(".\\CODE\\SYSHELP.DBF");
  // The order matters: the first round needs an intact file to hold, the second cuts it to 40
  // bytes for good.
  for (const char* how : {"held", "truncated"}) {
    SCOPED_TRACE(how);
    // Drops the box of the round before, so that exactly one message is expected each time.
    ui.clear();
    // Declared inside the loop, so the exclusive hold is released before the next round touches
    // the file.
    std::optional<table::Table> holder;
    if (std::string(how) == "held") {
      holder.emplace(table::Table::open(file, table::Access::Exclusive));
    } else {
      std::filesystem::resize_file(file, 40);
    }
    state.syshelpcode = "101";
    EXPECT_EQ(Syshelp::open(ctx, nullptr), nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.lastMessage()->title, "系统信息");
    EXPECT_FALSE(ui.lastMessage()->text.isEmpty());
    EXPECT_EQ(state.sysh, 0);
    EXPECT_EQ(state.syshelpcode, "001");
  }
}

// ---- SCRLCK and ABOUT ----------------------------------------------------------------

TEST_F(ShellWindows, ScreenLockShowsItsTextAndPictureAndOnlyUnlockCloses) {
  // Allocated with new because the lock deletes itself after unlock(); a lock on the stack would
  // be destroyed twice.
  auto* lock = new Scrlck(ctx);
  QPointer<Scrlck> guard(lock);
  lock->show();
  EXPECT_EQ(lock->objectName(), "SCRLCK");
  EXPECT_EQ(lock->windowTitle(), "屏幕锁定");
  EXPECT_EQ(lock->windowModality(), Qt::ApplicationModal);
  auto* text = lock->findChild<QLabel*>("LABEL");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "屏幕已锁定，请解开锁定！");
  auto* picture = lock->findChild<QLabel*>("PICTURE");
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());  // scrlck.bmp of the program folder
  // No button offers a way out; Esc, Return and close() are tried below and must leave the lock
  // visible.
  EXPECT_TRUE(lock->findChildren<QPushButton*>().isEmpty());
  EXPECT_FALSE(lock->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(lock->windowFlags().testFlag(Qt::WindowSystemMenuHint));

  QTest::keyClick(lock, Qt::Key_Escape);
  QTest::keyClick(lock, Qt::Key_Return);
  lock->close();
  EXPECT_TRUE(lock->isVisible());
  lock->unlock();
  EXPECT_FALSE(lock->isVisible());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(ShellWindows, ScreenLockCoversTheWholeScreenAboveTheProgramsWindows) {
  // An ordinary window of the program, placed where a lock smaller than the screen could leave
  // part of it showing.
  QWidget work;
  work.setWindowTitle("申报人员");
  work.setGeometry(100, 100, 400, 300);
  work.show();
  auto* lock = new Scrlck(ctx, &work);
  QPointer<Scrlck> guard(lock);
  lock->show();
  QApplication::processEvents();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(lock->geometry(), screen->geometry()) << "the whole screen, not a box in its middle";
  EXPECT_TRUE(lock->geometry().contains(work.frameGeometry()));
  EXPECT_TRUE(lock->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(lock->windowFlags().testFlag(Qt::FramelessWindowHint)) << "it cannot be moved off";
  lock->unlock();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(ShellWindows, AboutShowsTitleAndIconAndClosesOnQuit) {
  About box(ctx);
  bool checked = false;
  // Runs inside exec(), as for the message window: close() and Esc must leave the box open, and
  // the click on the quit button ends it.
  QTimer::singleShot(0, &box, [&] {
    checked = true;
    EXPECT_EQ(box.objectName(), "ABOUT");
    EXPECT_EQ(box.windowTitle(), "关于");
    auto* title = box.findChild<QLabel*>("TITLE");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "澜杉");
    auto* icon = box.findChild<QLabel*>("ICON");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());  // disk08.ico of the program folder
    EXPECT_EQ(box.focusWidget(), box.quitButton());
    box.close();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    QTest::mouseClick(box.quitButton(), Qt::LeftButton);
  });
  box.exec();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(box.isVisible());
  EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(ShellWindows, PicturesMissingFromTheProgramFolderLeaveTheWindowsEmptyButWorking) {
  // Removed before the windows are built. The labels must still exist, which the lookups below
  // rely on, but without a picture.
  std::filesystem::remove(inst.path(".\\scrlck.bmp"));
  std::filesystem::remove(inst.path(".\\disk08.ico"));
  // Never shown or unlocked, so this lock schedules no deletion of itself and can live on the
  // stack.
  Scrlck lock(ctx);
  About box(ctx);
  EXPECT_TRUE(lock.findChild<QLabel*>("PICTURE")->pixmap().isNull());
  EXPECT_TRUE(box.findChild<QLabel*>("ICON")->pixmap().isNull());
}

}  // namespace
}  // namespace lanshan::ui

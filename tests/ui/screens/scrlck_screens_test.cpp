// The screen lock on an installation with two screens. This program starts
// its application on two offscreen screens side by side, so it is a program
// of its own.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"
#include "ui/scripted_interaction.h"
#include "ui/scrlck.h"

namespace lanshan::ui {
namespace {

// Returns the running application or starts one on the offscreen platform with two screens. The
// platform is fixed when QApplication is constructed, so the configuration must be on disk before
// that.
QApplication& twoScreens() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  static lanshan::testing::TempDir dir;
  const auto config = dir / "screens.json";
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // Qt reads it.
  std::ofstream(config) << R"({"screens": [
      {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024,
       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
      {"name": "right", "x": 1280, "y": 0, "width": 1920, "height": 1080,
       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  static std::string platform = "offscreen:configfile=" + config.string();
  // QApplication keeps references to argc and argv, so these must live as long as it does.
  static int argc = 3;
  static char name[] = "test_ui_screens";
  static char option[] = "-platform";
  static char* argv[] = {name, option, platform.data(), nullptr};
  return *new QApplication(argc, argv);
}

class ScreenLockOnTwoScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    twoScreens();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the offscreen platform took no screens";
  }

  lanshan::testing::TempDir inst_;
  platform::Places places_{inst_.path()};
  data::LoginState state_;
  ScriptedInteraction interaction_;
  Context ctx_{state_, places_, interaction_};
};

TEST_F(ScreenLockOnTwoScreens, EveryScreenIsCoveredWholeUntilTheLockCloses) {
  QWidget onTheRight;
  onTheRight.setGeometry(1500, 200, 600, 400);
  onTheRight.show();
  auto* lock = new Scrlck(ctx_);
  QPointer<Scrlck> guard(lock);
  lock->show();
  QApplication::processEvents();

  // The lock covers one screen itself and its covers() the others; each screen needs one visible,
  // topmost window that contains it whole.
  std::vector<QWidget*> covering{lock};
  for (QWidget* cover : lock->covers()) covering.push_back(cover);
  for (QScreen* screen : QGuiApplication::screens()) {
    const bool covered = std::any_of(covering.begin(), covering.end(), [&](QWidget* w) {
      return w->isVisible() && w->geometry().contains(screen->geometry()) &&
             w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    EXPECT_TRUE(covered) << screen->name().toStdString();
  }
  EXPECT_TRUE(lock->geometry().contains(QGuiApplication::primaryScreen()->geometry()));
  ASSERT_EQ(lock->covers().size(), 1u);
  QPointer<QWidget> cover = lock->covers().front();
  // The window starts at x 1500, inside the right screen that spans 1280 to 3200, so the extra
  // cover must hide it.
  EXPECT_TRUE(cover->geometry().contains(onTheRight.frameGeometry()));

  lock->close();
  EXPECT_TRUE(cover->isVisible()) << "only the unlock opens the screens";
  lock->unlock();
  // Delivers the pending deletions at once, as no event loop runs here; both guarded pointers must
  // then be null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_TRUE(cover.isNull());
}

}  // namespace
}  // namespace lanshan::ui

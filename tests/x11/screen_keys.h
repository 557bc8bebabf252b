#pragma once
// Real key events for the test programs of the screen: xdotool run to its
// end (at most ten seconds) while the event loop goes on, then a settle, and
// a form shown and given the X server's focus.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace lanshan::testing {

inline void keys(const QStringList& args, int settleMs = 400) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  QElapsedTimer t;
  t.start();
  while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) QTest::qWait(20);
  QTest::qWait(settleMs);
}

// Wrap in ASSERT_NO_FATAL_FAILURE where the test must stop when it fails.
inline void activate(QWidget& form) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  keys({"windowfocus", "--sync", QString::number(form.winId())});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

}  // namespace lanshan::testing

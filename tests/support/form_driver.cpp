/*
 * Drives a form through its named child widgets with focus changes, key events and mouse clicks.
 * Typing and choosing both go through enter first, so the box left behind loses the focus before
 * the new one changes. What the form made of it is read back from its message panel and line
 * boxes.
 */
#include "support/form_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/typing.h"

namespace lanshan::testing {

void FormDriver::showActive(QWidget* form) {
  form->show();
  form->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form));
}

void FormDriver::enter(QWidget* w) {
  w->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void FormDriver::type(QWidget* form, const char* name, const QString& text) {
  auto* e = child<QLineEdit>(form, name);
  enter(e);
  // With the old text selected, the first character typed replaces it.
  e->selectAll();
  typeText(e, text);
}

void FormDriver::choose(QWidget* form, const char* name, const QString& row) {
  auto* c = child<QComboBox>(form, name);
  enter(c);
  const int i = c->findText(row);
  ASSERT_GE(i, 0) << name << " has no row " << row.toStdString();
  c->setCurrentIndex(i);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so slots
  // connected to it need this call.
  emit c->activated(i);
}

void FormDriver::click(QWidget* form, const char* button) {
  auto* b = child<QPushButton>(form, button);
  ASSERT_TRUE(b->isEnabled()) << button << " is disabled";
  QTest::mouseClick(b, Qt::LeftButton);
}

QString FormDriver::panel(QWidget* form) { return child<QPlainTextEdit>(form, "MESSAGE")->toPlainText(); }

QString FormDriver::textOf(QWidget* form, const char* name) { return child<QLineEdit>(form, name)->text(); }

}  // namespace lanshan::testing

#pragma once
// What a form test does with a form's boxes, as the operator's keyboard and
// mouse would. A fixture inherits it to call these by their short names:
//
//   class MyFormTest : public ::testing::Test, protected lanshan::testing::FormDriver {};
//   type(form, "NAME", QStringLiteral("张三"));
//   choose(form, "LEVEL", QStringLiteral("初级"));
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

namespace lanshan::testing {

// The child of `form` named `name`; a test fails where there is none.
template <class T>
T* child(QWidget* form, const char* name) {
  T* w = form->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

struct FormDriver {
  template <class T>
  static T* child(QWidget* form, const char* name) {
    return testing::child<T>(form, name);
  }
  // Shows `form` and makes it the active window, as the runner does.
  static void showActive(QWidget* form);
  // Gives `w` the focus as Tab would, so that the box left runs its checks.
  static void enter(QWidget* w);
  // Enters the line box `name` and types `text` over what it holds.
  static void type(QWidget* form, const char* name, const QString& text);
  // Enters the list `name` and chooses a row by its text, as the mouse would.
  static void choose(QWidget* form, const char* name, const QString& row);
  // Clicks the button `button`, which must be enabled.
  static void click(QWidget* form, const char* button);
  // What the form's message panel MESSAGE shows.
  static QString panel(QWidget* form);
  // What the line box `name` holds.
  static QString textOf(QWidget* form, const char* name);
};

}  // namespace lanshan::testing

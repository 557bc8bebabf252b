#pragma once
// What the tests of the user and initial-committee forms start from: the
// application, an installation made by the kit, the administrator "000"
// logged in and a scripted interaction; and finding and clicking widgets.
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "data/login_state.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::testing {

template <typename T>
T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

inline void clickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

class AdminFormsTest : public ::testing::Test {
 protected:
  AdminFormsTest() {
    qtApp();
    state_.usercode = "000";
  }
  ui::Context ctx() { return ui::Context{state_, inst_.places(), interaction_}; }

  Installation inst_;
  data::LoginState state_;
  ui::ScriptedInteraction interaction_;
};

}  // namespace lanshan::testing

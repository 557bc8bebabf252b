#pragma once
// What the tests of the user and initial-committee forms start from: the
// application, an installation made by the kit, the administrator "000"
// logged in and a scripted interaction; and clicking a list's rows (a form's
// children are found with form_driver.h's `child`).
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "data/login_state.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::testing {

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

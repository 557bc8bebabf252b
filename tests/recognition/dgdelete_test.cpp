/*
 * Checks the small window that asks before one person's record is marked deleted. The window works
 * on the table and record number handed to it, and "no" is the preset answer.
 */
#include "recognition/dgdelete.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/table_catalogue.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;

class DgdeleteTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  DgdeleteTest() {
    for (const char* name : {"张三", "李四"}) {
      auto r = perb.blank();
      r.setText("NAME", name);
      perb.append(r);
    }
  }
  // Opened once and exclusively for the whole test, and handed to the window rather than reopened
  // by it.
  table::Table perb = C::open(inst.places(), state.folders, C::kPerb, table::Access::Exclusive);
};

TEST_F(DgdeleteTest, AsksTwiceRungAndDeletesOnlyWithYes) {
  // "No" runs first because it must leave record 2 undeleted for the "yes" round, which uses the
  // same table.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "是" : "否");
    // Without clearing, the second round would count four bells.
    interaction.clear();
    Dgdelete form(ctx, perb, 2);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Form1");
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.findChild<QLabel*>("lblQuestion")->text(), QStringLiteral("真要删除<李四>的记录吗？"));
    EXPECT_EQ(interaction.bells(), 2);
    EXPECT_TRUE(form.findChild<QRadioButton*>("optNo")->isChecked());
    if (yes) form.findChild<QRadioButton*>("optYes")->click();
    QTest::mouseClick(form.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.deleted(), yes);
    EXPECT_EQ(perb.read(2).deleted(), yes);
    // The neighbouring record shows that the record number was respected.
    EXPECT_FALSE(perb.read(1).deleted());
  }
}

}  // namespace
}  // namespace lanshan::recognition

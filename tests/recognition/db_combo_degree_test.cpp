/*
 * Drives the dialog that picks a level and a series and then prints the matching recognised
 * people. The fixture fills the register, and a print callback stands in for the report, noting
 * the chosen names and the number of prepared rows. Confirming must fill the rows before the
 * callback runs, and a choice that matches nobody must not reach it.
 */
#include "recognition/db_combo_degree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "data/table_catalogue.h"
#include "recognition/degree_print_rows.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "text/strings.h"
#include "ui/code_list_editor.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;

// Two people have level 2 with different series and one has level 5 with a blank series, so no
// choice, a level, and a level with a series give 3, 2 and 1 rows.
class DbComboDegreeTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  DbComboDegreeTest() {
    auto t = C::open(inst.places(), state.folders, C::kPerb);
    for (const auto& [name, level, series] :
         {std::tuple{"甲", "2", "101"}, std::tuple{"乙", "5", "   "}, std::tuple{"丙", "2", "110"}}) {
      auto r = t.blank();
      r.setText("NAME", name);
      r.setText("LEVEL", level);
      r.setText("SPECGRP", series);
      t.append(r);
    }
    form = std::make_unique<DbComboDegree>(ctx);
    form->setOpenPrint([this](const report::ReportVariables& names) {
      printed.push_back(names.value("LEVELNAME").toStdString() + "/" +
                        names.value("SPECGRPNAME").toStdString());
      // The row table is counted inside the callback, at the moment a report would read it, since
      // the next confirmation replaces its rows.
      auto d = C::open(inst.places(), state.folders, C::kDegree);
      rows.push_back(d.count());
    });
    form->show();
  }
  void enter(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void choose(QComboBox* box, const QString& row) {
    enter(box);
    // The row is looked up after the list has taken the focus, because the series on offer depend
    // on the level chosen before. Matching the start also finds an item with trailing spaces.
    const int i = box->findText(row, Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << row.toStdString();
    box->setCurrentIndex(i);
    // Setting the index from code does not emit activated, which Qt reserves for the user's own
    // choice, so it is emitted by hand.
    emit box->activated(i);
  }
  QComboBox* level() { return &form->levelList(); }
  QComboBox* series() { return &form->committeeList(); }
  void confirm() {
    enter(form->confirmButton());
    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
  }

  std::unique_ptr<DbComboDegree> form;
  std::vector<std::string> printed;
  std::vector<std::uint32_t> rows;
};

TEST_F(DbComboDegreeTest, CaptionsAndTheSeriesEachLevelOffers) {
  EXPECT_EQ(form->objectName(), "DB_COMBO");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("认定对象选择条件(打印名单)"));
  EXPECT_EQ(level()->count(), 5);
  choose(level(), QStringLiteral("副高级"));
  enter(series());
  ASSERT_GT(series()->count(), 0);
  for (int i = 0; i < series()->count(); ++i)
    EXPECT_TRUE(series()->itemText(i).contains(QStringLiteral("副高级"))) << i;
  // Switching from a level with series to one without shows that entering the list again drops the
  // earlier items.
  choose(level(), QStringLiteral("员级"));
  enter(series());
  EXPECT_EQ(series()->count(), 0) << "level 5 offers no series";
}

TEST_F(DbComboDegreeTest, ConfirmingFillsTheRowsAndOpensThePrintWithTheNames) {
  confirm();  // neither level nor series: everyone
  choose(level(), QStringLiteral("副高级"));
  confirm();
  choose(level(), QStringLiteral("副高级"));
  choose(series(), QStringLiteral("卫生技术副高级"));
  confirm();
  // An unchosen level or series reaches the print as an empty name, hence the bare "/" of the
  // first confirmation.
  EXPECT_EQ(printed, (std::vector<std::string>{"/", "副高级/", "副高级/卫生技术副高级"}));
  EXPECT_EQ(rows, (std::vector<std::uint32_t>{3, 2, 1}));
  EXPECT_TRUE(form->isVisible()) << "the dialog stays for a further choice";

  choose(level(), QStringLiteral("正高级"));
  confirm();
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(DegreePrintRows::kNobody));
  EXPECT_EQ(interaction.lastMessage()->title, QStringLiteral("系统提示"));
  EXPECT_EQ(printed.size(), 3u);
  // The one row left is that of the third confirmation, so the failed choice was found empty
  // before the table was cleared.
  EXPECT_EQ(C::open(inst.places(), state.folders, C::kDegree).count(), 1u) << "earlier rows kept";
}

}  // namespace
}  // namespace lanshan::recognition

/*
 * Drives the data report form with real mouse and key events against a test installation, then
 * reads back the person table and the written PERBRT.DBF to see what changed. The fixture stores
 * three persons before a test opens the form; the test then marks rows, picks a place and confirms
 * or leaves. The form holds the person table while it is open, so an exclusive open serves as a
 * probe: it must throw beside an open form and succeed once the form has let go. Row numbers are
 * positions in the grid's present order, not record numbers.
 */
#include "recognition/dgreport.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "data/table_catalogue.h"
#include "recognition/recognised_grid.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "table/error.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/place_choice.h"
#include "ui/scripted_interaction.h"

namespace lanshan::recognition {
namespace {

namespace fs = std::filesystem;
using C = data::TableCatalogue;

class DgreportTest : public ::testing::Test,
                     protected lanshan::testing::FormDriver,
                     protected lanshan::testing::OfficeSession {
 protected:
  // Stored as 王五, 张三, 李四, which differs from both the name order and the work unit order, so a
  // grid or report in plain record order would fail the tests. The bases are constructed first, so
  // the state and the installation exist when add() runs.
  DgreportTest() {
    state.mycompcode = "810203";
    add("王五", "110101198001010033", "81020313", "乙单位");
    add("张三", "110101198001010011", "81020324", "甲单位");
    add("李四", "110101198001010022", "81020399", "丙单位");
  }
  table::Table perb(table::Access a = table::Access::Shared) {
    return C::open(inst.places(), state.folders, C::kPerb, a);
  }
  void add(const char* name, const char* id, const char* code, const char* company) {
    auto t = perb();
    auto r = t.blank();
    r.setText("NAME", name);
    r.setText("ID", id);
    r.setText("CODE", code);
    // Class and level are the seventh and eighth characters of the code: 81020324 gives class 2
    // and level 4. A code shorter than seven characters makes substr throw.
    r.setText("CLASS", std::string(code).substr(6, 1));
    r.setText("LEVEL", std::string(code).substr(7, 1));
    r.setText("COMPANY", company);
    t.append(r);
  }
  std::unique_ptr<Dgreport> open() {
    auto f = std::make_unique<Dgreport>(ctx, data::ClassLevelLists::load(inst.places(), state.folders));
    // A fixed clock keeps whatever the form takes from it the same on each run.
    f->setClock([] { return data::ClockReading{2026, 3, 5, 9, 7, 3}; });
    f->show();
    return f;
  }
  void click(QWidget* f, const char* name) {
    QTest::mouseClick(child<QPushButton>(f, name), Qt::LeftButton);
  }
  // A click on the mark box of a row.
  void mark(QWidget* f, int row) {
    auto* grid = child<QTableWidget>(f, "grid");
    // The view receives mouse events on its viewport, and visualRect answers in viewport
    // coordinates, so the click goes there and not to the grid itself. After a change of order the
    // same row number reaches another person.
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  QString cell(QWidget* f, int row, int column) {
    return child<QTableWidget>(f, "grid")->item(row, column)->text();
  }
  QString count(QWidget* f) { return child<QLineEdit>(f, "txtCount")->text(); }
  bool okEnabled(QWidget* f) { return child<QPushButton>(f, "cmdOk")->isEnabled(); }
  // Names in the order of the records in the file, so a comparison tests the sequence as well as
  // the choice.
  std::vector<std::string> reported() {
    std::vector<std::string> out;
    table::Table::open(inst.path(".\\EMAIL\\PERBRT.DBF"))
        .forEach([&](const table::Record& r) { out.push_back(r.text("NAME")); });
    return out;
  }

};

TEST_F(DgreportTest, OpensInNameOrderWithNothingChosen) {
  auto f = open();
  EXPECT_EQ(f->objectName(), "DGREPORT");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("认定人员数据上报"));
  EXPECT_EQ(state.syshelpcode, "231");
  // GBK order of the names: 李 (C0EE) before 王 (CDF5) before 张 (D5C5).
  EXPECT_EQ(cell(f.get(), 0, 1), QStringLiteral("李四"));
  EXPECT_EQ(cell(f.get(), 1, 1), QStringLiteral("王五"));
  EXPECT_EQ(cell(f.get(), 2, 1), QStringLiteral("张三"));
  EXPECT_EQ(cell(f.get(), 1, 5), QStringLiteral("毕业生考核认定"));
  EXPECT_EQ(cell(f.get(), 0, 5), QString()) << "class 9 is in no list";
  EXPECT_EQ(count(f.get()), "0");
  EXPECT_FALSE(okEnabled(f.get()));
  auto* place = f->findChild<ui::PlaceChoice*>();
  ASSERT_NE(place, nullptr);
  EXPECT_FALSE(place->place());
  // The register is the form's alone while it is open.
  EXPECT_THROW(perb(table::Access::Exclusive), table::TableError);
}

TEST_F(DgreportTest, MarksCountAndTheConfirmButton) {
  auto f = open();
  mark(f.get(), 0);
  EXPECT_EQ(count(f.get()), "1");
  EXPECT_FALSE(okEnabled(f.get())) << "no place yet";
  f->findChild<ui::PlaceChoice*>()->option(2)->click();
  EXPECT_TRUE(okEnabled(f.get()));
  // A second click on the same box takes the mark off. Nothing touches the place here, so the
  // button going off shows that it needs a mark as well as a place.
  mark(f.get(), 0);
  EXPECT_EQ(count(f.get()), "0");
  EXPECT_FALSE(okEnabled(f.get()));
  // By keyboard: Space on the current row.
  auto* grid = child<QTableWidget>(f.get(), "grid");
  grid->setFocus();
  grid->setCurrentCell(2, 1);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(count(f.get()), "1");
  EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("■"));
  click(f.get(), "cmdAll");
  EXPECT_EQ(count(f.get()), "3");
  click(f.get(), "cmdUndo");
  EXPECT_EQ(count(f.get()), "0");
  EXPECT_FALSE(okEnabled(f.get()));
}

TEST_F(DgreportTest, WritesTheLastChoiceInTheGridsOrderAndMarksNothing) {
  auto f = open();
  // Name order puts 李四 in row 0, 王五 in row 1 and 张三 in row 2. Row 0 is marked and unmarked again,
  // which leaves 张三 and 王五 chosen.
  mark(f.get(), 0);
  mark(f.get(), 0);
  mark(f.get(), 2);
  mark(f.get(), 1);
  // Ordered by work unit (GBK): 丙单位 (李四), 甲单位 (张三), 乙单位 (王五).
  QTest::mouseClick(child<QTableWidget>(f.get(), "grid")->horizontalHeader()->viewport(),
                    Qt::LeftButton, {},
                    QPoint(child<QTableWidget>(f.get(), "grid")->horizontalHeader()->sectionViewportPosition(4) + 5, 5));
  EXPECT_EQ(cell(f.get(), 0, 4), QStringLiteral("丙单位"));
  EXPECT_EQ(cell(f.get(), 1, 4), QStringLiteral("甲单位"));
  EXPECT_EQ(count(f.get()), "2") << "the marks stay through a change of order";
  f->findChild<ui::PlaceChoice*>()->option(2)->click();
  click(f.get(), "cmdOk");
  // Stops the test here if the form gave no outcome, since the next lines dereference it.
  ASSERT_TRUE(f->outcome());
  ASSERT_EQ(f->outcome()->kind, ReportOutcome::Kind::Written) << f->outcome()->message;
  EXPECT_FALSE(f->isVisible());
  // Record order and name order would both put 王五 first; the work unit order has 甲单位 before 乙单位
  // and so puts 张三 first.
  EXPECT_EQ(reported(), (std::vector<std::string>{"张三", "王五"}));
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->icon, ui::Icon::Stop);
  EXPECT_TRUE(interaction.lastMessage()->text.startsWith(QStringLiteral("认定人员上报数据生成完毕！")));
  EXPECT_EQ(state.syshelpcode, "001");
  // The form object is still alive here, so it must have released the table on closing and not on
  // destruction. Two equal counts of 3 mean that no record was marked as deleted.
  auto t = perb(table::Access::Exclusive);
  EXPECT_EQ(t.recordCount(), 3u);
  EXPECT_EQ(t.count(), 3u);
}

// The operator leaves (or the program ends) after choosing: nothing is
// written and nobody is marked.
TEST_F(DgreportTest, LeavingAfterChoosingChangesNothing) {
  {
    auto f = open();
    click(f.get(), "cmdAll");
    f->findChild<ui::PlaceChoice*>()->option(1)->click();
    // All rows are marked and a place is picked, so leaving is the one thing that keeps the report
    // from being written.
    click(f.get(), "cmdQuit");
    EXPECT_FALSE(f->isVisible());
  }
  {
    auto f = open();
    click(f.get(), "cmdAll");
  }  // gone without its way out, as after a crash
  // Looks both under EMAIL and on drive A, so a file written to either place would show.
  EXPECT_FALSE(fs::exists(inst.path(".\\EMAIL\\PERBRT.DBF")));
  EXPECT_FALSE(fs::exists(inst.places().driveA() / "PERBRT.DBF"));
  auto t = perb(table::Access::Exclusive);
  EXPECT_EQ(t.count(), 3u);
  EXPECT_EQ(t.recordCount(), 3u);
}

}  // namespace
}  // namespace lanshan::recognition

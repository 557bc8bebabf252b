/*
 * Drives the picker form in which one person is chosen for modification or deleted, and checks the
 * grid, the message panel, the buttons and the table left behind. Deleting takes two steps:
 * cmdDelete asks, and while the question stands cmdOk and cmdQuit mean confirm and give up instead
 * of choose and leave. Confirmed deletions are packed out of the table by the time the form has
 * closed, so the record number a choice hands back through recnum() must be counted in the packed
 * table. stored() belongs after the closing, because it needs the table exclusively.
 */
#include "recognition/dgselect.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "data/perb.h"
#include "data/table_catalogue.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;

class DgselectTest : public ::testing::Test,
                     protected lanshan::testing::FormDriver,
                     protected lanshan::testing::OfficeSession {
 protected:
  table::Table perb(table::Access a = table::Access::Shared) {
    return C::open(inst.places(), state.folders, C::kPerb, a);
  }
  void add(const char* name, const char* id, const char* company, const char* cls = "1") {
    auto t = perb();
    auto r = t.blank();
    r.setText("NAME", name);
    r.setText("ID", id);
    r.setText("COMPANY", company);
    r.setText("CLASS", cls);
    r.setText("LEVEL", "4");
    t.append(r);
  }
  // Three persons, stored 王五, 张三, 李四; by name (GBK) 李四, 王五, 张三.
  void three() {
    // Record numbers follow this sequence, 1 to 3. 张三 gets class 9, which is in no list, to test
    // how an unknown class is shown.
    add("王五", "110101198001010033", "乙单位");
    add("张三", "110101198001010011", "甲单位", "9");
    add("李四", "110101198001010022", "丙单位");
  }
  std::unique_ptr<Dgselect> open() {
    // Counted through a temporary table object that is gone before the form is built, so the test
    // does not hold the table beside the form.
    const std::uint32_t n = perb().count();
    auto f = std::make_unique<Dgselect>(ctx, data::ClassLevelLists::load(inst.places(), state.folders), n);
    f->show();
    return f;
  }
  QPushButton* button(QWidget* f, const char* name) { return child<QPushButton>(f, name); }
  void click(QWidget* f, const char* name) { QTest::mouseClick(button(f, name), Qt::LeftButton); }
  QTableWidget* grid(QWidget* f) { return child<QTableWidget>(f, "grid"); }
  void selectRow(QWidget* f, int row) {
    auto* g = grid(f);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(row, 0)).center());
  }
  void heading(QWidget* f, int section) {
    auto* h = grid(f)->horizontalHeader();
    // The section position already allows for scrolling. Five pixels in keeps the click off the
    // section's left edge, where Qt may take it for the start of a resize.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(section) + 5, 5));
  }
  QStringList column(QWidget* f, int c) {
    QStringList out;
    for (int r = 0; r < grid(f)->rowCount(); ++r) out << grid(f)->item(r, c)->text();
    return out;
  }
  // Names in record order, so element 0 is record 1 and a test can match recnum() with a person.
  std::vector<std::string> stored() {
    std::vector<std::string> out;
    auto t = perb(table::Access::Exclusive);  // also: the picker let it go
    EXPECT_EQ(t.count(), t.recordCount()) << "packed";
    t.forEach([&](const table::Record& r) { out.push_back(r.text("NAME")); });
    return out;
  }

};

TEST_F(DgselectTest, ListsByNameAndReordersByTheClickedHeading) {
  three();
  auto f = open();
  EXPECT_EQ(f->objectName(), "DGSELECT");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("认定人员数据修改"));
  EXPECT_EQ(state.syshelpcode, "132");
  EXPECT_EQ(column(f.get(), 0), (QStringList{"李四", "王五", "张三"}));
  // add() sets no sex, and the grid shows 女 for such a record.
  EXPECT_EQ(column(f.get(), 2), (QStringList{"女", "女", "女"}));
  EXPECT_EQ(column(f.get(), 4).at(2), QString()) << "class 9 is in no list";
  EXPECT_EQ(panel(f.get()), QStringLiteral("当前选中了<李四>的有关数据\n"
                                           "检索对应照片需点选某条数据并“确定”进入修改界面显示"));
  // The cases run in turn on one form, so the order left by one is the start of the next. The sex
  // heading follows the work unit heading, and its expected names are therefore the work unit
  // order unchanged; moving that case would change what it must expect.
  struct Case {
    int section;
    QStringList names;
  } cases[] = {
      {1, {"张三", "李四", "王五"}},  // by ID
      {3, {"李四", "张三", "王五"}},  // by work unit: 丙 甲 乙
      {2, {"李四", "张三", "王五"}},  // sex: no order, nothing changes
      {0, {"李四", "王五", "张三"}},
  };
  for (const Case& c : cases) {
    heading(f.get(), c.section);
    EXPECT_EQ(column(f.get(), 0), c.names) << c.section;
  }
  selectRow(f.get(), 1);
  EXPECT_EQ(panel(f.get()), QStringLiteral("当前选中了<王五>的有关数据"));
}

TEST_F(DgselectTest, ChoosingAfterDeletingGivesTheNumberAfterThePack) {
  three();
  auto f = open();
  // 李四 (stored first in name order, record 3) and 王五 (record 1) go.
  click(f.get(), "cmdDelete");
  EXPECT_TRUE(f->deletionWaiting());
  EXPECT_EQ(panel(f.get()), QStringLiteral("确实要删除<李四>的有关数据吗 ?"));
  EXPECT_EQ(button(f.get(), "cmdOk")->text(), QStringLiteral("确定删除"));
  EXPECT_EQ(button(f.get(), "cmdQuit")->text(), QStringLiteral("放弃删除"));
  EXPECT_FALSE(button(f.get(), "cmdDelete")->isEnabled());
  EXPECT_FALSE(grid(f.get())->isEnabled());
  EXPECT_EQ(interaction.bells(), 1);
  click(f.get(), "cmdOk");
  EXPECT_FALSE(f->deletionWaiting());
  // Before a choice is made recnum() holds the number of persons left, 3 less 1, and not the
  // record of the selected 王五, who is record 1.
  EXPECT_EQ(f->recnum(), 2u);
  EXPECT_EQ(column(f.get(), 0), (QStringList{"王五", "张三"}));
  EXPECT_EQ(button(f.get(), "cmdOk")->text(), QStringLiteral("确    定"));
  EXPECT_EQ(button(f.get(), "cmdQuit")->text(), QStringLiteral("放    弃"));
  EXPECT_TRUE(panel(f.get()).startsWith(QStringLiteral("当前选中了<王五>的有关数据\n")));
  click(f.get(), "cmdDelete");
  // This click still answers the deletion question for 王五; the next one, with the question gone,
  // chooses 张三.
  click(f.get(), "cmdOk");
  // 张三 is record 2 before the pack and record 1 after it.
  click(f.get(), "cmdOk");
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->recnum(), 1u);
  EXPECT_EQ(stored(), (std::vector<std::string>{"张三"}));
  EXPECT_EQ(state.syshelpcode, "001");
}

TEST_F(DgselectTest, GivingUpADeletionKeepsEveryoneAndTheThirdButtonSaysSo) {
  three();
  auto f = open();
  // Work unit order 丙, 甲, 乙 puts 张三 in row 1; in name order that row would be 王五.
  heading(f.get(), 3);
  selectRow(f.get(), 1);  // 张三
  click(f.get(), "cmdDelete");
  click(f.get(), "cmdQuit");  // 放弃删除
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->deletionWaiting());
  EXPECT_EQ(button(f.get(), "cmdQuit")->text(), QStringLiteral("放    弃"));
  EXPECT_EQ(panel(f.get()), QStringLiteral("当前选中了<张三>的有关数据"));
  EXPECT_TRUE(grid(f.get())->isEnabled());
  // Nobody has gone, so this is still the count of 3 given at the start, although the selected 张三
  // is record 2.
  EXPECT_EQ(f->recnum(), 3u);
  click(f.get(), "cmdQuit");  // 放    弃: leaves
  EXPECT_FALSE(f->isVisible());
  // Zero tells the caller that nobody was chosen.
  EXPECT_EQ(f->recnum(), 0u);
  EXPECT_EQ(stored(), (std::vector<std::string>{"王五", "张三", "李四"}));
}

TEST_F(DgselectTest, LeavingRemovesTheDeletedForGood) {
  three();
  auto f = open();
  selectRow(f.get(), 2);  // 张三
  click(f.get(), "cmdDelete");
  click(f.get(), "cmdOk");
  // Leaving does not take back a confirmed deletion: nobody is chosen, yet the table is packed
  // down to two records.
  click(f.get(), "cmdQuit");
  EXPECT_EQ(f->recnum(), 0u);
  // The exclusive hold taken inside stored() ends when it returns, so the shared open below can
  // succeed.
  EXPECT_EQ(stored(), (std::vector<std::string>{"王五", "李四"}));
  // Every order follows the packed table.
  auto t = perb();
  // An order that had not followed the pack would still list 张三 and give 3.
  for (const data::PerbOrder& o : data::Perb::orders())
    EXPECT_EQ(data::Perb::ordered(t, o).size(), 2u) << o.name;
}

TEST_F(DgselectTest, TheLastPersonDeletedClosesThePicker) {
  add("张三", "110101198001010011", "甲单位");
  auto f = open();
  click(f.get(), "cmdDelete");
  // With one person left the question has its own wording, and confirming it closes the form
  // without a further click, as nothing remains to choose.
  EXPECT_EQ(panel(f.get()), QStringLiteral("这已经是最后一条记录，确实要删除吗 ？"));
  click(f.get(), "cmdOk");
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->recnum(), 0u);
  EXPECT_TRUE(stored().empty());
}

TEST_F(DgselectTest, AnEmptyTableLeavesOnlyTheWayOut) {
  // Built directly with a count of 0, as nobody has been added. The picker still opens and rings
  // the bell once.
  auto f = std::make_unique<Dgselect>(ctx, data::ClassLevelLists::load(inst.places(), state.folders), 0);
  f->show();
  EXPECT_FALSE(grid(f.get())->isEnabled());
  EXPECT_FALSE(button(f.get(), "cmdOk")->isEnabled());
  EXPECT_FALSE(button(f.get(), "cmdDelete")->isEnabled());
  EXPECT_TRUE(button(f.get(), "cmdQuit")->isEnabled());
  EXPECT_EQ(panel(f.get()), QStringLiteral("当前数据库中已没有记录。"));
  EXPECT_EQ(interaction.bells(), 1);
  click(f.get(), "cmdQuit");
  EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace lanshan::recognition

/*
 * Drives the forms that add, choose, modify and delete initial committees through simulated clicks
 * and key presses, then compares widgets, recorded messages and the rows stored in FIRSTGRP.DBF
 * with expected values. The store and the forms work on the same installation, so a committee
 * added through the store shows up in a form created afterwards. Answers to confirmation questions
 * are queued before the click that raises them, because the click is handled to its end inside the
 * mouse call. Stored rows are read back from the table and not from a form, so a save counts once
 * it has reached the data.
 */
#include <QApplication>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "admin/admin_forms_fixture.h"
#include "admin/firstadd.h"
#include "admin/firstchoi.h"
#include "admin/firstmod.h"
#include "admin/initial_committee_bars.h"
#include "admin/initial_committee_store.h"
#include "data/login_state.h"
#include "support/typing.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::admin {
namespace {

using table::Table;

using ::lanshan::testing::AdminFormsTest;
using ::lanshan::testing::child;
using ::lanshan::testing::clickRow;
using ::lanshan::testing::typeText;

// Looks a row up by the code kept in Qt::UserRole, so the result does not depend on the displayed
// text. Returns the first match, or -1 when the code is absent or the list is empty; the tests use
// -1 as proof of absence.
int rowOfCode(QListWidget* list, const QString& code) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->data(Qt::UserRole).toString() == code) return i;
  return -1;
}

// Both members are initialised from inherited objects, which the base class has already
// constructed. Codes come in two forms: the store's add takes the two digits an operator types,
// such as 01, while its remove, the table and the committee records held by the forms use 401.
class CommitteeForms : public AdminFormsTest {
 protected:
  CommitteeForms() : store_(InitialCommitteeStore::pathsFor(inst_.places(), state_.folders)) {
    state_.mycompcode = "101";
  }
  // Opens the table afresh on each call, so the result shows what is stored at that moment, one
  // string per record in the order forEach delivers them. The table object is a temporary that
  // ends with its statement; a reader left open would matter, since a deletion is refused while
  // the table is open elsewhere.
  std::vector<std::string> firstgrpRows() const {
    std::vector<std::string> out;
    Table::open(inst_.path(".\\CODE\\FIRSTGRP.DBF")).forEach([&](const table::Record& r) {
      out.push_back(r.text("CODE") + "|" + r.text("NAME") + "|" + r.text("SUBCODE"));
    });
    return out;
  }

  InitialCommitteeStore store_;
  ui::Context context_{state_, inst_.places(), interaction_};
};

TEST_F(CommitteeForms, FirstaddSavesAndResetsForTheNextCommittee) {
  Firstadd form(context_);
  form.show();
  EXPECT_EQ(form.windowTitle(), "初评会增加");
  EXPECT_EQ(state_.syshelpcode, "841");
  auto* candidates = child<QListWidget>(&form, "LIST1");
  auto* chosen = child<QListWidget>(&form, "LIST2");
  auto* right = child<QPushButton>(&form, "MOVE_RIGHT");
  EXPECT_FALSE(right->isEnabled());
  // 360 is not offered for a new committee, although the modification form does list it among its
  // candidates.
  EXPECT_EQ(rowOfCode(candidates, "360"), -1);

  QTest::keyClicks(child<QLineEdit>(&form, "CODE"), "07x3");  // the field takes two digits only
  EXPECT_EQ(child<QLineEdit>(&form, "CODE")->text(), "07");
  typeText(child<QLineEdit>(&form, "NAME"), QStringLiteral("城区\U0001F600初评会"));
  EXPECT_EQ(child<QLineEdit>(&form, "NAME")->text(), "城区初评会");  // no GBK form: refused
  // The name already holds five characters, ten GBK bytes at two each. Seven of the eight typed
  // characters bring it to 24; the eighth would make 26 and is dropped.
  typeText(child<QLineEdit>(&form, "NAME"), QStringLiteral("一二三四五六七八"));
  EXPECT_EQ(child<QLineEdit>(&form, "NAME")->text(), "城区初评会一二三四五六七");  // 24 bytes
  child<QLineEdit>(&form, "NAME")->setText("城区初评会");
  clickRow(candidates, rowOfCode(candidates, "305"));
  EXPECT_TRUE(right->isEnabled());
  QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_FALSE(right->isEnabled());
  // 301 is moved after 305 yet must appear at index 0: the chosen list is kept in code order, not
  // in order of arrival.
  clickRow(candidates, rowOfCode(candidates, "301"));
  QTest::mouseClick(right, Qt::LeftButton);
  ASSERT_EQ(chosen->count(), 2);
  EXPECT_EQ(chosen->item(0)->data(Qt::UserRole).toString(), "301");

  // Changed while the form is open, to show which value is put back later. Saving sets the form's
  // own 841 again, and EXIT must then leave the 001 planted here.
  state_.syshelpcode = "001";
  QTest::mouseClick(child<QPushButton>(&form, "OK"), Qt::LeftButton);
  EXPECT_TRUE(interaction_.messages().empty());
  // The typed 07 is stored as 407, and the committee takes one row per chosen code with its name
  // repeated in both.
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"407|城区初评会|301", "407|城区初评会|305"}));
  EXPECT_EQ(state_.syshelpcode, "841");
  EXPECT_EQ(chosen->count(), 0);
  EXPECT_TRUE(child<QLineEdit>(&form, "NAME")->text().isEmpty());
  // 301 now belongs to a saved committee, so the emptied form must no longer offer it.
  EXPECT_EQ(rowOfCode(candidates, "301"), -1);

  QTest::mouseClick(child<QPushButton>(&form, "EXIT"), Qt::LeftButton);
  EXPECT_EQ(state_.syshelpcode, "001");
}

// An untouched form breaks two rules at once. Both complaints are gathered into a single box, one
// per line, and no row is written.
TEST_F(CommitteeForms, FirstaddShowsEveryRefusalInOneBox) {
  Firstadd form(context_);
  form.show();
  QTest::mouseClick(child<QPushButton>(&form, "OK"), Qt::LeftButton);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text, "初评会代码空！\n初评会名称空！\n");
  EXPECT_EQ(interaction_.messages()[0].title, "系统提示");
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Stop);
  EXPECT_TRUE(firstgrpRows().empty());
}

TEST_F(CommitteeForms, MovingBackPutsTheRowBeforeTheFirstGreaterCandidate) {
  Firstadd form(context_);
  form.show();
  auto* candidates = child<QListWidget>(&form, "LIST1");
  auto* chosen = child<QListWidget>(&form, "LIST2");
  clickRow(candidates, rowOfCode(candidates, "303"));
  QTest::mouseClick(child<QPushButton>(&form, "MOVE_RIGHT"), Qt::LeftButton);
  clickRow(chosen, 0);
  auto* left = child<QPushButton>(&form, "MOVE_LEFT");
  EXPECT_TRUE(left->isEnabled());
  QTest::mouseClick(left, Qt::LeftButton);
  EXPECT_FALSE(left->isEnabled());
  // The returned row has to land directly before 304 and not at the end, which keeps the
  // candidates in code order.
  EXPECT_EQ(rowOfCode(candidates, "303"), rowOfCode(candidates, "304") - 1);
  EXPECT_EQ(candidates->selectedItems().size(), 0);
}

TEST_F(CommitteeForms, FirstchoiDeletesTheChosenCommittee) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  Firstchoi form(context_, "DELETE");
  form.show();
  EXPECT_EQ(form.windowTitle(), "需要删除的初评会选择");
  EXPECT_EQ(child<QLabel>(&form, "COUNT")->text(), "2");
  auto* ok = child<QPushButton>(&form, "OK");
  EXPECT_FALSE(ok->isEnabled());
  clickRow(child<QListWidget>(&form, "LIST1"), 0);
  EXPECT_TRUE(ok->isEnabled());
  // Queued ahead of the click, because the question is asked and answered before mouseClick
  // returns.
  interaction_.answerNext(ui::Answer::Ok);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(interaction_.texts(), (QStringList{"请确认是否要删除该初评会？", "删除成功！"}));
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"402|乙初评会|302"}));
  // The form lists again after deleting. The old selection is gone with its row, so OK must be
  // disabled until another row is picked.
  EXPECT_EQ(child<QLabel>(&form, "COUNT")->text(), "1");
  EXPECT_FALSE(ok->isEnabled());
}

TEST_F(CommitteeForms, FirstchoiDeletionWhileTheTableIsOpenElsewhereIsRefused) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  Firstchoi form(context_, "DELETE");
  form.show();
  // Held until the end of the test, so the table is still open when the form tries to delete from
  // it.
  const Table elsewhere = Table::open(inst_.path(".\\CODE\\FIRSTGRP.DBF"));
  clickRow(child<QListWidget>(&form, "LIST1"), 0);
  interaction_.answerNext(ui::Answer::Ok);
  QTest::mouseClick(child<QPushButton>(&form, "OK"), Qt::LeftButton);
  ASSERT_EQ(interaction_.messages().size(), 2u);
  // The first message is the question, the second the refusal. Its wording is left open; the check
  // just rules out the success text.
  EXPECT_NE(interaction_.messages()[1].text, "删除成功！");
  EXPECT_EQ(interaction_.messages()[1].title, "系统提示");
  EXPECT_EQ(firstgrpRows().size(), 1u);
}

// A cancelled question ends the operation: no second message follows it and the stored row stays.
TEST_F(CommitteeForms, FirstchoiCancelledDeletionKeepsTheCommittee) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  Firstchoi form(context_, "DELETE");
  form.show();
  clickRow(child<QListWidget>(&form, "LIST1"), 0);
  interaction_.answerNext(ui::Answer::Cancel);
  QTest::mouseClick(child<QPushButton>(&form, "OK"), Qt::LeftButton);
  EXPECT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(firstgrpRows().size(), 1u);
}

// In SHOW mode a selected row leaves OK disabled, whereas the same click enables it in DELETE
// mode.
TEST_F(CommitteeForms, FirstchoiShowOnlyLists) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  Firstchoi form(context_, "SHOW");
  form.show();
  EXPECT_EQ(form.windowTitle(), "浏览初评会选择");
  clickRow(child<QListWidget>(&form, "LIST1"), 0);
  EXPECT_FALSE(child<QPushButton>(&form, "OK")->isEnabled());
}

TEST_F(CommitteeForms, FirstmodFromFirstchoiSavesAndTheListFollows) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  Firstchoi choice(context_, "MODIFY");
  choice.show();
  clickRow(child<QListWidget>(&choice, "LIST1"), 0);
  QTest::mouseClick(child<QPushButton>(&choice, "OK"), Qt::LeftButton);
  Firstmod* form = choice.modification();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "初评会修改");
  EXPECT_EQ(child<QLineEdit>(form, "CODE")->text(), "01");
  EXPECT_EQ(child<QLineEdit>(form, "NAME")->text(), "甲初评会");
  auto* chosen = child<QListWidget>(form, "LIST2");
  ASSERT_EQ(chosen->count(), 2);
  auto* candidates = child<QListWidget>(form, "LIST1");
  EXPECT_NE(rowOfCode(candidates, "360"), -1);
  EXPECT_EQ(rowOfCode(candidates, "301"), -1);

  // Row 1 is 305. Moving it back must remove its row from the table on saving, while the new name
  // goes into the remaining 301 row.
  clickRow(chosen, 1);
  QTest::mouseClick(child<QPushButton>(form, "MOVE_LEFT"), Qt::LeftButton);
  auto* name = child<QLineEdit>(form, "NAME");
  name->clear();
  typeText(name, "甲区初评会");
  QTest::mouseClick(child<QPushButton>(form, "OK"), Qt::LeftButton);
  EXPECT_EQ(interaction_.texts(), QStringList{"修改完成！"});
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"401|甲区初评会|301"}));
  // Lets pending events run first, so that the choice window can notice the end of the
  // modification, drop its pointer and show the new name.
  QApplication::processEvents();
  EXPECT_EQ(choice.modification(), nullptr);
  EXPECT_EQ(choice.committees(), (std::vector<InitialCommittee>{{"401", "甲区初评会"}}));
}

TEST_F(CommitteeForms, OneModificationWindowPerCommitteeAtATime) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  auto openFrom = [&](Firstchoi& choice) {
    clickRow(child<QListWidget>(&choice, "LIST1"), 0);
    QTest::mouseClick(child<QPushButton>(&choice, "OK"), Qt::LeftButton);
  };
  // Counts visible windows, since topLevelWidgets() also returns hidden ones and those still
  // waiting for deletion.
  auto windows = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "FIRSTMOD" && w->isVisible()) ++n;
    return n;
  };
  // A QPointer turns null when the window is destroyed, so it can tell after the inner block
  // whether the window outlived the choice that opened it.
  QPointer<Firstmod> first;
  {
    Firstchoi choice(context_, "MODIFY");
    choice.show();
    openFrom(choice);
    first = choice.modification();
    ASSERT_NE(first, nullptr);
    openFrom(choice);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(interaction_.texts(),
              QStringList{"该初评会正在另一个修改窗口中修改，请在那里完成修改！"});
  }
  // A choice opened later does not open a second one either; it takes the
  // open one in, so that the modal list does not keep the operator from it.
  ASSERT_FALSE(first.isNull());
  Firstchoi again(context_, "MODIFY");
  again.show();
  openFrom(again);
  EXPECT_EQ(windows(), 1);
  // The first opening was silent; the repeated attempt in the block and this one each added a
  // refusal, which makes two.
  EXPECT_EQ(interaction_.texts().size(), 2);
  EXPECT_EQ(first->parentWidget(), &again);
  EXPECT_EQ(again.modification(), first.data());
  QTest::mouseClick(child<QPushButton>(first.data(), "EXIT"), Qt::LeftButton);
  // A window closed through deleteLater() stays alive until its DeferredDelete event is delivered,
  // and no event loop is running here to do that. Flushing it makes sure the old window is gone
  // before the committee is opened again.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  openFrom(again);
  EXPECT_EQ(windows(), 1) << "once it is closed, the committee can be opened again";
  ASSERT_NE(again.modification(), nullptr);
  again.modification()->close();
}

// The unsaved name must survive both the EXIT of the choice window and its destruction at the end
// of the block, and saving must still work with that window gone.
TEST_F(CommitteeForms, ClosingFirstchoiLeavesAnOpenFirstmodWithItsEdits) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  QPointer<Firstmod> form;
  {
    Firstchoi choice(context_, "MODIFY");
    choice.show();
    clickRow(child<QListWidget>(&choice, "LIST1"), 0);
    QTest::mouseClick(child<QPushButton>(&choice, "OK"), Qt::LeftButton);
    form = choice.modification();
    ASSERT_NE(form, nullptr);
    auto* name = child<QLineEdit>(form.data(), "NAME");
    name->clear();
    typeText(name, "甲区初评会");
    QTest::mouseClick(child<QPushButton>(&choice, "EXIT"), Qt::LeftButton);
  }
  QApplication::processEvents();
  ASSERT_FALSE(form.isNull()) << "the modification went with the list it was opened from";
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(child<QLineEdit>(form.data(), "NAME")->text(), "甲区初评会");
  QTest::mouseClick(child<QPushButton>(form.data(), "OK"), Qt::LeftButton);
  EXPECT_EQ(interaction_.texts(), QStringList{"修改完成！"});
  // The name is stored in both rows of the committee, so renaming it has to rewrite both.
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"401|甲区初评会|301", "401|甲区初评会|305"}));
}

TEST_F(CommitteeForms, FirstchoiDeletingACommitteeAlreadyGoneSaysSoAndListsAgain) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  Firstchoi form(context_, "DELETE");
  form.show();
  // Removed after the form has read its list, so row 0 still shows a committee that the table no
  // longer holds.
  ASSERT_TRUE(store_.remove({"401", "甲初评会"}).done());  // by another operator
  clickRow(child<QListWidget>(&form, "LIST1"), 0);
  interaction_.answerNext(ui::Answer::Ok);
  QTest::mouseClick(child<QPushButton>(&form, "OK"), Qt::LeftButton);
  EXPECT_EQ(interaction_.texts(),
            (QStringList{"请确认是否要删除该初评会？",
                         "该初评会已不存在（可能已被其他操作员修改或删除），不必删除！"}));
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"402|乙初评会|302"}));
  EXPECT_EQ(child<QLabel>(&form, "COUNT")->text(), "1");
}

TEST_F(CommitteeForms, MoverListsWorkByKeyboardAndShowTenRows) {
  Firstadd form(context_);
  form.show();
  QApplication::processEvents();
  auto* candidates = child<QListWidget>(&form, "LIST1");
  auto* chosen = child<QListWidget>(&form, "LIST2");
  auto* right = child<QPushButton>(&form, "MOVE_RIGHT");
  auto* left = child<QPushButton>(&form, "MOVE_LEFT");
  for (QListWidget* list : {candidates, chosen}) {
    // Measured on the candidates for both lists: the chosen list is still empty, and
    // sizeHintForRow() gives -1 for a row that does not exist.
    const int row = candidates->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_GE(list->viewport()->height(), 10 * row) << list->objectName().toStdString();
  }
  ASSERT_GE(candidates->count(), 3);
  candidates->setFocus();
  QTest::keyClick(candidates, Qt::Key_Down);
  QTest::keyClick(candidates, Qt::Key_Down);
  // Read from the current item, so the later comparison does not rely on which row the two key
  // presses reach.
  const QString second = candidates->currentItem()->data(Qt::UserRole).toString();
  EXPECT_TRUE(right->isEnabled()) << "a row chosen by the arrow keys can be moved";
  QTest::keyClick(right, Qt::Key_Space);
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosen->item(0)->data(Qt::UserRole).toString(), second);
  EXPECT_FALSE(right->isEnabled());
  candidates->setFocus();
  QTest::keyClick(candidates, Qt::Key_Down);
  EXPECT_TRUE(right->isEnabled());
  QTest::keyClick(right, Qt::Key_Space);
  ASSERT_EQ(chosen->count(), 2);

  chosen->setFocus();
  QTest::keyClick(chosen, Qt::Key_Down);
  ASSERT_NE(chosen->currentItem(), nullptr);
  const QString back = chosen->currentItem()->data(Qt::UserRole).toString();
  EXPECT_TRUE(left->isEnabled());
  QTest::keyClick(left, Qt::Key_Space);
  EXPECT_EQ(chosen->count(), 1);
  EXPECT_NE(rowOfCode(candidates, back), -1);
  EXPECT_FALSE(left->isEnabled());
}

TEST_F(CommitteeForms, FirstmodThatCannotReadItsRowsSavesNothing) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  // Removed before the form is built, so that its loading fails. The form must then report it once
  // and keep OK disabled, because saving from half-read lists could overwrite the stored rows.
  std::filesystem::remove(inst_.path(".\\CODE\\SPECGRP.DBF"));
  Firstmod form(context_, {"401", "甲初评会"});
  form.show();
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].title, "系统提示");
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Stop);
  EXPECT_FALSE(child<QPushButton>(&form, "OK")->isEnabled());
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"401|甲初评会|301", "401|甲初评会|305"}));
}

TEST_F(CommitteeForms, BarsAskFirstThenCheckForCommittees) {
  InitialCommitteeBars bars(context_, nullptr);
  int opened = 0;
  // Replaces the modal run with a counter. A real modal dialog would wait for an operator and
  // block the test.
  context_.forms().runModal = [&](QDialog&) {
    ++opened;
    return static_cast<int>(QDialog::Rejected);
  };

  interaction_.answerNext(ui::Answer::Cancel);
  bars.modify();
  EXPECT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text,
            "系统在进行初评会修改时，请确认没有其他用户正在使用本系统！\n是否继续？");
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Question);

  interaction_.clear();
  bars.remove();  // answered OK by default
  EXPECT_EQ(interaction_.texts(),
            (QStringList{"系统在进行初评会删除时，请确认没有其他用户正在使用本系统！\n是否继续？",
                         "系统还没有设置初评会，无法进行删除！"}));
  interaction_.clear();
  // Browsing changes nothing, so it skips the question and goes straight to the check for
  // committees; modify and remove ask first and check afterwards.
  bars.browse();
  EXPECT_EQ(interaction_.texts(), QStringList{"系统还没有设置初评会，无法进行浏览！"});
  interaction_.clear();
  bars.modify();  // answered OK by default
  ASSERT_EQ(interaction_.messages().size(), 2u);
  EXPECT_EQ(interaction_.messages()[1].text, "系统还没有设置初评会，无法进行修改！");
  EXPECT_EQ(interaction_.messages()[1].title, "系统提示");
  EXPECT_EQ(interaction_.messages()[1].icon, ui::Icon::Stop);
  EXPECT_EQ(opened, 0);

  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  interaction_.clear();
  bars.browse();
  bars.modify();
  EXPECT_EQ(opened, 2);
  // Both calls reach a dialog now that a committee exists, and the single message is the question
  // asked by modify.
  EXPECT_EQ(interaction_.messages().size(), 1u);
}

TEST_F(CommitteeForms, PopupIsForTheAdministratorOfALevelOneUnit) {
  data::LoginState s;
  s.usercode = "000";
  // The outcome follows the second group of three digits: absent or 000 opens the popup, anything
  // else does not. Thus 101000001 passes despite its last group, while 101002000 fails.
  for (auto [code, open] : {std::pair{"101", true}, {"101000", true}, {"101001", false},
                            {"101000001", true}, {"101002000", false}}) {
    s.mycompcode = code;
    EXPECT_EQ(InitialCommitteeBars::available(s), open) << code;
  }
  // The unit code 101 passed above, so the refusal here comes from the user code alone.
  s.usercode = "001";
  s.mycompcode = "101";
  EXPECT_FALSE(InitialCommitteeBars::available(s));
}

TEST_F(CommitteeForms, AddBarOpensFirstaddAndPassesHelpOn) {
  InitialCommitteeBars bars(context_, nullptr);
  int helps = 0;
  bars.setHelpOpener([&] { ++helps; });
  QPointer<Firstadd> form = bars.add();
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isVisible());
  QTest::mouseClick(child<QPushButton>(form.data(), "HELP"), Qt::LeftButton);
  EXPECT_EQ(helps, 1);
  // close() returns false when the widget refuses the close event. The form therefore stays open,
  // and the EXIT button below is still there to be clicked.
  EXPECT_FALSE(form->close()) << "no close box";
  QTest::mouseClick(child<QPushButton>(form.data(), "EXIT"), Qt::LeftButton);
  QApplication::processEvents();
  // processEvents() does not deliver DeferredDelete events without a running event loop, so they
  // are sent explicitly; otherwise the QPointer could still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form);
}

}  // namespace
}  // namespace lanshan::admin

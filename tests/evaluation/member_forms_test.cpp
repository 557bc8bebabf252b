// The member forms as a clerk uses them: the dialog's choice of committee
// and panel, the entry with its pickers, detail fields, "清除" and save,
// two entries at once, the list with its modification and deletion, and
// the committee picker no bar opens.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "evaluation/cmt_combo.h"
#include "evaluation/cmtchoice.h"
#include "evaluation/cmtfit_combo1.h"
#include "evaluation/cmtinput2.h"
#include "evaluation/cmtmodify2.h"
#include "evaluation/member_fixture.h"
#include "support/typing.h"
#include "ui/code_list_editor.h"
#include "ui/text_editor.h"

namespace lanshan::evaluation {
namespace {

// Works the member dialogs, the entry, the modification and the deletion list with real key
// presses and clicks, and then reads the register file to see what was stored. Forms are built on
// the fixture's context and put on screen by shown(), since their rules depend on focus entering
// and leaving fields. A dialog that opens another form hands it to the onOpen hook, from which a
// test picks it up. Dates are fixed through setToday.
class MemberFormsTest : public testing::MemberTest {
 protected:
  // Events are processed so that the activation and first focus have arrived before a test sends
  // keys.
  template <class Form>
  static void shown(Form& f) {
    f.show();
    f.activateWindow();
    QApplication::processEvents();
  }
  static QLineEdit* box(QWidget* f, const char* name) { return child<QLineEdit>(f, name); }
  // Leaves the field that has the focus with Tab, as the clerk would.
  static void tab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }
  // The day is set before the form is shown, so JOBDATE and the stored DEALDATE do not depend on
  // the clock.
  std::unique_ptr<Cmtinput2> entry(const char* committee = "123", const char* level = "01") {
    auto f = std::make_unique<Cmtinput2>(ctx, committee, level);
    f->setToday(day);
    shown(*f);
    return f;
  }
  // Captures the modeless forms the dialogs open.
  void captureForms() {
    ctx.forms().onOpen = [this](QWidget* w) { opened.push_back(w); };
  }
  // QPointer turns null when its widget is destroyed, so a form that is gone is not reached
  // through an old address.
  std::vector<QPointer<QWidget>> opened;
};

TEST_F(MemberFormsTest, TheDialogOffersThePanelsOfTheChosenCommittee) {
  CmtCombo f(ctx, MemberMode::Input);
  shown(f);
  EXPECT_EQ(f.windowTitle(), QString());
  const struct {
    const char* committee;
    QStringList panels;
  } cases[] = {{"统计系列中级评审委员会", {"中级"}},
               {"经济系列高级评审委员会", {"高级"}},
               {"中小学教师评审委员会", {"高级", "中级"}}};
  // The same dialog goes through all the cases, so panels left over from the previous committee
  // would show up in the comparison.
  for (const auto& c : cases) {
    choose(&f, "SPECGRP", QString::fromUtf8(c.committee));
    enter(child<QComboBox>(&f, "LEVEL"));
    EXPECT_EQ(panel(&f), QStringLiteral("请在列表中选择级别！"));
    QStringList rows;
    for (int i = 0; i < f.levelList().count(); ++i) rows << f.levelList().itemText(i);
    EXPECT_EQ(rows, c.panels) << c.committee;
  }
}

TEST_F(MemberFormsTest, ConfirmWaitsForBothChoicesAndEveryNewCommitteeNeedsItsPanel) {
  CmtCombo f(ctx, MemberMode::Modify);
  shown(f);
  EXPECT_FALSE(f.confirmButton()->isEnabled());
  // Entering the panel list without a committee sends the focus back to SPECGRP. The message area
  // then holds the complaint on its first line and the hint of the field now entered on its last.
  enter(child<QComboBox>(&f, "LEVEL"));
  EXPECT_EQ(panel(&f).section('\n', 0, 0), QStringLiteral("评委会没有选择，请先选择！"));
  EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(&f, "SPECGRP"));
  EXPECT_EQ(panel(&f).section('\n', -1), QStringLiteral("请在列表中选择评审委员会名称！"));
  choose(&f, "SPECGRP", QStringLiteral("中小学教师评审委员会"));
  EXPECT_FALSE(f.confirmButton()->isEnabled());
  choose(&f, "LEVEL", QStringLiteral("中级"));
  EXPECT_TRUE(f.confirmButton()->isEnabled());
  EXPECT_EQ(f.committeeCode(), "123");
  EXPECT_EQ(f.levelCode(), "02");
  // Panels belong to a committee, so a new choice drops the panel code 02 and disables the button
  // until a panel is chosen again.
  choose(&f, "SPECGRP", QStringLiteral("工程技术评审委员会"));
  EXPECT_FALSE(f.confirmButton()->isEnabled());
  EXPECT_EQ(f.levelCode(), "");
  EXPECT_EQ(f.levelList().currentText(), QString());
}

TEST_F(MemberFormsTest, ConfirmOpensTheEntryBesideTheDialogOnItsChoice) {
  captureForms();
  // modeOf turns a menu word into a mode. The dereference relies on INPUT2 being a known word,
  // while an unknown one such as QUERY gives nullopt.
  CmtCombo f(ctx, *CmtCombo::modeOf("INPUT2"));
  shown(f);
  choose(&f, "SPECGRP", QStringLiteral("中小学教师评审委员会"));
  choose(&f, "LEVEL", QStringLiteral("高级"));
  click(&f, "cmdOk");
  ASSERT_EQ(opened.size(), 1u);
  auto* form = qobject_cast<Cmtinput2*>(opened[0].data());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("评审委员基本情况登记表  ——  中小学教师评审委员会"));
  EXPECT_EQ(box(form, "CODE")->text(), "123001");
  // The dialog stays with its choice; leaving it waits for the entry.
  EXPECT_TRUE(f.isVisible());
  click(&f, "cmdQuit");
  EXPECT_EQ(interaction.texts(), QStringList{QString::fromUtf8(CmtCombo::kFormsOpen)});
  EXPECT_TRUE(f.isVisible());
  click(form, "cmdQuit");
  // Lets what is pending from the entry's closing be delivered before the dialog is asked to quit
  // again.
  QApplication::processEvents();
  click(&f, "cmdQuit");
  EXPECT_FALSE(f.isVisible());
  // The menu bar was switched on exactly once. The refused first attempt to quit did not touch it.
  EXPECT_EQ(menu, std::vector<bool>{true});
  EXPECT_TRUE(members().empty());
}

TEST_F(MemberFormsTest, NoCommitteeLeavesOnlyQuit) {
  {
    // The block ends the exclusive handle before the dialog reads the committees.
    auto t = data::TableCatalogue::open(inst.places(), state.folders,
                                        data::TableCatalogue::kCmtspecgrp, table::Access::Exclusive);
    t.zap();
  }
  CmtCombo f(ctx, MemberMode::Delete);
  shown(f);
  EXPECT_EQ(f.committeeList().count(), 0);
  EXPECT_FALSE(f.confirmButton()->isEnabled());
  EXPECT_EQ(CmtCombo::modeOf("QUERY"), std::nullopt);
}

TEST_F(MemberFormsTest, TheEntryOpensWithTheNextCodeTodayAndTheCommitteesLists) {
  // The existing member sits on panel 02 and the entry is for panel 01. Serials run through the
  // whole committee, so the next code is still 123005.
  member("123004", "02");
  auto f = entry();
  EXPECT_EQ(f->objectName(), "CMTINPUT2");
  EXPECT_EQ(box(f.get(), "CODE")->text(), "123005");
  EXPECT_EQ(box(f.get(), "JOBDATE")->text(), "2026.12.27");
  EXPECT_TRUE(child<QRadioButton>(f.get(), "LEADER3")->isChecked());
  auto* proff = child<QComboBox>(f.get(), "PROFF");
  EXPECT_EQ(proff->count(), 5);
  // Nothing is chosen in advance, so a title left alone cannot be stored by accident.
  EXPECT_EQ(proff->currentIndex(), -1);
  auto* second = child<QComboBox>(f.get(), "DSPECA");
  EXPECT_EQ(second->itemText(0), QStringLiteral("（空）"));
  EXPECT_EQ(second->itemText(second->count() - 1), QStringLiteral("其他(录入)"));
  // The detail boxes open only with a specialty that needs one typed in.
  for (const char* d : {"DSPEC1", "DSPEC2", "DSPEC3"}) EXPECT_FALSE(box(f.get(), d)->isEnabled()) << d;
}

TEST_F(MemberFormsTest, AnEntryPast999IsRefusedBeforeAnythingIsTyped) {
  // 999 is the last serial three digits can hold, so committee 245 has no code left to give.
  member("245999", "02");
  Cmtinput2 f(ctx, "245", "02");
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(interaction.texts(), QStringList{QString::fromUtf8(MemberStore::kFull)});
}

TEST_F(MemberFormsTest, OtherInputAndTheEmptyRowAreStoredAsTheirCodes) {
  auto f = entry();
  // This row enables DSPEC1 and moves the focus there, so the detail can be typed at once.
  choose(f.get(), "DSPEC", QStringLiteral("其他(录入)"));
  EXPECT_EQ(QApplication::focusWidget(), box(f.get(), "DSPEC1"));
  lanshan::testing::typeText(box(f.get(), "DSPEC1"), QStringLiteral("教育管理"));
  tab();
  EXPECT_EQ(QApplication::focusWidget(), box(f.get(), "WORKAGE"));
  choose(f.get(), "DSPECA", QStringLiteral("其他(录入)"));
  // Text typed here must not survive the change to the empty row below, or a blank specialty would
  // be stored with a detail.
  lanshan::testing::typeText(box(f.get(), "DSPEC2"), QStringLiteral("留下的字"));
  tab();
  choose(f.get(), "DSPECA", QStringLiteral("（空）"));
  EXPECT_FALSE(box(f.get(), "DSPEC2")->isEnabled());
  EXPECT_EQ(box(f.get(), "DSPEC2")->text(), QString());
  choose(f.get(), "DSPECB", QStringLiteral("数学"));
  click(f.get(), "cmdSave");
  const auto r = members().at(0);
  // The list shows words and the record keeps codes: 432 for the typed-in specialty, and a blank
  // for （空） in DSPECA.
  EXPECT_EQ(r.text("DSPEC"), "432");
  EXPECT_EQ(r.text("DSPEC1"), "教育管理");
  EXPECT_EQ(r.text("DSPECA"), "");
  EXPECT_EQ(r.text("DSPEC2"), "");
  EXPECT_EQ(r.text("DSPECB"), "702");
  EXPECT_EQ(r.text("DSPEC3"), "");
  // The box was passed without typing, and the field is stored as 0.
  EXPECT_EQ(r.text("WORKAGE"), "0");
}

TEST_F(MemberFormsTest, UnderTheStageRuleTheSuffixIsCutAndNeverDoubled) {
  auto f = entry("123", "02");
  // With this title the subject is shown with the stage 初中, whatever stage was typed after it.
  choose(f.get(), "PROFF", QStringLiteral("中学一级教师"));  // 249
  choose(f.get(), "DSPEC", QStringLiteral("语文"));
  choose(f.get(), "DSPECA", QStringLiteral("其他学科（需填写）"));  // 716
  EXPECT_EQ(QApplication::focusWidget(), box(f.get(), "DSPEC2"));
  lanshan::testing::typeText(box(f.get(), "DSPEC2"), QStringLiteral("数学(高中)"));
  tab();
  // The typed suffix (高中) is cut first and the stage's own is added, so 数学(高中) becomes 数学(初中).
  EXPECT_EQ(box(f.get(), "DSPEC2")->text(), QStringLiteral("数学(初中)"));
  // Leaving it a second time keeps the subject as it is.
  enter(box(f.get(), "DSPEC2"));
  tab();
  // The suffix is cut again before it is added, otherwise this would read 数学(初中)(初中).
  EXPECT_EQ(box(f.get(), "DSPEC2")->text(), QStringLiteral("数学(初中)"));
  click(f.get(), "cmdSave");
  const auto r = members().at(0);
  EXPECT_EQ(r.text("DSPECA"), "716");
  // The suffix is for display only, and the record keeps the bare subject.
  EXPECT_EQ(r.text("DSPEC2"), "数学");
  EXPECT_EQ(r.text("PROFF"), "249");
}

TEST_F(MemberFormsTest, ClearEmptiesWhatIsTypedForThePersonAndKeepsTheRest) {
  auto f = entry();
  type(f.get(), "NAME", QStringLiteral("王一"));
  type(f.get(), "ID", "390112196805141235");
  type(f.get(), "COLLEGE", QStringLiteral("师范大学"));
  type(f.get(), "GW", QStringLiteral("专技七级"));
  type(f.get(), "WORKAGE", "12");
  // The post is set to something other than the default 3, so the check below can tell kept from
  // reset.
  QTest::mouseClick(child<QRadioButton>(f.get(), "LEADER1"), Qt::LeftButton);
  choose(f.get(), "DSPEC", QStringLiteral("其他(录入)"));
  lanshan::testing::typeText(box(f.get(), "DSPEC1"), QStringLiteral("课程"));
  tab();
  choose(f.get(), "PROFF", QStringLiteral("中学高级教师"));
  child<QPlainTextEdit>(f.get(), "SCORE")->setPlainText(QStringLiteral("论文三篇"));
  click(f.get(), "cmdClear");
  // JOBDATE is emptied as well, although the form had filled it in itself.
  for (const char* b : {"NAME", "ID", "JOBDATE", "WORKAGE", "DSPEC1"})
    EXPECT_EQ(box(f.get(), b)->text(), QString()) << b;
  EXPECT_FALSE(box(f.get(), "DSPEC1")->isEnabled());
  EXPECT_EQ(child<QComboBox>(f.get(), "DSPEC")->currentIndex(), -1);
  EXPECT_EQ(child<QComboBox>(f.get(), "PROFF")->currentIndex(), -1);
  EXPECT_EQ(child<QPlainTextEdit>(f.get(), "SCORE")->toPlainText(), QString());
  // College, post grade, code and leader choice stay, ready for the next person of the same kind.
  EXPECT_EQ(box(f.get(), "COLLEGE")->text(), QStringLiteral("师范大学"));
  EXPECT_EQ(box(f.get(), "GW")->text(), QStringLiteral("专技七级"));
  EXPECT_EQ(box(f.get(), "CODE")->text(), "123001");
  EXPECT_TRUE(child<QRadioButton>(f.get(), "LEADER1")->isChecked());
  // The save goes through with an empty name, and the record shows both the cleared and the kept
  // fields.
  click(f.get(), "cmdSave");
  const auto r = members().at(0);
  EXPECT_EQ(r.text("NAME"), "");
  EXPECT_EQ(r.text("JOBDATE"), "");
  EXPECT_EQ(r.text("DSPEC"), "");
  EXPECT_EQ(r.text("DSPEC1"), "");
  EXPECT_EQ(r.text("COLLEGE"), "师范大学");
  EXPECT_EQ(r.text("LEADER"), "1");
}

TEST_F(MemberFormsTest, TheEntrySavesWhatIsTypedWithWhatTheIdGives) {
  auto f = entry("133", "01");
  type(f.get(), "NAME", QStringLiteral("林清远"));
  // Digits 7 to 14, 19680514, give the birth date 1968.05.14, and the 17th digit, 3, is odd and
  // means male. Neither is typed in.
  type(f.get(), "ID", "39011219680514123X");
  type(f.get(), "CTEL", "8860123");
  type(f.get(), "WORKAGE", "23");
  choose(f.get(), "POLITIC", QStringLiteral("中共党员"));
  choose(f.get(), "EDUC", QStringLiteral("大学本科"));
  choose(f.get(), "PROFF", QStringLiteral("高级经济师"));
  child<QPlainTextEdit>(f.get(), "ACADEMIC")->setPlainText(QStringLiteral("一九九八年入会\n理事"));
  click(f.get(), "cmdSave");
  EXPECT_FALSE(f->isVisible()) << "one save, and the form closes";
  const auto t = table::Table::open(expert1());
  ASSERT_EQ(t.count(), 1u);
  // Record numbers start at 1, so this is the only record.
  const auto r = t.read(1);
  EXPECT_EQ(r.text("CODE"), "133001");
  EXPECT_EQ(r.text("LEVEL"), "01");
  EXPECT_EQ(r.text("NAME"), "林清远");
  EXPECT_EQ(r.text("SEX"), "T");
  EXPECT_EQ(r.text("BIRTHDATE"), "1968.05.14");
  EXPECT_EQ(r.text("POLITIC"), "01");
  EXPECT_EQ(r.text("EDUC"), "06");
  EXPECT_EQ(r.text("PROFF"), "130");
  EXPECT_EQ(r.text("CTEL"), "8860123");
  EXPECT_EQ(r.number("WORKAGE"), 23);
  EXPECT_EQ(r.text("ACADEMIC"), "一九九八年入会\n理事");
  // Operator and day are added by the save: the usercode of the login state and the date given to
  // setToday.
  EXPECT_EQ(r.text("USERID"), "101");
  EXPECT_EQ(r.text("DEALDATE"), "20261227");
}

TEST_F(MemberFormsTest, ACharacterGbkCannotHoldIsRefusedAndSaid) {
  auto f = entry();
  // GBK has no code for this character. It alone is refused, and the characters around it stay.
  type(f.get(), "NAME", QStringLiteral("王\U0001F600一"));
  EXPECT_EQ(box(f.get(), "NAME")->text(), QStringLiteral("王一"));
  auto* score = child<QPlainTextEdit>(f.get(), "SCORE");
  enter(score);
  lanshan::testing::typeText(score, QStringLiteral("论\U0001F600文"));
  EXPECT_EQ(score->toPlainText(), QStringLiteral("论文"));
  EXPECT_EQ(panel(f.get()), ui::TextEditor::unencodableComplaint());
  // One bell for NAME and one for SCORE at the least, so the single-line and the multi-line box
  // both complain.
  EXPECT_GE(interaction.bells(), 2);
  click(f.get(), "cmdSave");
  const auto t = table::Table::open(expert1());
  EXPECT_EQ(t.read(1).text("SCORE"), "论文");
}

TEST_F(MemberFormsTest, TwoEntriesOpenAtOnceSaveUnderDistinctCodes) {
  auto first = entry("123", "01");
  auto second = entry("123", "02");
  EXPECT_EQ(box(first.get(), "CODE")->text(), "123001");
  // Opening an entry does not reserve its code, so both forms show 123001. The code is settled
  // when saving.
  EXPECT_EQ(box(second.get(), "CODE")->text(), "123001");
  type(first.get(), "NAME", QStringLiteral("先存"));
  type(second.get(), "NAME", QStringLiteral("后存"));
  click(first.get(), "cmdSave");
  EXPECT_TRUE(interaction.texts().isEmpty());
  click(second.get(), "cmdSave");
  ASSERT_EQ(interaction.messages().size(), 1u);
  // The second save finds 123001 taken, stores under 123002 and tells the operator the new number.
  EXPECT_NE(interaction.messages()[0].text.indexOf("123002"), -1);
  EXPECT_EQ(codes(), (std::vector<std::string>{"123001", "123002"}));
  EXPECT_EQ(members()[1].text("NAME"), "后存");
  EXPECT_EQ(members()[1].text("LEVEL"), "02");
}

TEST_F(MemberFormsTest, TheListShowsThePanelAndDeletesAfterTheQuestion) {
  member("123001", "01", {{"NAME", "甲"}});
  member("123002", "02", {{"NAME", "乙"}});
  member("123003", "01", {{"NAME", "丙"}});
  // The flag true makes this the deleting list. Panel 01 leaves 乙 out, so two of the three members
  // are shown.
  Cmtchoice list(ctx, true, "123", "01");
  shown(list);
  EXPECT_EQ(list.windowTitle(), QStringLiteral("评委委员选择"));
  ASSERT_EQ(list.list()->count(), 2);
  EXPECT_EQ(list.list()->item(0)->text(), QStringLiteral("123001    甲"));
  EXPECT_EQ(list.actionButton()->text(), QStringLiteral("删 除"));
  EXPECT_FALSE(list.actionButton()->isEnabled());
  list.list()->item(1)->setSelected(true);
  EXPECT_EQ(list.chosenCode(), "123003");
  // Only the first click is answered with Cancel. The second asks again, has no scripted answer
  // waiting, and deletes.
  interaction.answerNext(ui::Answer::Cancel);
  click(&list, "cmdAct");
  EXPECT_EQ(members().size(), 3u);
  click(&list, "cmdAct");
  // Two questions but a single completion message, because the cancelled attempt reports nothing.
  EXPECT_EQ(interaction.texts(),
            (QStringList{QString::fromUtf8(Cmtchoice::kQuestion), QString::fromUtf8(Cmtchoice::kQuestion),
                         QStringLiteral("删除完成")}));
  EXPECT_EQ(codes(), (std::vector<std::string>{"123001", "123002"}));
  ASSERT_EQ(list.list()->count(), 1);
  // The refilled list has no selection, so the button waits for a new choice and cannot delete the
  // next member by a second click.
  EXPECT_FALSE(list.actionButton()->isEnabled());
  list.list()->item(0)->setSelected(true);
  click(&list, "cmdAct");
  EXPECT_EQ(list.list()->count(), 0);
  // 乙 belongs to panel 02 and outlives the emptying of panel 01.
  EXPECT_EQ(codes(), (std::vector<std::string>{"123002"}));
}

TEST_F(MemberFormsTest, ADeletionThatCannotHaveTheTableNeverSaysDone) {
  member("123001", "01", {{"NAME", "甲"}});
  Cmtchoice list(ctx, true, "123", "01");
  shown(list);
  list.list()->item(0)->setSelected(true);
  // A second handle on the register is enough to refuse the deletion, and it stays open to the end
  // of the test.
  const auto held = table::Table::open(expert1());
  click(&list, "cmdAct");
  const QStringList texts = interaction.texts();
  // The question comes first and the refusal second, so the table is tried only after the operator
  // has agreed.
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[1], QString::fromUtf8(MemberStore::kHeld));
  EXPECT_FALSE(texts.contains(QStringLiteral("删除完成")));
  EXPECT_EQ(held.count(), 1u);
  EXPECT_EQ(list.list()->count(), 1);
}

TEST_F(MemberFormsTest, TheModificationKeepsToItsMemberWhateverTheListShowsLater) {
  // The leading 1 in 1物理 is the stored mark of a stage. LEADER is left blank to see what the form
  // makes of it.
  member("123001", "01", {{"NAME", "甲"}, {"PROFF", "149"}, {"DSPEC", "716"}, {"DSPEC1", "1物理"}});
  member("123002", "01", {{"NAME", "乙"}});
  captureForms();
  Cmtchoice list(ctx, false, "123", "01");
  shown(list);
  EXPECT_EQ(list.actionButton()->text(), QStringLiteral("继续"));
  list.list()->item(0)->setSelected(true);
  click(&list, "cmdAct");
  ASSERT_EQ(opened.size(), 1u);
  auto* form = qobject_cast<Cmtmodify2*>(opened[0].data());
  ASSERT_NE(form, nullptr);
  // The list built this form, so the day can be set only now, before the save that writes it.
  form->setToday(day);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("评审委员基本情况修改  ——  中小学教师评审委员会"));
  EXPECT_EQ(form->findChild<QPushButton*>("cmdClear"), nullptr);
  EXPECT_EQ(child<QPushButton>(form, "cmdSave")->text(), QStringLiteral("保  存"));
  EXPECT_EQ(box(form, "CODE")->text(), "123001");
  EXPECT_TRUE(child<QRadioButton>(form, "LEADER3")->isChecked()) << "a blank post is 委员";
  // The stored mark is shown as the stage.
  EXPECT_TRUE(box(form, "DSPEC1")->isEnabled());
  EXPECT_EQ(box(form, "DSPEC1")->text(), QStringLiteral("物理(高中)"));
  // Moves the list to 乙 while the form for 甲 is open. The save below must still go to 123001.
  list.list()->item(1)->setSelected(true);
  EXPECT_EQ(list.chosenCode(), "123002");
  type(form, "NAME", QStringLiteral("甲改"));
  // Entering and leaving the box runs the suffix rule on the loaded value, which must still go
  // back as 1物理.
  enter(box(form, "DSPEC1"));
  tab();
  click(form, "cmdSave");
  const auto all = members();
  EXPECT_EQ(all[0].text("NAME"), "甲改");
  EXPECT_EQ(all[0].text("CODE"), "123001");
  EXPECT_EQ(all[0].text("LEVEL"), "01");
  // The blank post was shown as 3 and is stored as 3, so saving fills it in even if no one touched
  // it.
  EXPECT_EQ(all[0].text("LEADER"), "3");
  EXPECT_EQ(all[0].text("DSPEC1"), "1物理");
  EXPECT_EQ(all[0].text("DEALDATE"), "20261227");
  EXPECT_EQ(all[1].text("NAME"), "乙");
}

TEST_F(MemberFormsTest, AStoredSpecialtyOutsideTheListIsWrittenBackUnchanged) {
  // Specialty 101 is not on this committee's list, so the box has no row for it. The code has to
  // be carried past the empty box for the save to keep it.
  member("123001", "02", {{"DSPEC", "101"}, {"PROFF", "101"}, {"DSPEC1", "x"}});
  Cmtmodify2 f(ctx, "123", "02", "123001");
  f.setToday(day);
  shown(f);
  EXPECT_EQ(child<QComboBox>(&f, "DSPEC")->currentIndex(), -1);
  EXPECT_EQ(child<QComboBox>(&f, "PROFF")->currentText(), QStringLiteral("高级工程师"));
  click(&f, "cmdSave");
  const auto r = members().at(0);
  EXPECT_EQ(r.text("DSPEC"), "101");
  EXPECT_EQ(r.text("PROFF"), "101");
  EXPECT_EQ(r.text("DSPEC1"), "") << "a specialty without a detail keeps none";
}

TEST_F(MemberFormsTest, AMemberDeletedWhileItIsModifiedIsReported) {
  member("123001", "01", {{"NAME", "甲"}});
  member("123002", "01", {{"NAME", "乙"}});
  Cmtmodify2 f(ctx, "123", "01", "123001");
  shown(f);
  // Deletes the member behind the open form, as another operator could.
  ASSERT_EQ(store.remove("123001").kind, MemberOutcome::Kind::Done);
  click(&f, "cmdSave");
  EXPECT_EQ(interaction.texts(), QStringList{QString::fromUtf8(MemberStore::kGoneOnSave)});
  // The save neither appends 123001 again nor touches 123002.
  EXPECT_EQ(codes(), (std::vector<std::string>{"123002"}));
  Cmtmodify2 gone(ctx, "123", "01", "123001");
  // A form for a code that no longer exists does not load, so callers have to ask loaded() first.
  EXPECT_FALSE(gone.loaded());
}

TEST_F(MemberFormsTest, TheCommitteePickerClosesWithItsChoice) {
  CmtfitCombo1 f(ctx, "AUTO");
  shown(f);
  EXPECT_TRUE(f.automatic());
  EXPECT_EQ(f.committeeList().count(), 5);
  // Unlike the member dialog, whose button stays disabled, this one can be clicked without a
  // choice and answers with a message.
  click(&f, "cmdOk");
  EXPECT_EQ(interaction.texts(), QStringList{QString::fromUtf8(CmtCombo::kIncomplete)});
  choose(&f, "SPECGRP", QStringLiteral("卫生技术评审委员会"));
  EXPECT_EQ(f.committeeCode(), "109");
  f.refill();
  EXPECT_EQ(f.committeeCode(), "") << "activating it empties the choice";
  choose(&f, "SPECGRP", QStringLiteral("卫生技术评审委员会"));
  click(&f, "cmdOk");
  EXPECT_FALSE(f.isVisible());
  // Accepted and the code are both still readable after closing, which is how the choice reaches
  // the caller.
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.committeeCode(), "109");
  CmtfitCombo1 manual(ctx, "HAND");
  EXPECT_FALSE(manual.automatic());
}

}  // namespace
}  // namespace lanshan::evaluation

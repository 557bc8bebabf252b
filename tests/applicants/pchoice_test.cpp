// PCHOICE: the rows, their order and photo marks, and what a pick does by
// mode: modification, display, result display and deletion, with rows made
// stale by another operator and a table held elsewhere.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QListWidget>
#include <fstream>

#include "applicants/pchoice.h"
#include "applicants/person_list.h"
#include "applicants/pmodify.h"
#include "applicants/pshow.h"
#include "applicants/resultshow.h"
#include "selection_fixture.h"

namespace lanshan::applicants {
namespace {

using ui::Answer;

// Five applicants, of whom only 戊 (record 5) has a CODE. The default condition lists the other
// four by unit and then level, so rows 0 to 3 stand for 乙, 甲, 丁 and 丙, which are records 4, 2, 3
// and 1. The tests count on this mismatch between row and record number.
class PchoiceTest : public SelectionTest {
 protected:
  PchoiceTest() {
    // Stored out of the order of the list: by unit, then level.
    addApplicant({{"NAME", "丙"}, {"ID", "110101198507150074"}, {"COMPANY", "乙单位"}, {"LEVEL", "03"}});
    addApplicant({{"NAME", "甲"}, {"ID", "110101198507150031"}, {"COMPANY", "甲单位"}, {"LEVEL", "03"}});
    addApplicant({{"NAME", "丁"}, {"ID", "110101198507150090"}, {"COMPANY", "乙单位"}, {"LEVEL", "02"}});
    addApplicant({{"NAME", "乙"}, {"ID", "110101198507150058"}, {"COMPANY", "甲单位"}, {"LEVEL", "01"}});
    addApplicant({{"NAME", "戊"}, {"ID", "110101198507150112"}, {"CODE", "8103010001"}});
  }
  // The form is shown but not run modally, so the test keeps control and makes the clicks itself.
  std::unique_ptr<Pchoice> open(const char* mode, data::ApplicantCondition condi = unnumbered()) {
    auto f = std::make_unique<Pchoice>(ctx, condi, mode);
    f->show();
    return f;
  }
  static data::ApplicantCondition unnumbered() {
    data::ApplicantCondition c;
    c.setNumbering(data::ApplicantCondition::Numbering::Unnumbered);
    return c;
  }
  // A real click at the middle of the row, so selection and buttons react as they would for an
  // operator. Item rectangles are in viewport coordinates, hence the click goes to the viewport
  // and not to the list.
  static void pick(Pchoice& f, int row) {
    auto* list = f.list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  QString names(Pchoice& f) {
    // The names are read from the table through the record number each row holds, so this checks
    // the order and also that the numbers still point at the right people.
    QString out;
    for (const PersonRow& r : f.rows()) out += QString::fromStdString(applicant(r.recno).text("NAME"));
    return out;
  }
  QString count(Pchoice& f) { return child<QLabel>(&f, "COUNT")->text(); }
  // Another operator deletes and packs, renumbering what follows.
  void deleteElsewhere(const char* id) {
    // Packing rewrites the file, so the table is opened exclusively. The handle closes when the
    // function returns, before the form under test needs the table.
    auto t = table::Table::open(perbase(), table::Access::Exclusive);
    for (auto recno : t.select())
      if (t.read(recno).text("ID") == id) t.setDeleted(recno, true);
    t.pack();
  }
  // Tells which applicants are left, and in which stored order; a count alone would not show that
  // the wrong one had been removed.
  std::vector<std::string> storedIds() {
    auto t = table::Table::open(perbase());
    std::vector<std::string> ids;
    for (auto recno : t.select()) ids.push_back(t.read(recno).text("ID"));
    return ids;
  }
};

TEST_F(PchoiceTest, RowsInUnitThenLevelOrderWithIdNameAndPhotoMark) {
  // A photo is matched by its file name, the ID followed directly by the applicant's name.
  const auto photo = inst.root() / "EMAIL" / "照片库" / "110101198507150031甲.JPG";
  std::ofstream(photo) << "jpg";
  auto f = open("SHOW_JC");
  EXPECT_EQ(f->windowTitle(), "个人选择");
  EXPECT_EQ(names(*f), "乙甲丁丙");
  EXPECT_EQ(count(*f), "4");
  const QStringList rows = rowsOf(f->list());
  // The ID is followed by two blanks and the name is filled up to ten columns, a Chinese character
  // counting as two: 甲 takes 2 and gets 8 blanks.
  EXPECT_EQ(rows[1], "110101198507150031  甲        （有照片");
  EXPECT_EQ(rows[0], "110101198507150058  乙        （照片？");
  EXPECT_FALSE(f->confirmButton()->isEnabled());
  pick(*f, 2);
  EXPECT_TRUE(f->confirmButton()->isEnabled());

  // The photo goes while the form is open. Listing again looks for the file anew and drops the
  // selection, so the confirm button goes off too.
  std::filesystem::remove(photo);
  f->refresh();
  EXPECT_TRUE(rowsOf(f->list())[1].endsWith("（照片？")) << "marked again at every listing";
  EXPECT_FALSE(f->confirmButton()->isEnabled());
}

// Where the photo mark of a row stands on the screen: the first column of
// pixels that changes when the mark is changed to the other one (of the
// same width, so that nothing else of the row moves).
int markLeft(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  const QString text = item->text();
  const QRect r = list->visualItemRect(item);
  const QImage with = list->viewport()->grab(r).toImage();
  const QString other = QString::fromUtf8(text.endsWith(QString::fromUtf8(PersonList::kNoPhoto))
                                              ? PersonList::kHasPhoto
                                              : PersonList::kNoPhoto);
  // Cutting by the length of the new mark works because both marks have four characters.
  item->setText(text.left(text.size() - other.size()) + other);
  const QImage without = list->viewport()->grab(r).toImage();
  // The row gets its own text back, so a measurement leaves the list as it found it.
  item->setText(text);
  // Columns are the outer loop, so the first difference met is the leftmost one. Two equal
  // pictures give -1, which the caller's check for a value above 0 catches.
  for (int x = 0; x < with.width(); ++x)
    for (int y = 0; y < with.height(); ++y)
      if (with.pixel(x, y) != without.pixel(x, y)) return x;
  return -1;
}

TEST_F(PchoiceTest, ThePhotoMarksStandInOneColumnWhateverTheNames) {
  addApplicant({{"NAME", "欧阳小明"}, {"ID", "110101198507150139"}, {"COMPANY", "丙单位"}});
  addApplicant({{"NAME", "Tom Li"}, {"ID", "110101198507150155"}, {"COMPANY", "丙单位"}});
  auto f = open("SHOW_JC");
  // The window is made large enough for the six rows to lie inside the viewport, and the events
  // are run so that the layout has taken the new size before any row is measured.
  f->resize(900, 600);
  QApplication::processEvents();
  QListWidget* list = f->list();
  ASSERT_GE(list->count(), 6);
  const int first = markLeft(list, 0);
  ASSERT_GT(first, 0);
  for (int row = 1; row < list->count(); ++row)
    EXPECT_NEAR(markLeft(list, row), first, 1) << list->item(row)->text().toStdString();
}

TEST_F(PchoiceTest, FifteenCharacterIdIsShownAsStored) {
  addApplicant({{"NAME", "欧阳小明"}, {"ID", "110101850715003"}, {"COMPANY", "丙单位"}});
  auto f = open("SHOW_JC");
  const QStringList rows = rowsOf(f->list());
  // The short ID is filled up to 18 columns before the two blanks, which makes 5 blanks here; the
  // four-character name takes 8 of its 10 columns and leaves 2.
  EXPECT_TRUE(rows.contains("110101850715003     欧阳小明  （照片？")) << rows.join("|").toStdString();
}

TEST_F(PchoiceTest, NoApplicantMeetsTheCondition) {
  data::ApplicantCondition nobody = unnumbered();
  nobody.requirePrefix("NAME", "无此人");
  auto f = open("MODIFY", nobody);
  EXPECT_EQ(f->list()->count(), 0);
  EXPECT_EQ(count(*f), "0");
  EXPECT_FALSE(f->confirmButton()->isEnabled());
}

TEST_F(PchoiceTest, DeletionKeepsOrderAndALaterPickReachesTheRightApplicant) {
  auto f = open("DELETE");
  pick(*f, 3);  // 丙, record 1: every record after it is renumbered
  click(f.get(), "cmdOk");
  // No answer was scripted, and the deletion goes ahead: the default answer to the question counts
  // as OK.
  ASSERT_EQ(interaction.messages().size(), 2u);
  EXPECT_EQ(interaction.messages()[0].text,
            "在进行删除操作时，请保证没有其他用户正在使用该系统！\n请确认是否要删除该申报人员？");
  EXPECT_EQ(interaction.messages()[0].title, "系统提示");
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Question);
  EXPECT_EQ(interaction.messages()[0].buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(interaction.messages()[1].text, "删除成功！");
  EXPECT_EQ(interaction.messages()[1].title, "系统提示");
  EXPECT_EQ(interaction.messages()[1].icon, ui::Icon::Stop);
  EXPECT_EQ(names(*f), "乙甲丁");
  EXPECT_EQ(count(*f), "3");
  // A record that was merely marked would still be in this number, which would then be 5.
  EXPECT_EQ(table::Table::open(perbase()).recordCount(), 4u) << "packed";
  EXPECT_FALSE(f->confirmButton()->isEnabled());

  // 丁 was record 3 and is now record 2: the pick deletes 丁 and nobody else.
  pick(*f, 2);
  click(f.get(), "cmdOk");
  EXPECT_EQ(names(*f), "乙甲");
  // In stored order: 甲, 乙 and the numbered 戊, who was not in the list at all.
  EXPECT_EQ(storedIds(), (std::vector<std::string>{"110101198507150031", "110101198507150058",
                                                   "110101198507150112"}));
}

TEST_F(PchoiceTest, NumberedDeletionAsksWithoutTheWarning) {
  data::ApplicantCondition numbered;
  numbered.setNumbering(data::ApplicantCondition::Numbering::Numbered);
  auto f = open("DEL_FIRST_ONE", numbered);
  ASSERT_EQ(f->list()->count(), 1);
  pick(*f, 0);
  click(f.get(), "cmdOk");
  EXPECT_EQ(interaction.messages().front().text, "请确认是否要删除该申报人员？");
  EXPECT_EQ(f->list()->count(), 0);
  EXPECT_EQ(table::Table::open(perbase()).count(), 4u);
}

TEST_F(PchoiceTest, CancelledDeletionChangesNothing) {
  auto f = open("DELETE");
  pick(*f, 1);
  // The answer is scripted before the click because the question is asked, and answered, during
  // the click.
  interaction.answerNext(Answer::Cancel);
  click(f.get(), "cmdOk");
  EXPECT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(names(*f), "乙甲丁丙");
  // The choice is dropped although nothing was deleted, so another attempt needs a new pick.
  EXPECT_TRUE(f->list()->selectedItems().isEmpty());
  EXPECT_FALSE(f->confirmButton()->isEnabled());
  EXPECT_EQ(table::Table::open(perbase()).count(), 5u);
}

TEST_F(PchoiceTest, StaleRowIsRefusedAndTheListListedAgain) {
  for (const char* mode : {"DELETE", "SHOW_JC", "MODIFY"}) {
    SCOPED_TRACE(mode);
    auto f = open(mode);
    // Another operator deletes the first record and packs: the row's record
    // number now holds someone else, or nobody.
    const table::Record gone = applicant(1);
    deleteElsewhere(gone.text("ID").c_str());
    opened.clear();
    interaction.clear();
    // In the first pass 丙 is removed and the rest move up by one: row 1 still holds record 2 for
    // 甲, but record 2 is now 丁. In the third pass row 1 holds record 5 and just four are left.
    pick(*f, 1);
    click(f.get(), "cmdOk");
    ASSERT_EQ(interaction.messages().size(), 1u);
    EXPECT_EQ(interaction.messages()[0].text, QString::fromUtf8(Pchoice::kStaleRow));
    EXPECT_EQ(interaction.messages()[0].title, "系统信息");
    EXPECT_TRUE(opened.isEmpty()) << "no form opened for the stale row";
    EXPECT_EQ(count(*f), "3");
    EXPECT_EQ(table::Table::open(perbase()).count(), 4u) << "nothing deleted";
    // Each mode has to start with four unnumbered applicants. The one put back goes to the end of
    // the table, so the next pass removes a different first record.
    addApplicant({{"NAME", gone.text("NAME").c_str()}, {"ID", gone.text("ID").c_str()},
                  {"COMPANY", gone.text("COMPANY").c_str()}, {"LEVEL", gone.text("LEVEL").c_str()}});
  }
}

TEST_F(PchoiceTest, UnnumberedDeletionRefusesAnApplicantNumberedMeanwhile) {
  auto f = open("DELETE");
  {
    // The record number still leads to 甲, but the new CODE takes him out of the unnumbered
    // condition, so a check of identity alone would not be enough. The block closes this table
    // before the click, because an open handle would make the deletion report the table as busy.
    auto t = table::Table::open(perbase());
    auto r = t.read(2);  // 甲
    r.setText("CODE", "8103010002");
    t.write(r);
  }
  pick(*f, 1);
  click(f.get(), "cmdOk");
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(Pchoice::kStaleRow));
  EXPECT_EQ(table::Table::open(perbase()).count(), 5u);
  EXPECT_EQ(names(*f), "乙丁丙");
}

TEST_F(PchoiceTest, DeletionWhileAnotherHoldsTheTableSaysSoAndDeletesNothing) {
  auto f = open("DELETE");
  // The size is compared as well as the count, since a pack would shorten the file.
  const auto before = std::filesystem::file_size(perbase());
  {
    // An ordinary shared handle is enough to keep the deletion from getting the table for itself.
    // It is released at the end of the block.
    auto held = table::Table::open(perbase());  // another operator's open table
    pick(*f, 0);
    click(f.get(), "cmdOk");
  }
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(Pchoice::kBusy));
  EXPECT_EQ(interaction.lastMessage()->icon, ui::Icon::Stop);
  EXPECT_EQ(table::Table::open(perbase()).count(), 5u);
  EXPECT_EQ(std::filesystem::file_size(perbase()), before);
  EXPECT_EQ(count(*f), "4");
}

TEST_F(PchoiceTest, ModificationOpensPmodifyAndTheListFollowsTheChange) {
  data::ApplicantCondition jia = unnumbered();
  jia.requirePrefix("COMPANY", "甲");
  auto f = open("MODIFY", jia);
  ASSERT_EQ(names(*f), "乙甲");
  // Record numbers start at 1, so 0 would mean that PMODIFY did not open.
  std::uint32_t modified = 0;
  onForm["PMODIFY"] = [&](QWidget* w) {
    modified = static_cast<Pmodify*>(w)->recno();
    // The applicant moves to another unit while the form is open.
    auto t = table::Table::open(perbase());
    auto r = t.read(modified);
    r.setText("COMPANY", "丙单位");
    t.write(r);
    click(w, "cmdQuit");
  };
  pick(*f, 1);
  click(f.get(), "cmdOk");
  EXPECT_EQ(modified, 2u);
  // The list is built again with the same condition once PMODIFY closes. 甲 now belongs to 丙单位,
  // which lacks the required prefix 甲, so 乙 alone is left.
  EXPECT_EQ(names(*f), "乙") << "no longer meets the condition";
  EXPECT_EQ(count(*f), "1");
}

TEST_F(PchoiceTest, AFormOpenedByTheKeyboardGivesItBackToTheRows) {
  auto f = open("SHOW_JC");
  f->activateWindow();
  // Focus is given to widgets of the active window only, so without this wait the final check
  // could fail for reasons outside the form.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  onForm["PSHOW"] = [&](QWidget* w) { click(w, "cmdQuit"); };
  pick(*f, 1);
  // The button holds the focus when Space presses it and is disabled once the pick is used up, so
  // the focus has to go somewhere else; the rows are the expected place.
  f->confirmButton()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->confirmButton(), Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_TRUE(f->list()->hasFocus())
      << "not " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}

TEST_F(PchoiceTest, DisplaysMayBeUsedAgainAndAgain) {
  std::vector<std::string> shown;
  onForm["PSHOW"] = [&](QWidget* w) {
    shown.push_back(static_cast<Pshow*>(w)->shown().name);
    click(w, "cmdQuit");
  };
  onForm["RESULTSHOW"] = [&](QWidget* w) {
    shown.push_back(static_cast<Resultshow*>(w)->shown().name);
    click(w, "cmdQuit");
  };
  auto f = open("SHOW_JC");
  // Row 0 is used twice with another in between, so neither the form nor a row is spent by one
  // display.
  for (int row : {0, 3, 0}) {
    pick(*f, row);
    click(f.get(), "cmdOk");
    EXPECT_FALSE(f->confirmButton()->isEnabled());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"乙", "丙", "乙"}));
  EXPECT_EQ(names(*f), "乙甲丁丙");

  data::ApplicantCondition numbered;
  numbered.setNumbering(data::ApplicantCondition::Numbering::Numbered);
  // The numbered list has one row, 戊, and this mode leads to RESULTSHOW where SHOW_JC led to
  // PSHOW.
  auto q = open("QUERY", numbered);
  pick(*q, 0);
  click(q.get(), "cmdOk");
  EXPECT_EQ(shown.back(), "戊");
  EXPECT_EQ(opened.back(), "RESULTSHOW");
}

}  // namespace
}  // namespace lanshan::applicants

namespace lanshan::applicants {
namespace {

TEST_F(PchoiceTest, EnterOnARowChoosesIt) {
  auto f = open("MODIFY");
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  auto* list = f->list();
  list->setFocus();
  // NoUpdate makes the row current without selecting it, so the button can be enabled by the
  // Return key alone and not by this preparation.
  list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(child<QPushButton>(f.get(), "cmdOk")->isEnabled()) << "the row is chosen by keyboard";
}

}  // namespace
}  // namespace lanshan::applicants

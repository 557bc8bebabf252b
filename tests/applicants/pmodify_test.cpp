/*
 * Drives the applicant modification form through its widgets and checks it against the applicant
 * table on disk. A test usually stores a draft, opens the form on the record number it got back,
 * types or moves focus, then saves or cancels. Results are read from several places: widget texts,
 * the panel, the recorded message boxes, the form's draft, the shared state and the stored record.
 * Two parameterized suites cover leaving the ID box and saving after the record changed underneath
 * the form. Focus moves matter as much as typing, because entering or leaving a box can clear or
 * check other values.
 */
#include "applicants/pmodify.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "applicants/applicant_form_fixture.h"
#include "applicants/eligibility_loader.h"
#include "applicants/entry_save_store.h"
#include "support/junior_applicant.h"
#include "text/dates.h"

namespace lanshan::applicants {
namespace {

constexpr const char* kId = lanshan::testing::kJuniorId;

// A junior applicant as the entry stores it.
data::ApplicantDraft junior() { return lanshan::testing::juniorApplicant(); }

// Adds table access and form opening to the shared form fixture. The helpers open the table anew
// on each call and hold no handle between calls, so a test can change a record while a form is
// open and then read back what a save wrote.
class PmodifyTest : public ApplicantFormTest {
 protected:
  // Stores an applicant as the entry would and gives its record number.
  std::uint32_t stored(data::ApplicantDraft d) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    // The '.' matters to the save test: records start out written with dots, so the slash found in
    // GRADDATE1 after a save shows that the form really rewrote the field.
    d.writeTo(r, '.');
    r.setLogical("PRINTID", false);
    return t.append(r);
  }
  std::unique_ptr<Pmodify> open(std::uint32_t recno) {
    auto form = std::make_unique<Pmodify>(ctx, recno, pickers);
    // A form that failed to load is handed back without being shown, so a test can look at its
    // state. Callers that need a usable form have to store a live record first.
    if (!form->loaded()) return form;
    return shown(std::move(form));
  }
  // Gives the raw record rather than chosen fields, so comparing two results also catches a change
  // in a column the form doesn't display.
  std::string bytesOf(std::uint32_t recno) {
    return table::Table::open(perbase()).read(recno).bytes();
  }
  QString comboText(QWidget* f, const char* name) {
    return child<QComboBox>(f, name)->currentText();
  }
};

// Pins how stored codes and dates turn into widget texts for a plain junior applicant, together
// with the side effects of opening: help code, menu, window state and panel.
TEST_F(PmodifyTest, OpensOnTheStoredApplicant) {
  const auto recno = stored(junior());
  auto f = open(recno);
  ASSERT_TRUE(f->loaded());
  EXPECT_EQ(f->objectName(), "PMODIFY");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("市内评审（含区局自评）申报人员数据修改"));
  EXPECT_EQ(state.syshelpcode, "102");
  // The list collects the menu switches in order. Opening adds false and closing adds true, so a
  // single false means the menu was turned off once and not yet restored.
  EXPECT_EQ(menu, std::vector<bool>{false});
  EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(textOf(f.get(), "NAME"), QStringLiteral("张三"));
  EXPECT_EQ(textOf(f.get(), "ID"), kId);
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("男"));
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1985.07.15");
  EXPECT_EQ(comboText(f.get(), "OWNER"), QStringLiteral("事业单位"));
  EXPECT_EQ(comboText(f.get(), "LEVEL"), QStringLiteral("初级"));
  EXPECT_EQ(comboText(f.get(), "SPECGRP"), QStringLiteral("工程技术初级评委会"));
  EXPECT_EQ(comboText(f.get(), "CLASS"), QStringLiteral("正常申报"));
  EXPECT_EQ(comboText(f.get(), "NOEDUC"), QStringLiteral("不需测试"));
  EXPECT_EQ(textOf(f.get(), "GRADDATE1_YEAR"), "2007");
  EXPECT_EQ(textOf(f.get(), "GRADDATE1_MONTH"), "07");
  EXPECT_EQ(comboText(f.get(), "EDUC1"), QStringLiteral("大学本科"));
  // With the second education unticked its college box must be disabled as well.
  EXPECT_FALSE(child<QCheckBox>(f.get(), "EDUC2_TICK")->isChecked());
  EXPECT_FALSE(child<QLineEdit>(f.get(), "COLLEGE2")->isEnabled());
  EXPECT_EQ(comboText(f.get(), "DSPEC"), QStringLiteral("建筑工程"));
  EXPECT_EQ(comboText(f.get(), "NPROFF"), QStringLiteral("助理工程师"));
  EXPECT_EQ(textOf(f.get(), "DAGE"), "8");
  EXPECT_EQ(textOf(f.get(), "POSITION"), "  ") << "the trimmed position and two blanks";
  EXPECT_TRUE(child<QRadioButton>(f.get(), "REEDUC_YES")->isChecked());
  EXPECT_TRUE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(f.get(), "cmdClear")->isVisible());
  EXPECT_EQ(child<QPushButton>(f.get(), "cmdSave")->text(), QStringLiteral("修改确认"));
  EXPECT_EQ(child<QPushButton>(f.get(), "cmdQuit")->text(), QStringLiteral("取消"));
  EXPECT_TRUE(panel(f.get()).startsWith(
      QStringLiteral("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！\n")));
  EXPECT_EQ(panel(f.get()).split('\n').size(), 3) << "the photo message's three lines";
  EXPECT_TRUE(interaction.messages().empty()) << "no box on opening";
}

TEST_F(PmodifyTest, UnchangedSaveRewritesTheSameValuesWithSlashes) {
  const auto recno = stored(junior());
  {
    auto t = table::Table::open(perbase());
    auto r = t.read(recno);
    // TPRESULT and USERID get values after the draft was written, so the field loop below also
    // proves that a save carries over columns set outside the draft. A save that started from a
    // blank record would lose them.
    r.setText("TPRESULT", "1");
    r.setText("USERID", "12");
    t.write(r);
  }
  // Taken after the two extra columns are written and before the form opens, so it is the exact
  // state the save has to preserve.
  const auto before = table::Table::open(perbase()).read(recno);
  auto f = open(recno);
  save(f.get());
  // Leaving the name for the button looks for the photo, which is not there.
  ASSERT_EQ(interaction.messages().size(), 1u) << interaction.texts().join("|").toStdString();
  EXPECT_TRUE(interaction.messages()[0].text.startsWith(QStringLiteral("    该系统\\EMAIL")));
  EXPECT_FALSE(f->isVisible()) << "a saved modification closes";
  EXPECT_EQ(state.syshelpcode, "001");
  EXPECT_EQ(state.dspec_1, "");
  const auto after = table::Table::open(perbase()).read(recno);
  // Walks the table's whole structure instead of a list of names, so a column added later is
  // compared too. The two graduation dates are the exceptions, because the save changes their
  // separator.
  for (const auto& field : data::Perbase::structure()) {
    const std::string name = field.name;
    if (name == "GRADDATE1") {
      EXPECT_EQ(after.text(name), "2007/07");
    } else if (name == "GRADDATE2") {
      EXPECT_EQ(after.text(name), "/") << "a slash between the empty year and month";
    } else {
      EXPECT_EQ(after.text(name), before.text(name)) << name;
    }
  }
}

// One ID typed into the box and the panel text expected once focus leaves it. A complaint also
// keeps the focus in the ID box; without one it moves on to COMPANY.
struct IdCase {
  const char* label;
  const char* typed;
  const char* panel;  // nullptr: no complaint
};

class PmodifyIdTest : public PmodifyTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(PmodifyIdTest, LeavingTheIdBox) {
  const IdCase& c = GetParam();
  data::ApplicantDraft other = junior();
  // Gives the duplicate case a second record to collide with, while the junior applicant keeps an
  // ID of his own.
  other.id = "110101199203040042";
  stored(other);
  const auto recno = stored(junior());
  auto f = open(recno);
  type(f.get(), "ID", QString::fromLatin1(c.typed));
  leaveTo(f.get(), "COMPANY");
  if (c.panel) {
    EXPECT_EQ(panel(f.get()), QString::fromUtf8(c.panel));
    EXPECT_TRUE(child<QLineEdit>(f.get(), "ID")->hasFocus());
  } else {
    // Looks for the ID wording alone, since the panel may still hold other text such as the photo
    // message shown on opening.
    EXPECT_FALSE(panel(f.get()).contains(QStringLiteral("身份证号码"))) << panel(f.get()).toStdString();
    EXPECT_TRUE(child<QLineEdit>(f.get(), "COMPANY")->hasFocus());
  }
}

// The lengths are the point of the last two cases: 16 digits are refused, while 15 pass just as 18
// do. The unchanged ID must not count as a duplicate of the record being edited.
INSTANTIATE_TEST_SUITE_P(
    Cases, PmodifyIdTest,
    ::testing::Values(IdCase{"Unchanged", kId, nullptr},
                      IdCase{"AnotherApplicants", "110101199203040042", "身份证号码重复，请正确输入！"},
                      IdCase{"Sixteen", "1101011985071500", "身份证号码应为15位或18位数字，请正确输入！"},
                      IdCase{"Fifteen", "110101850715003", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// What another operator may do to the record between the opening and the
// save; each leaves nothing for this save to write.
struct StaleCase {
  // The label becomes the test name, so it has to be unique and made of letters, digits or
  // underscores. The function receives the open table and the number the form was opened on.
  const char* label;
  void (*meanwhile)(table::Table& perbase, std::uint32_t recno);
};

class PmodifyStaleTest : public PmodifyTest, public ::testing::WithParamInterface<StaleCase> {};

// Stores three applicants with the edited one in the middle, so that packing away the first or the
// second moves the third onto the number the form still holds.
TEST_P(PmodifyStaleTest, SaveIsRefusedAndWritesNothing) {
  data::ApplicantDraft first = junior();
  first.id = "110101199203040042";
  first.name = "李四";
  const auto firstRec = stored(first);
  const auto recno = stored(junior());
  data::ApplicantDraft third = junior();
  third.id = "110101197001010031";
  third.name = "王五";
  stored(third);
  auto f = open(recno);
  type(f.get(), "COMPANY", QStringLiteral("西城区设计院"));
  {
    // The inner block closes the exclusive handle before the table is opened again for the
    // snapshot and the save.
    auto t = table::Table::open(perbase(), table::Access::Exclusive);
    GetParam().meanwhile(t, recno);
  }
  (void)firstRec;
  // The snapshot comes after the other operator's change, so the comparison at the end measures
  // this save alone. It covers all records, as a wrong write could land on a neighbour.
  const auto t = table::Table::open(perbase());
  std::vector<std::string> before;
  for (std::uint32_t i = 1; i <= t.recordCount(); ++i) before.push_back(t.read(i).bytes());
  interaction.clear();
  save(f.get());
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().text.toStdString(), EntrySaveStore::kStaleRecord);
  EXPECT_EQ(interaction.messages().back().title, QStringLiteral("系统信息"));
  EXPECT_TRUE(f->isVisible()) << "the values stay on the screen";
  std::vector<std::string> after;
  for (std::uint32_t i = 1; i <= t.recordCount(); ++i) after.push_back(t.read(i).bytes());
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, PmodifyStaleTest,
    ::testing::Values(
        StaleCase{"DeletedAndPacked",
                  [](table::Table& t, std::uint32_t recno) {
                    t.setDeleted(recno, true);
                    t.pack();  // the number now holds the next applicant
                  }},
        StaleCase{"Deleted", [](table::Table& t, std::uint32_t recno) { t.setDeleted(recno, true); }},
        StaleCase{"Numbered",
                  [](table::Table& t, std::uint32_t recno) {
                    // The record keeps its number and its ID here; gaining a CODE is enough for
                    // the save to be refused.
                    auto r = t.read(recno);
                    r.setText("CODE", "3013010001");
                    t.write(r);
                  }},
        StaleCase{"FirstDeletedAndPacked",
                  [](table::Table& t, std::uint32_t) {
                    // Counts on the first stored applicant being record 1. Packing moves the
                    // junior applicant from 2 to 1 and the third from 3 to 2, so the form's number
                    // exists but belongs to someone else.
                    t.setDeleted(1, true);
                    t.pack();
                  }}),
    [](const auto& info) { return std::string(info.param.label); });

// For type 04 the stored "05" is shown as passed and kept, while "00" and an empty code both
// appear as still to be tested and go into the draft as "01".
TEST_F(PmodifyTest, AbilityTestPassOfTypeFourIsShownAndKept) {
  struct Case {
    const char* stored;
    QString shown;
    const char* saved;
  };
  for (const Case& c : {Case{"05", QStringLiteral("测试合格"), "05"},
                        Case{"00", QStringLiteral("应测试"), "01"},
                        Case{"", QStringLiteral("应测试"), "01"}}) {
    SCOPED_TRACE(c.stored);
    data::ApplicantDraft d = junior();
    d.id = "110101198001010031";
    d.classcode = "04";
    const auto recno = stored(d);
    {
      auto t = table::Table::open(perbase());
      auto r = t.read(recno);
      // Set directly in the record after storing, so the form meets exactly this code, including
      // the empty one.
      r.setText("NOEDUC", c.stored);
      t.write(r);
    }
    interaction.clear();
    auto f = open(recno);
    EXPECT_EQ(comboText(f.get(), "NOEDUC"), c.shown);
    EXPECT_EQ(f->draft().noeduccode, c.saved);
    // The rule refuses a junior breakthrough of these years; the state
    // shown is what the draft carries to the save.
    QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  }
}

// Types a change first, so the equal bytes show that cancelling discards an edit and not merely
// that nothing was entered.
TEST_F(PmodifyTest, CancelLeavesTheRecordAsItWas) {
  const auto recno = stored(junior());
  const std::string before = bytesOf(recno);
  auto f = open(recno);
  type(f.get(), "COMPANY", QStringLiteral("西城区设计院"));
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(bytesOf(recno), before);
  EXPECT_EQ(state.syshelpcode, "001");
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
}

// Passing through the ID box is enough to clear the type and both exam results, even though no
// character is typed. The save then lists all three as not selected.
TEST_F(PmodifyTest, EnteringTheIdClearsTypeAndResults) {
  const auto recno = stored(junior());
  auto f = open(recno);
  leaveTo(f.get(), "ID");
  leaveTo(f.get(), "COMPANY");
  save(f.get());
  ASSERT_FALSE(interaction.messages().empty());
  const QString lines = interaction.messages().back().text;
  for (const char* l : {"申报人员的申报类型没选择，请选择！", "申报人员的外语考试情况没选择，请选择！",
                        "申报人员的计算机考试情况没选择，请选择！"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(l))) << l;
}

// Code "07" with qualifier "2" is displayed as the two-year college, yet the draft keeps the plain
// "07": the length belongs to the display text and not to the education code.
TEST_F(PmodifyTest, CollegeLengthIsShownOnOpening) {
  data::ApplicantDraft d = junior();
  d.levelcode = "01";
  d.specgrpcode = "144";
  d.nproffcode = "187";
  d.educ1.code = "07";
  d.dspec_1 = "2";
  auto f = open(stored(d));
  EXPECT_EQ(comboText(f.get(), "EDUC1"), QStringLiteral("大学(二年制)"));
  EXPECT_EQ(f->draft().educ1.code, "07");
}

TEST_F(PmodifyTest, RefusalByTheRuleDisablesThePolicyLookup) {
  data::ApplicantDraft d = junior();
  // No appraisal at all: a junior applicant needs no appraisal line, but
  // the rule refuses a total of 0.
  d.excellent = "0";
  d.good = "0";
  const auto recno = stored(d);
  const std::string before = bytesOf(recno);
  auto f = open(recno);
  save(f.get());
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().text, QStringLiteral("申报人员不满足申报条件，不能上报！"));
  EXPECT_FALSE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled());
  EXPECT_EQ(bytesOf(recno), before);
  EXPECT_TRUE(f->isVisible());
}

// A deletion mark is enough, without packing. The form reports the stale record in one box, run()
// returns Rejected, and the menu list stays empty because the menu was not switched off.
TEST_F(PmodifyTest, RecordGoneBeforeOpeningKeepsTheFormClosed) {
  const auto recno = stored(junior());
  {
    auto t = table::Table::open(perbase(), table::Access::Exclusive);
    t.setDeleted(recno, true);
  }
  auto f = open(recno);
  EXPECT_FALSE(f->loaded());
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text, QString::fromUtf8(EntrySaveStore::kStaleRecord));
  EXPECT_EQ(f->run(), QDialog::Rejected);
  EXPECT_TRUE(menu.empty());
}

// Entering the committee box keeps the committee but empties the specialty and title that depend
// on it. The save therefore asks for the title and not for the committee.
TEST_F(PmodifyTest, EnteringTheCommitteeKeepsTheLoadedCommittee) {
  auto f = open(stored(junior()));
  enter(child<QComboBox>(f.get(), "SPECGRP"));
  leaveTo(f.get(), "CLASS");
  EXPECT_EQ(comboText(f.get(), "SPECGRP"), QStringLiteral("工程技术初级评委会"));
  const data::ApplicantDraft d = f->draft();
  EXPECT_EQ(d.specgrpcode, "301");
  EXPECT_EQ(d.dspeccode, "") << "the specialty follows the committee";
  EXPECT_EQ(d.nproffcode, "") << "the title follows the committee";
  save(f.get());
  const QString lines = interaction.messages().back().text;
  EXPECT_FALSE(lines.contains(QStringLiteral("申报人员的申报评委会没选择，请选择！"))) << lines.toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("申报人员的申报职务没选择，请选择！"))) << lines.toStdString();
}

TEST_F(PmodifyTest, EnteringTheTitleKeepsItAndThePractisingYears) {
  data::ApplicantDraft d = junior();
  d.levelcode = "02";
  d.specgrpcode = "209";
  d.dspeccode = "601";
  d.oproff1 = "主治医师";
  d.nproffcode = "220";
  auto f = open(stored(d));
  auto* caption = child<QLabel>(f.get(), "DAGE_CAPTION");
  // Confirms the starting caption, so the same check after the visit to the title box proves it
  // was kept and not set there for the first time.
  ASSERT_EQ(caption->text(), QStringLiteral("执业年限"));
  enter(child<QComboBox>(f.get(), "NPROFF"));
  leaveTo(f.get(), "POSITION");
  EXPECT_EQ(comboText(f.get(), "NPROFF"), QStringLiteral("主治医师"));
  EXPECT_EQ(f->draft().nproffcode, "220");
  EXPECT_EQ(caption->text(), QStringLiteral("执业年限"));
  EXPECT_EQ(textOf(f.get(), "DAGE"), "8");
}

struct LengthCase {
  const char* qualifier;
  const char* shown;
};

// Qualifiers "1" and "2" add three or two years to the college text; a blank one or "3" leaves the
// bare name.
TEST_F(PmodifyTest, CollegeLengthAtOpeningOnlyForAQualifierOfOneOrTwo) {
  for (const LengthCase& c : {LengthCase{"1", "大学(三年制)"}, LengthCase{"2", "大学(二年制)"},
                              LengthCase{"  ", "大学"}, LengthCase{"3", "大学"}}) {
    data::ApplicantDraft d = junior();
    d.levelcode = "01";
    d.specgrpcode = "144";
    d.nproffcode = "187";
    d.educ1.code = "07";
    d.dspec_1 = c.qualifier;
    auto f = open(stored(d));
    EXPECT_EQ(comboText(f.get(), "EDUC1"), QString::fromUtf8(c.shown)) << "[" << c.qualifier << "]";
    // Closes the form before the next round opens another on a new record.
    f->leave();
  }
}

// The duplicate check must react to a changed ID, not to a shared one. Retyping the same ID brings
// no complaint, and a save that touches another field goes through.
TEST_F(PmodifyTest, ARecordSharingItsIdWithAnotherIsSavedUnchanged) {
  data::ApplicantDraft other = junior();
  other.name = "李四";
  stored(other);  // the same ID, stored before IDs were unique
  const auto recno = stored(junior());
  {
    auto f = open(recno);
    type(f.get(), "ID", kId);
    leaveTo(f.get(), "COMPANY");
    EXPECT_FALSE(panel(f.get()).contains(QStringLiteral("身份证号码重复"))) << panel(f.get()).toStdString();
    f->leave();
  }
  // A second form is used because visiting the ID box in the first one cleared the type and exam
  // results, which would have stopped the save for another reason.
  auto f = open(recno);
  type(f.get(), "COMPANY", QStringLiteral("西城区设计院"));
  interaction.clear();
  save(f.get());
  EXPECT_FALSE(f->isVisible()) << interaction.texts().join("|").toStdString();
  EXPECT_EQ(table::Table::open(perbase()).read(recno).text("COMPANY"), "西城区设计院");
}

// Leaving the box with a duplicate ID isn't the last check: the save has to refuse it too and
// leave the record's bytes alone.
TEST_F(PmodifyTest, AnIdChangedToAnotherRecordsIsRefusedAtTheSave) {
  data::ApplicantDraft other = junior();
  other.id = "110101199203040042";
  stored(other);
  const auto recno = stored(junior());
  const std::string before = bytesOf(recno);
  auto f = open(recno);
  type(f.get(), "ID", "110101199203040042");
  leaveTo(f.get(), "COMPANY");
  // Entering the ID box cleared these three. Choosing them again keeps missing selections from
  // being what stops the save, so the duplicate ID is what gets tested.
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  choose(f.get(), "ENGLISH", QStringLiteral("A级合格"));
  choose(f.get(), "COMPUTER", QStringLiteral("考试合格"));
  interaction.clear();
  save(f.get());
  EXPECT_TRUE(interaction.texts().join("|").contains(QStringLiteral("身份证号码重复")));
  EXPECT_EQ(bytesOf(recno), before);
}

}  // namespace
}  // namespace lanshan::applicants

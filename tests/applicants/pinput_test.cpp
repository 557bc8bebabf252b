/*
 * Drives the PINPUT form as an operator would, filling fields, moving between them and pressing
 * buttons, and checks what it shows, reports and stores. Much of the form's work happens when a
 * field is entered or left, so the tests move the focus and run pending events before they look.
 * Questions that would open another window go to scripted pickers, which count their calls;
 * messages are collected by the interaction. The qualifier of a specialty or subject travels in
 * the shared login state as dspec_1, and saved applicants are read back from the table.
 */
#include "applicants/pinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "applicants/applicant_form_fixture.h"
#include "applicants/course_choice.h"
#include "applicants/pinput_bar.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "support/typing.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/strings.h"
#include "ui/field_editor.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {
namespace {

using ::lanshan::testing::typeText;

// The form receives the fixture's pickers, so a test sets an answer beforehand, such as
// stageAnswer, and afterwards reads how often the question was put.
class PinputTest : public ApplicantFormTest {
 protected:
  std::unique_ptr<Pinput> open() { return shown(std::make_unique<Pinput>(ctx, pickers)); }
  // The form with a level and a committee chosen, as most cases begin.
  std::unique_ptr<Pinput> openAt(const QString& level, const QString& committee) {
    // Level before committee, as the boxes follow each other on the form. A new form is opened on
    // each call, with nothing carried over from an earlier one.
    auto f = open();
    choose(f.get(), "LEVEL", level);
    choose(f.get(), "SPECGRP", committee);
    return f;
  }
};

TEST_F(PinputTest, OpensAtItsStartStateAndLeavesWithQuit) {
  // Stored before the form opens, because the form takes its first company and unit nature from
  // the last record in the table; the code 02 appears as 事业单位.
  addApplicant("110101198001010011", "西城区医院", "02");
  auto f = open();
  EXPECT_EQ(f->objectName(), "PINPUT");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("市内评审（含区局自评）申报人员数据录入"));
  EXPECT_EQ(state.syshelpcode, "101");
  EXPECT_FALSE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled());
  EXPECT_EQ(child<QPushButton>(f.get(), "cmdSave")->text(), QStringLiteral("本条存盘并转入下一条"));
  EXPECT_EQ(textOf(f.get(), "EXCELLENT"), "0");
  EXPECT_EQ(textOf(f.get(), "PASS"), "0");
  EXPECT_EQ(textOf(f.get(), "COMPANY"), QStringLiteral("西城区医院")) << "from the last record";
  EXPECT_EQ(child<QComboBox>(f.get(), "OWNER")->currentText(), QStringLiteral("事业单位"));
  EXPECT_FALSE(child<QComboBox>(f.get(), "NOEDUC")->isEnabled());
  EXPECT_FALSE(child<QLineEdit>(f.get(), "OPROFF2")->isEnabled());
  EXPECT_TRUE(child<QCheckBox>(f.get(), "EDUC1_TICK")->isChecked());
  QStringList captions;
  // All labels are collected and compared as whole texts, so the wide and leading blanks inside
  // the captions are part of what is checked.
  for (const QLabel* l : f->findChildren<QLabel*>()) captions << l->text();
  for (const char* c : {"姓名", "身份证号", "性别", "出生日期", "工作单位", "单位性质", "申报级别",
                        "申报评委会", "申报类型", "需否测试", "毕业学校", "所学专业", "学　　历",
                        "从事专业", "专业年限", "现受聘职务", "受聘年限", "申报职务", "行政职务",
                        "近五年考核情况", "  优　秀", "  称　职", "基本称职", "外　语", "计算机",
                        "继续教育", "年", "月"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(state.syshelpcode, "001");
  // Two entries, in this order: the menu bar is switched off when the form opens and on again when
  // it is left.
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
}

TEST_F(PinputTest, SavesTheApplicantAndStartsTheNextWithCompanyAndUnitNature) {
  auto f = open();
  fillJunior(f.get());
  EXPECT_EQ(child<QComboBox>(f.get(), "NOEDUC")->currentText(), QStringLiteral("不需测试"));
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("男"));
  // Both values come from the ID 110101198507150031: characters 7 to 14 give the date 1985.07.15,
  // and the 17th, a 3, is odd and so means a man.
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1985.07.15");
  // No photo in the library: the message box after the ID.
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_TRUE(interaction.messages()[0].text.startsWith(
      QStringLiteral("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！\n")));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  // The photo notice is removed here so that the next check sees messages from the save alone.
  interaction.clear();
  save(f.get());
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  ASSERT_EQ(count(), 1u);
  const auto r = last();
  EXPECT_EQ(r.text("NAME"), "张三");
  EXPECT_EQ(r.text("SPECGRP"), "301");
  EXPECT_EQ(r.text("NPROFF"), "301");
  EXPECT_EQ(r.text("GRADDATE1"), "2007.07");
  EXPECT_EQ(r.text("GRADDATE2"), ".") << "the empty second year, the dot, the empty month";
  EXPECT_EQ(r.text("NOEDUC"), "00");
  EXPECT_EQ(r.text("OWNER"), "02");
  EXPECT_EQ(r.text("REEDUC"), "F");
  EXPECT_EQ(textOf(f.get(), "NAME"), "");
  // After a save the year box starts again with 19, ready for the last two digits. The clear
  // button, tested further down, leaves it empty.
  EXPECT_EQ(textOf(f.get(), "GRADDATE1_YEAR"), "19");
  EXPECT_EQ(textOf(f.get(), "COMPANY"), QStringLiteral("东城区建筑设计院"));
  EXPECT_EQ(child<QComboBox>(f.get(), "OWNER")->currentText(), QStringLiteral("事业单位"));
  EXPECT_TRUE(child<QComboBox>(f.get(), "NOEDUC")->isEnabled());
}

TEST_F(PinputTest, SaveWithEverythingEmptyShowsTheLinesInMessshow) {
  auto f = open();
  // This box opens with 0, so it has to be cleared before the form is really empty.
  child<QLineEdit>(f.get(), "EXCELLENT")->clear();
  child<QLineEdit>(f.get(), "GOOD")->clear();
  save(f.get());
  ASSERT_EQ(interaction.messages().size(), 1u);
  const auto& m = interaction.messages()[0];
  EXPECT_EQ(m.title, QStringLiteral("错误信息"));
  const QStringList lines = m.text.split('\n');
  // The save gathers its complaints and shows them together, one to a line, instead of stopping at
  // the first. With 20 lines to show, nothing is stored.
  ASSERT_EQ(lines.size(), 20) << m.text.toStdString();
  EXPECT_EQ(lines.first(), QStringLiteral("申报人员姓名没有输入，请输入！"));
  EXPECT_EQ(lines.last(), QStringLiteral("申报人员的水平能力测试情况没有选择，请选择！"));
  EXPECT_EQ(count(), 0u);
}

TEST_F(PinputTest, IdOfSixteenComplainsPausesAndReturnsTheFocus) {
  auto f = open();
  // The box is a QLineEdit and a FieldEditor at once; the cast across gives access to the state of
  // its check, which goes from Unchecked to Complains and, after the correction, to Holds.
  auto* id = dynamic_cast<ui::FieldEditor*>(child<QLineEdit>(f.get(), "ID"));
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->constraint(), ui::FieldEditor::Constraint::Unchecked);
  type(f.get(), "ID", "1101011985071500");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  // Pending events are run before the checks, so that a change of focus posted while the box was
  // being left has taken place.
  QApplication::processEvents();
  EXPECT_EQ(panel(f.get()), QStringLiteral("身份证号码应为18位数字，请正确输入！"));
  EXPECT_EQ(id->constraint(), ui::FieldEditor::Constraint::Complains);
  ASSERT_EQ(interaction.pauses().size(), 1u);
  EXPECT_DOUBLE_EQ(interaction.pauses()[0], 1.0);
  EXPECT_TRUE(child<QLineEdit>(f.get(), "ID")->hasFocus());
  // An ID of the wrong length is not taken apart, so nothing is filled in from it.
  EXPECT_EQ(textOf(f.get(), "SEX"), "");
  // Corrected, the field holds.
  type(f.get(), "ID", "110101198507150031");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_EQ(id->constraint(), ui::FieldEditor::Constraint::Holds);
}

TEST_F(PinputTest, DuplicateIdComplainsAndStillFillsSexAndBirthDate) {
  addApplicant("110101199203040042", "西城区医院", "02");
  auto f = open();
  type(f.get(), "ID", "110101199203040042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_EQ(panel(f.get()), QStringLiteral("身份证号码重复，请正确输入！"));
  // The ID is well formed, so it is read although it is refused: its 17th character is 4, an even
  // number, which means a woman.
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("女"));
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1992.03.04");
  EXPECT_TRUE(child<QLineEdit>(f.get(), "ID")->hasFocus());
}

TEST_F(PinputTest, IdLeftWhileTheApplicantTableIsLockedSaysItCannotBeRead) {
  auto f = open();
  // The exclusive handle stays open to the end of the test, so the search for a duplicate cannot
  // read the table. Sex and birth date need nothing but the typed text and are filled in all the
  // same.
  auto other = table::Table::open(perbase(), table::Access::Exclusive);
  type(f.get(), "ID", "110101199203040042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_TRUE(interaction.messages()[0].text.contains(QStringLiteral("PERBASE.DBF")))
      << interaction.messages()[0].text.toStdString();
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("女")) << "the ID itself is still read";
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1992.03.04");
}

TEST_F(PinputTest, DuplicateIdIsRefusedAtSavingToo) {
  auto f = open();
  // The form is filled while the table has no such ID, so the check made on leaving the ID box
  // finds nothing. The record added next can be caught only by a second check during the save.
  fillJunior(f.get());
  // Another operator enters the same person meanwhile.
  addApplicant("110101198507150031", "西城区医院", "02");
  interaction.clear();
  save(f.get());
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().title, QStringLiteral("错误信息"));
  EXPECT_EQ(interaction.messages().back().text, QStringLiteral("身份证号码重复，请正确输入！"));
  // The one record is the other operator's.
  EXPECT_EQ(count(), 1u);
}

TEST_F(PinputTest, AppendRefusedKeepsEveryValue) {
  auto f = open();
  fillJunior(f.get());
  auto other = table::Table::open(perbase(), table::Access::Exclusive);
  save(f.get());
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.messages().back().icon, ui::Icon::Stop);
  // A refused append must not start the next applicant: the boxes and lists keep their contents,
  // so the operator need not type them again.
  EXPECT_EQ(textOf(f.get(), "NAME"), QStringLiteral("张三"));
  EXPECT_EQ(child<QComboBox>(f.get(), "NPROFF")->currentText(), QStringLiteral("助理工程师"));
  // The lock has to go before the table can be counted, and before the second attempt to save.
  other.close();
  EXPECT_EQ(count(), 0u);
  interaction.clear();
  save(f.get());
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  EXPECT_EQ(count(), 1u) << "the values kept are saved at the next attempt";
}

TEST_F(PinputTest, TeacherCommitteeAsksTheStageAndSpecialty716TakesTheName) {
  // The stage the picker will answer with; 3 is shown on the form as 小学.
  pickers->stageAnswer = "3";
  auto f = openAt(QStringLiteral("中级"), QStringLiteral("中小学教师中级评委会"));
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(pickers->stages, 1);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), QStringLiteral("(小学)"));
  auto* dspec = child<QComboBox>(f.get(), "DSPEC");
  const int row716 = dspec->findText(QStringLiteral("其他学科（需填写）"));
  ASSERT_GE(row716, 0);
  // Once a stage is chosen the list holds that stage's specialties, so a subject taught at another
  // one must be missing.
  for (int i = 0; i < dspec->count(); ++i)
    EXPECT_NE(dspec->itemText(i), QStringLiteral("物理")) << "a specialty of another stage";
  // Choosing by index leaves the focus where it is. The form reacts to the choice when the list is
  // left, which the next line brings about.
  dspec->setCurrentIndex(row716);
  enter(child<QLineEdit>(f.get(), "DAGE"));
  QApplication::processEvents();
  auto* name = child<QLineEdit>(f.get(), "DSPEC1");
  EXPECT_TRUE(name->isEnabled());
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(child<QLabel>(f.get(), "DSPEC1_CAPTION")->text(), QStringLiteral("专业名称"));
  name->clear();
  typeText(name, QStringLiteral("舞蹈"));
  enter(child<QLineEdit>(f.get(), "OPROFF1"));
  QApplication::processEvents();
  // Two forms of the same value: the state holds the stage code followed by the typed name, 3舞蹈,
  // while the box shows the name followed by the word for the stage.
  EXPECT_EQ(state.dspec_1, "3舞蹈");
  EXPECT_EQ(name->text(), QStringLiteral("舞蹈(小学)"));
  // The way out of the name box leads to the years first, even though the current post was asked
  // for. The next attempt goes through, so the detour happens once.
  EXPECT_TRUE(child<QLineEdit>(f.get(), "DAGE")->hasFocus()) << "the years come next";
  enter(child<QLineEdit>(f.get(), "OPROFF1"));
  EXPECT_TRUE(child<QLineEdit>(f.get(), "OPROFF1")->hasFocus()) << "then the current post";
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(pickers->stages, 2) << "every entry of the list asks again";
}

TEST_F(PinputTest, CourseListLeftWithQuitKeepsNameAndQualifier) {
  auto f = openAt(QStringLiteral("高级"), QStringLiteral("中专教师高级评委会"));
  choose(f.get(), "DSPEC", QStringLiteral("中职专业课"));
  enter(child<QLineEdit>(f.get(), "DAGE"));
  QApplication::processEvents();
  EXPECT_EQ(pickers->courses, 1);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), QStringLiteral("计算机应用"));
  // The state holds the course code directly followed by the course name. It is trimmed before
  // comparing because blanks may follow the name.
  EXPECT_EQ(text::trimRight(state.dspec_1), "710201计算机应用");
  enter(child<QLineEdit>(f.get(), "OPROFF1"));
  pickers->courseConfirmed = false;
  auto* name = child<QLineEdit>(f.get(), "DSPEC1");
  // The box is enabled by hand so that it can take the focus and ask for the course a second time.
  name->setEnabled(true);
  enter(name);
  EXPECT_EQ(pickers->courses, 2);
  // The list was opened again, as the count of 2 shows, and left without a confirmation. Name and
  // qualifier then have to stay as the first choice set them.
  EXPECT_EQ(name->text(), QStringLiteral("计算机应用"));
  EXPECT_EQ(text::trimRight(state.dspec_1), "710201计算机应用");
}

// An empty course table could not be left: it is not opened, and the
// operator is told why.
TEST_F(PinputTest, EmptyCourseListIsNotOpened) {
  // Empties the table. This needs exclusive access, and the temporary handle is gone at the end of
  // the statement, so the form can open the table afterwards.
  table::Table::open(data::TableCatalogue::path(inst.places(), state.folders,
                                                data::TableCatalogue::kSecondarySpecialties),
                     table::Access::Exclusive)
      .zap();
  auto f = openAt(QStringLiteral("高级"), QStringLiteral("中专教师高级评委会"));
  choose(f.get(), "DSPEC", QStringLiteral("中职专业课"));
  enter(child<QLineEdit>(f.get(), "DAGE"));
  QApplication::processEvents();
  // The count of 0 shows that the course window was not asked for, and the message below takes its
  // place.
  EXPECT_EQ(pickers->courses, 0);
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(CourseChoice::kNoCourses));
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), "");
}

TEST_F(PinputTest, CommitteeWithoutAListOfItsOwnGetsAnEmptyOne) {
  addCommittee("503", "经济系列中级评委会", "201-219", "101-149");
  auto f = openAt(QStringLiteral("中级"), QStringLiteral("工程技术中级评委会"));
  enter(child<QComboBox>(f.get(), "DSPEC"));
  // The list must first have rows under one committee; the empty list after the change then shows
  // that it was rebuilt, and that the old rows were not left standing.
  EXPECT_GT(child<QComboBox>(f.get(), "DSPEC")->count(), 0);
  choose(f.get(), "SPECGRP", QStringLiteral("经济系列中级评委会"));
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(child<QComboBox>(f.get(), "DSPEC")->count(), 0);
}

TEST_F(PinputTest, ApplicationTypeSixPresetsTheAbilityTest) {
  auto f = open();
  choose(f.get(), "LEVEL", QStringLiteral("中级"));
  choose(f.get(), "CLASS", QStringLiteral("援派人员申报"));
  enter(child<QLineEdit>(f.get(), "NAME"));
  QApplication::processEvents();
  auto* noeduc = child<QComboBox>(f.get(), "NOEDUC");
  EXPECT_TRUE(noeduc->isEnabled());
  EXPECT_EQ(noeduc->currentText(), QStringLiteral("应测试"));
  // The entry for no test is taken out of the list, so the preset cannot be changed to it. The
  // draft already holds 01, the code of the preset, where an applicant without a test is stored
  // with 00.
  EXPECT_EQ(noeduc->findText(QStringLiteral("不需测试")), -1);
  EXPECT_EQ(f->draft().noeduccode, "01");
}

TEST_F(PinputTest, WomanOfFortyNineSeesNoAgeExemption) {
  auto f = open();
  // Counted back from the current year, so the test does not age. With a birthday on 1 January she
  // has reached 49 on whichever day the test runs.
  const int year = text::today().year - 49;
  // The 17th character is 4, which makes the applicant a woman.
  type(f.get(), "ID", "110101" + QString::number(year) + "01010042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_EQ(child<QComboBox>(f.get(), "ENGLISH")->findText(QStringLiteral("年龄免试")), -1);
  EXPECT_EQ(child<QComboBox>(f.get(), "COMPUTER")->findText(QStringLiteral("年龄免试")), -1);
  // One year older, so 50: the exemption now appears in both lists. The two checks together fix
  // the limit between 49 and 50 and show that the lists follow a corrected ID.
  type(f.get(), "ID", "110101" + QString::number(year - 1) + "01010042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_GE(child<QComboBox>(f.get(), "ENGLISH")->findText(QStringLiteral("年龄免试")), 0);
  EXPECT_GE(child<QComboBox>(f.get(), "COMPUTER")->findText(QStringLiteral("年龄免试")), 0);
}

TEST_F(PinputTest, PolicyButtonWaitsForTheTitleAndShowsItsText) {
  auto f = openAt(QStringLiteral("初级"), QStringLiteral("工程技术初级评委会"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  choose(f.get(), "NPROFF", QStringLiteral("助理工程师"));
  // Choosing a title is not enough; the button is enabled when the title list is left.
  EXPECT_FALSE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled());
  enter(child<QLineEdit>(f.get(), "POSITION"));
  EXPECT_TRUE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled());
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdPolicy"), Qt::LeftButton);
  EXPECT_TRUE(pickers->policyText.startsWith(
      QStringLiteral("    按2019年东岭省职改办文件规定正常申报助理工程师学历、资历条件：\n")))
      << pickers->policyText.toStdString();
}

TEST_F(PinputTest, ClearEmptiesTheYearsAndDisablesTheAbilityTest) {
  auto f = open();
  type(f.get(), "NAME", QStringLiteral("李四"));
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  type(f.get(), "GRADDATE1_YEAR", "2001");
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdClear"), Qt::LeftButton);
  EXPECT_EQ(textOf(f.get(), "NAME"), "");
  // Empty, not 19 as after a save: clearing the form and starting the next applicant leave the
  // year in different states.
  EXPECT_EQ(textOf(f.get(), "GRADDATE1_YEAR"), "");
  EXPECT_FALSE(child<QComboBox>(f.get(), "NOEDUC")->isEnabled());
}

TEST_F(PinputTest, Committee117AsksTheScopeQuestionInAPlainBox) {
  auto f = openAt(QStringLiteral("高级"), QStringLiteral("工程技术高级评委会"));
  // Leaving the list under another committee first shows that the question depends on the
  // committee and not on leaving the list.
  leaveTo(f.get(), "CLASS");
  EXPECT_TRUE(interaction.messages().empty()) << "no question for another committee";
  choose(f.get(), "SPECGRP", QStringLiteral("农业技术高级评委会"));
  leaveTo(f.get(), "CLASS");
  ASSERT_EQ(interaction.messages().size(), 1u);
  const auto& m = interaction.messages()[0];
  EXPECT_EQ(m.text, QStringLiteral("请确认该申报人员的工作单位是否属于“基卫高”试行范围？"));
  EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  EXPECT_EQ(m.icon, ui::Icon::None);
  // The text is a question, but the box has an OK button alone, so no answer comes back and the
  // committee stays as chosen.
  EXPECT_EQ(m.buttons, ui::Buttons::Ok);
  EXPECT_EQ(f->draft().specgrpcode, "117");
}

TEST_F(PinputTest, LawMajorQuestionMarksTheSubjectsOfCollegeEducations) {
  auto f = openAt(QStringLiteral("中级"), QStringLiteral("公安技术中级评委会"));
  // The subject already carries a remark in brackets, so the test can see whether the new mark
  // replaces it or is added behind it.
  type(f.get(), "SSPEC1", QStringLiteral("治安管理(公安)"));
  choose(f.get(), "EDUC1", QStringLiteral("大学专科"));
  leaveTo(f.get(), "COLLEGE1");
  ASSERT_EQ(pickers->qualifiers, 1);
  EXPECT_EQ(pickers->asked[0].specgrpcode, "236");
  // The answer itself is kept in the state. For answer 1 the subject is cut at its first bracket
  // and gets the law mark: 治安管理(公安) becomes 治安管理(法律).
  EXPECT_EQ(state.dspec_1, "1");
  EXPECT_EQ(textOf(f.get(), "SSPEC1"), QStringLiteral("治安管理(法律)"));

  child<QCheckBox>(f.get(), "EDUC2_TICK")->click();
  type(f.get(), "SSPEC2", QStringLiteral("法学"));
  choose(f.get(), "EDUC2", QStringLiteral("大学专科"));
  leaveTo(f.get(), "COLLEGE2");
  // The first education was answered with law, so the second is not asked about and its subject
  // gets no mark.
  EXPECT_EQ(pickers->qualifiers, 1) << "a law major already answered";
  EXPECT_EQ(textOf(f.get(), "SSPEC2"), QStringLiteral("法学"));

  // Entering and leaving the first education again repeats the question. Answer 2 removes the mark
  // and puts nothing in its place.
  pickers->qualifierAnswer = "2";
  enter(child<QComboBox>(f.get(), "EDUC1"));
  leaveTo(f.get(), "COLLEGE1");
  EXPECT_EQ(pickers->qualifiers, 2);
  EXPECT_EQ(textOf(f.get(), "SSPEC1"), QStringLiteral("治安管理")) << "up to the first (";

  // The first education no longer counts as law, so the second is asked about now. 法学 has no
  // bracket, and the mark is simply added.
  pickers->qualifierAnswer = "1";
  enter(child<QComboBox>(f.get(), "EDUC2"));
  leaveTo(f.get(), "COLLEGE2");
  EXPECT_EQ(pickers->qualifiers, 3);
  EXPECT_EQ(textOf(f.get(), "SSPEC2"), QStringLiteral("法学(法律)"));

  // Replaces the college education by a degree; the count stays at 3 when the list is left.
  choose(f.get(), "EDUC1", QStringLiteral("大学本科"));
  leaveTo(f.get(), "COLLEGE1");
  EXPECT_EQ(pickers->qualifiers, 3) << "only a college education is asked about";
}

TEST_F(PinputTest, CollegeLengthQuestionFollowsTheTitle) {
  auto f = openAt(QStringLiteral("高级"), QStringLiteral("会计系列高级评委会"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  choose(f.get(), "EDUC1", QStringLiteral("大学专科"));
  leaveTo(f.get(), "COLLEGE1");
  choose(f.get(), "NPROFF", QStringLiteral("正高级会计师"));
  leaveTo(f.get(), "POSITION");
  // Still 0 after two occasions: leaving the education list for this committee and leaving the
  // title list with title 180.
  EXPECT_EQ(pickers->qualifiers, 0) << "title 180 asks nothing";
  EXPECT_EQ(child<QComboBox>(f.get(), "EDUC1")->currentText(), QStringLiteral("大学专科"));

  choose(f.get(), "NPROFF", QStringLiteral("高级会计师"));
  leaveTo(f.get(), "POSITION");
  // Title 187 under committee 144, with a college education, is what brings the question up. The
  // answer changes the education shown from 大学专科 to the three-year or two-year entry.
  ASSERT_EQ(pickers->qualifiers, 1);
  EXPECT_EQ(pickers->asked[0].nproffcode, "187");
  EXPECT_EQ(pickers->asked[0].specgrpcode, "144");
  EXPECT_EQ(child<QComboBox>(f.get(), "EDUC1")->currentText(), QStringLiteral("大学(三年制)"));

  pickers->qualifierAnswer = "2";
  // The same title is chosen again because the question follows from leaving the title list, not
  // from the education.
  choose(f.get(), "NPROFF", QStringLiteral("高级会计师"));
  leaveTo(f.get(), "POSITION");
  EXPECT_EQ(pickers->qualifiers, 2);
  EXPECT_EQ(child<QComboBox>(f.get(), "EDUC1")->currentText(), QStringLiteral("大学(二年制)"));
  EXPECT_EQ(f->draft().educ1.code, "07") << "the code stays behind the text shown";
}

TEST_F(PinputTest, NameTypedFor411SurvivesATitleChangeAndIsSaved) {
  // The first range takes in title 301 and the second takes in specialty 411, the two this test
  // chooses, so both are on offer under the new committee.
  addCommittee("364", "建材初级评委会", "301-309", "401-439");
  auto f = open();
  fillJunior(f.get());
  choose(f.get(), "SPECGRP", QStringLiteral("建材初级评委会"));
  choose(f.get(), "DSPEC", QStringLiteral("其他专业（需填写）"));
  leaveTo(f.get(), "DAGE");
  auto* name = child<QLineEdit>(f.get(), "DSPEC1");
  ASSERT_TRUE(name->hasFocus());
  EXPECT_EQ(child<QLabel>(f.get(), "DSPEC1_CAPTION")->text(), QStringLiteral("专业名称"));
  typeText(name, QStringLiteral("结构设计"));
  leaveTo(f.get(), "OPROFF1");
  // No code stands in front of the name here, unlike the teachers' 716, where the stage comes
  // first.
  EXPECT_EQ(state.dspec_1, "结构设计");
  // As with 716, the years come next and the current post can be reached at the second attempt.
  EXPECT_TRUE(child<QLineEdit>(f.get(), "DAGE")->hasFocus());
  leaveTo(f.get(), "OPROFF1");
  choose(f.get(), "NPROFF", QStringLiteral("助理工程师"));
  leaveTo(f.get(), "EXCELLENT");
  EXPECT_EQ(name->text(), "") << "the box empties on the screen";
  // Box and state differ from here on. The save takes the name from the state, so the emptied box
  // does not lose it, as the stored DSPEC1 shows below.
  EXPECT_EQ(state.dspec_1, "结构设计") << "the qualifier keeps the name";
  interaction.clear();
  save(f.get());
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  ASSERT_EQ(count(), 1u);
  EXPECT_EQ(last().text("DSPEC"), "411");
  EXPECT_EQ(last().text("DSPEC1"), "结构设计");
  EXPECT_EQ(last().text("SPECGRP"), "364");
}

TEST_F(PinputTest, TitleRefusedForAMissingLevelLeavesThePolicyButtonDisabled) {
  auto f = open();
  // The title list is entered with no level chosen. It refuses, complains and sends the focus to
  // the level.
  enter(child<QComboBox>(f.get(), "NPROFF"));
  QApplication::processEvents();
  EXPECT_EQ(panel(f.get()), QStringLiteral("申报人员的申报级别没有选择，请先选择！\n"
                                           "请在列表中选择申报人员的申报级别！"))
      << "the complaint, and the level's guidance beneath it";
  EXPECT_TRUE(child<QComboBox>(f.get(), "LEVEL")->hasFocus());
  leaveTo(f.get(), "NAME");
  EXPECT_FALSE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled())
      << "a list that refused the focus was never left";

  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "SPECGRP", QStringLiteral("工程技术初级评委会"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  // With the level and the rest chosen the list accepts the focus, so this time leaving it counts.
  enter(child<QComboBox>(f.get(), "NPROFF"));
  leaveTo(f.get(), "POSITION");
  EXPECT_TRUE(child<QPushButton>(f.get(), "cmdPolicy")->isEnabled())
      << "leaving the title list once is enough, a title chosen or not";
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdPolicy"), Qt::LeftButton);
  // The button works without a title, but there is then no rule to look up and the text says so.
  EXPECT_EQ(pickers->policyText, QStringLiteral("  未查到正常申报学历、资历条件！ "));
}

TEST_F(PinputTest, StageWordShowsOnlyForCommitteesNamedFirstForSchoolTeachers) {
  // The second committee's name contains the same words but begins with 市. The match is made at
  // the beginning of the name, so this committee shows neither the caption nor the stage word.
  addCommittee("226", "市中小学教师中级评委会", "249-250", "701-750");
  pickers->stageAnswer = "3";
  struct Case {
    QString committee;
    QString caption;
    QString shown;
  };
  for (const Case& c : {Case{QStringLiteral("中小学教师中级评委会"), QStringLiteral("任教学段"),
                             QStringLiteral("(小学)")},
                        Case{QStringLiteral("市中小学教师中级评委会"), QString(), QString()}}) {
    SCOPED_TRACE(c.committee.toStdString());
    // A new form for each committee, opened after the previous one was left with its quit button,
    // so no stage word can be carried over.
    auto f = openAt(QStringLiteral("中级"), c.committee);
    choose(f.get(), "DSPEC", QStringLiteral("语文"));
    EXPECT_EQ(textOf(f.get(), "DSPEC1"), c.shown) << "after the click";
    leaveTo(f.get(), "DAGE");
    EXPECT_EQ(child<QLabel>(f.get(), "DSPEC1_CAPTION")->text(), c.caption);
    EXPECT_EQ(textOf(f.get(), "DSPEC1"), c.shown);
    // The stage word is display only: the box stays disabled under both committees.
    EXPECT_FALSE(child<QLineEdit>(f.get(), "DSPEC1")->isEnabled());
    EXPECT_EQ(state.dspec_1, "3") << "the stage is kept either way";
    QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  }
}

TEST_F(PinputTest, MissingThresholdTableIsReportedAndTheFormDoesNotOpen) {
  std::filesystem::remove(
      data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kCheck));
  // The table is already missing when the form is built, and the constructor reports it. loaded()
  // turns false, and run() returns at once without showing the form.
  Pinput form(ctx, pickers);
  EXPECT_FALSE(form.loaded());
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_FALSE(interaction.messages()[0].text.isEmpty());
  EXPECT_EQ(form.run(), QDialog::Rejected);
  EXPECT_TRUE(menu.empty()) << "the menu bar was never switched off";
}

TEST_F(PinputTest, MissingSpecialtyTableIsReportedWhenTheListIsEntered) {
  auto f = open();
  // Removed after the form has opened without complaint: this table is first needed when the
  // specialty list is entered. A failure there leaves the list empty and the form in use.
  std::filesystem::remove(
      data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kSpefield));
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "SPECGRP", QStringLiteral("工程技术初级评委会"));
  leaveTo(f.get(), "DSPEC");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_EQ(child<QComboBox>(f.get(), "DSPEC")->count(), 0);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(PinputTest, FifteenCharacterIdNeverLooksForThePhoto) {
  auto f = open();
  type(f.get(), "NAME", QStringLiteral("张三"));
  leaveTo(f.get(), "ID");
  type(f.get(), "ID", "110101850715003");
  leaveTo(f.get(), "COMPANY");
  // The short ID holds a two-digit year, 850715, which is read as 1985. Its last character, 3, is
  // odd and gives a man.
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1985.07.15");
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("男"));
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  // The name is unchanged, so the length of the ID alone decides whether the photo is looked for.
  type(f.get(), "ID", "110101198507150031");
  leaveTo(f.get(), "COMPANY");
  ASSERT_EQ(interaction.messages().size(), 1u) << "an 18-character ID does";
  EXPECT_TRUE(interaction.messages()[0].text.endsWith(
      QStringLiteral("\n  请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况 ")));
}

TEST_F(PinputTest, AgeAboveSixtyIsWarnedExceptAt724) {
  // Born on 1 January 61 years ago, so he is past sixty on any day of the year. The 17th character
  // is 3, which makes him a man.
  const QString id = "110101" + QString::number(text::today().year - 61) + "01010031";
  for (const char* unit : {"701", "724001"}) {
    SCOPED_TRACE(unit);
    // Set before the form is opened. The second code is longer than 724 and merely begins with it,
    // so the exemption goes by the prefix.
    state.mycompcode = unit;
    interaction.clear();
    auto f = open();
    type(f.get(), "ID", id);
    leaveTo(f.get(), "COMPANY");
    const bool warned = interaction.texts().contains(QStringLiteral("年龄大于六十岁不能申报！"));
    EXPECT_EQ(warned, std::string(unit) == "701");
    if (warned) {
      EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
    }
    // The warning is for information: the operator moves on to the company, whereas a complaint
    // about the ID brings the focus back.
    EXPECT_TRUE(child<QLineEdit>(f.get(), "COMPANY")->hasFocus()) << "the focus is not moved";
    QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  }
}

TEST_F(PinputTest, RegionalExemptionAwayFromTheOuterDistrictsIsQuestioned) {
  auto f = open();
  type(f.get(), "ID", "110101197001010031");
  choose(f.get(), "LEVEL", QStringLiteral("中级"));
  // Drops what the ID and the level may have reported, so the one message counted below belongs to
  // the exemption.
  interaction.clear();
  choose(f.get(), "ENGLISH", QStringLiteral("地域免试"));
  leaveTo(f.get(), "COMPUTER");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("请检查是否符合远城区中级外语年龄免试（地域免试）条件！"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  // The focus returns to the list in question, although the next one had been asked for.
  EXPECT_TRUE(child<QComboBox>(f.get(), "ENGLISH")->hasFocus());
}

TEST_F(PinputTest, BarOpensTheFormModally) {
  // pinputBar does not return while the form is open. The timer is therefore set beforehand, fires
  // inside the form's own event loop and presses quit; without it the test would wait without end.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "PINPUT" && w->isVisible())
        QTest::mouseClick(w->findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
  });
  pinputBar(ctx);
  EXPECT_EQ(state.syshelpcode, "001");
  // The same two steps as for a form opened directly, so the menu is usable again after the call.
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace lanshan::applicants

namespace lanshan::applicants {
namespace {

// What a keyboard walk in a real window met, each held here.
TEST_F(PinputTest, BoxesShowTheirLongestContent) {
  auto f = open();
  auto* id = child<QLineEdit>(f.get(), "ID");
  // The width is measured with the box's own font for eighteen digits, so the check holds
  // whichever font the machine uses.
  EXPECT_GE(id->width(), id->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('8'))))
      << "all 18 digits of an ID are seen";
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  auto* committee = child<QComboBox>(f.get(), "SPECGRP");
  // The committee names are put into the list when it is entered, so measuring before that would
  // find nothing.
  enter(committee);
  int longest = 0;
  for (int i = 0; i < committee->count(); ++i)
    longest = std::max(longest, committee->fontMetrics().horizontalAdvance(committee->itemText(i)));
  // Compared with the widest name in the list, not with the one currently shown.
  EXPECT_GE(committee->width(), longest) << "the committee's whole name shows";
}

TEST_F(PinputTest, TickBoxesAreCaptionedAndTabFollowsTheScreen) {
  auto f = open();
  for (const char* tick : {"EDUC1_TICK", "EDUC2_TICK", "OPROFF1_TICK", "OPROFF2_TICK", "NPROFF1_TICK"})
    EXPECT_FALSE(child<QCheckBox>(f.get(), tick)->text().isEmpty()) << tick;
  QStringList captions;
  for (const QLabel* l : f->findChildren<QLabel*>()) captions << l->text();
  EXPECT_EQ(captions.count(QStringLiteral("现受聘职务")), 1) << "the earlier post has a caption of its own";
  // The ability test, once the type has enabled it, comes next to the type.
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  // A real Tab key, because the point is where the form leads next; the usual helpers name their
  // destination themselves.
  QTest::keyClick(child<QComboBox>(f.get(), "CLASS"), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_TRUE(child<QComboBox>(f.get(), "NOEDUC")->hasFocus());
  // Row by row: name, ID, company, unit nature, level, committee.
  QStringList order;
  // Follows the focus chain from the name box and skips widgets without a name and those Tab does
  // not stop at. The chain is a ring, so the walk ends by number, after six.
  for (QWidget* w = child<QLineEdit>(f.get(), "NAME"); order.size() < 6; w = w->nextInFocusChain())
    if (!w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus)) order << w->objectName();
  EXPECT_EQ(order, (QStringList{"NAME", "ID", "COMPANY", "OWNER", "LEVEL", "SPECGRP"}));
}

TEST_F(PinputTest, SavingOverADuplicateIdShowsItsNoticeBeforeTheErrorList) {
  addApplicant("110101198507150031", "西城区医院", "02");
  auto f = open();
  type(f.get(), "NAME", QStringLiteral("张三丰"));
  type(f.get(), "ID", "110101198507150031");
  interaction.clear();
  // The button takes the focus from the ID box: the box is left first.
  child<QPushButton>(f.get(), "cmdSave")->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  save(f.get());
  ASSERT_GE(interaction.messages().size(), 2u) << interaction.texts().join("|").toStdString();
  // Leaving the ID box with a name and an 18-character ID looks for the photo and reports it
  // missing in a plain box. The save that follows puts its errors into the list window, which the
  // messshow flag tells apart.
  EXPECT_FALSE(interaction.messages()[0].messshow) << "the photo notice comes first";
  EXPECT_TRUE(interaction.messages().back().messshow) << "then the error list, alone";
  EXPECT_TRUE(interaction.messages().back().text.contains(QStringLiteral("身份证号码重复")));
}

TEST_F(PinputTest, ClearEmptiesThePanel) {
  auto f = open();
  // Ten digits are not a complete ID, so leaving the box puts a complaint into the panel; without
  // it the check after the clear would prove nothing.
  type(f.get(), "ID", "1101011985");
  leaveTo(f.get(), "COMPANY");
  ASSERT_FALSE(panel(f.get()).isEmpty());
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdClear"), Qt::LeftButton);
  EXPECT_EQ(panel(f.get()), "");
}

TEST_F(PinputTest, ACommitteeListLeftWithoutAChoiceStoresNone) {
  auto f = openAt(QStringLiteral("初级"), QStringLiteral("工程技术初级评委会"));
  leaveTo(f.get(), "CLASS");
  ASSERT_EQ(f->draft().specgrpcode, "301");
  enter(child<QComboBox>(f.get(), "SPECGRP"));  // the list is built anew
  // Nothing is picked this time. The earlier code 301 must go along with the text, or the record
  // would hold a committee that the operator does not see.
  leaveTo(f.get(), "CLASS");
  EXPECT_EQ(child<QComboBox>(f.get(), "SPECGRP")->currentText(), "");
  EXPECT_EQ(f->draft().specgrpcode, "") << "the screen shows none, so none is stored";
}

TEST_F(PinputTest, ANewApplicantIsStoredNotPrinted) {
  auto f = open();
  fillJunior(f.get());
  interaction.clear();
  save(f.get());
  ASSERT_EQ(count(), 1u);
  // The value is optional, so this tells a stored false from a field left blank.
  EXPECT_EQ(last().logical("PRINTID"), std::optional<bool>(false));
}

TEST_F(PinputTest, TeacherSpecialty716KeepsTheStageOutOfTheName) {
  pickers->stageAnswer = "3";
  auto f = openAt(QStringLiteral("中级"), QStringLiteral("中小学教师中级评委会"));
  auto* dspec = child<QComboBox>(f.get(), "DSPEC");
  enter(dspec);
  dspec->setCurrentIndex(dspec->findText(QStringLiteral("其他学科（需填写）")));
  leaveTo(f.get(), "DAGE");
  auto* name = child<QLineEdit>(f.get(), "DSPEC1");
  ASSERT_TRUE(name->hasFocus());
  // If the word for the stage were still in the box, typing would add to it and the stage would
  // end up inside the name as well as in front of it.
  EXPECT_EQ(name->text(), "") << "the typed name takes the place of the stage";
  typeText(name, QStringLiteral("舞蹈"));
  leaveTo(f.get(), "OPROFF1");
  EXPECT_EQ(state.dspec_1, "3舞蹈");
}

TEST_F(PinputTest, EnteringTheTitleAgainKeepsItAndThePractisingYears) {
  auto f = open();
  type(f.get(), "NAME", QStringLiteral("李医生"));
  type(f.get(), "ID", "110101198507150031");
  type(f.get(), "COMPANY", QStringLiteral("东城区医院"));
  choose(f.get(), "OWNER", QStringLiteral("事业单位"));
  choose(f.get(), "LEVEL", QStringLiteral("中级"));
  choose(f.get(), "SPECGRP", QStringLiteral("卫生技术中级评委会"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  type(f.get(), "OPROFF1", QStringLiteral("主治医师"));
  choose(f.get(), "NPROFF", QStringLiteral("主治医师"));
  leaveTo(f.get(), "POSITION");
  auto* caption = child<QLabel>(f.get(), "DAGE_CAPTION");
  ASSERT_EQ(caption->text(), QStringLiteral("执业年限"));
  // This title changes the caption to 执业年限, and the changed meaning sends the focus to the years
  // although the position was asked for.
  ASSERT_TRUE(child<QLineEdit>(f.get(), "DAGE")->hasFocus()) << "the caption changed";
  type(f.get(), "DAGE", "8");
  leaveTo(f.get(), "TOTAL1");
  // Back to the title and on, as a clerk tabbing through the form would.
  enter(child<QComboBox>(f.get(), "NPROFF"));
  leaveTo(f.get(), "POSITION");
  EXPECT_EQ(child<QComboBox>(f.get(), "NPROFF")->currentText(), QStringLiteral("主治医师"));
  EXPECT_EQ(f->draft().nproffcode, "220");
  EXPECT_EQ(caption->text(), QStringLiteral("执业年限"));
  EXPECT_EQ(textOf(f.get(), "DAGE"), "8");
  EXPECT_TRUE(child<QLineEdit>(f.get(), "POSITION")->hasFocus()) << "no way back to the years";
}

TEST_F(PinputTest, AfterTheSaveOfAnApplicantWithAPhotoTheFormReturnsToItsNormalSize) {
  // The photo is found by its name, ID and then applicant, so the three letters inside are enough
  // for this test.
  std::ofstream(inst.root() / "EMAIL" / "照片库" / "110101198507150031张三.JPG") << "jpg";
  auto f = open();
  // Taken before the photo is found, as the size to which the form has to return after the save.
  const QSize normal = f->size();
  fillJunior(f.get());
  ASSERT_TRUE(f->isMaximized()) << "the photo found covers the screen";
  save(f.get());
  ASSERT_EQ(count(), 1u) << interaction.texts().join("|").toStdString();
  EXPECT_FALSE(f->isMaximized());
  EXPECT_EQ(f->size(), normal);
}

}  // namespace
}  // namespace lanshan::applicants

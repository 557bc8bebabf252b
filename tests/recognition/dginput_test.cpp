/*
 * Drives the entry and modification form for recognised people through its widgets, as an operator
 * would, and then reads the register to see what was stored. Much of the form's work happens when
 * the focus enters or leaves a field: lists are filled, sex and birth are taken from the ID, and
 * the course picker opens. The order in which helpers visit the fields is therefore part of each
 * test. Saving runs the checks and the duplicate search, then adds a record in entry mode or
 * rewrites the loaded one in modification mode.
 */
#include "recognition/dginput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "applicants/applicant_form_pickers.h"
#include "applicants/course_choice.h"
#include "data/recognition_store.h"
#include "data/table_catalogue.h"
#include "recognition/recognition_checks.h"
#include "support/form_driver.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "support/typing.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/strings.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;

// Answers the course picker as an operator would: the course at `row`, or
// "退出" when not confirming.
class CoursePickers : public applicants::ApplicantFormPickers {
 public:
  bool confirm = true;
  std::size_t row = 2;
  int opened = 0;
  // The name goes out in token and the code with the name in token1. On refusal both are left
  // untouched and false is returned, but the opening is still counted.
  bool course(ui::Context&, const std::vector<applicants::Dspec432List::Course>& list,
              std::string& token, std::string& token1, QWidget*) override {
    ++opened;
    if (!confirm) return false;
    token = list.at(row).name;
    token1 = list.at(row).code1 + list.at(row).name;
    return true;
  }
};

// The session base supplies the installation, settings and scripted messages, and the form driver
// supplies the typing and choosing helpers. Both are built before the constructor body uses them.
class DginputTest : public ::testing::Test,
                    protected lanshan::testing::FormDriver,
                    protected lanshan::testing::OfficeSession {
 protected:
  DginputTest() {
    auto company = C::open(inst.places(), state.folders, C::kCompany);
    auto r = company.blank();
    // This department number becomes the front of the CODE given to people entered in these tests.
    r.setText("DEPART", "810");
    company.append(r);
  }

  std::unique_ptr<Dginput> open(Dginput::Mode mode = Dginput::Mode::Input,
                                std::uint32_t recnum = 0) {
    auto f = std::make_unique<Dginput>(ctx, mode, recnum, pickers);
    // A form that could not load is returned without being shown, so a caller in modification mode
    // has to test loaded() first.
    if (!f->loaded()) return f;
    showActive(f.get());
    return f;
  }
  QStringList rows(QWidget* f, const char* name) {
    auto* c = child<QComboBox>(f, name);
    // Lists are filled on entry, so the focus must move there before the items are read. Trimming
    // removes the padding of the stored names.
    enter(c);
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i).trimmed();
    return out;
  }
  void blank(QWidget* f, const char* name) {
    auto* e = child<QLineEdit>(f, name);
    enter(e);
    e->clear();
  }
  QWidget* focused() { return QApplication::focusWidget(); }
  void save(QWidget* f) {
    QTest::mouseClick(child<QPushButton>(f, "cmdSave"), Qt::LeftButton);
    // Pending events are handled first, so the checks that follow see the final focus and
    // visibility.
    QApplication::processEvents();
  }

  // A person transferred in (class "3"), junior, as an operator types him.
  void fillTransferred(QWidget* f, const char* id = "390102198502143017") {
    // CLASS, LEVEL and SPECGRP must be chosen in this order, since each decides what the next one
    // offers. Sex and birth are not typed: they follow from the ID once the focus moves on to
    // COMPANY.
    type(f, "NAME", QStringLiteral("罗斌"));
    type(f, "ID", id);
    type(f, "COMPANY", QStringLiteral("西郊区建设工程公司"));
    choose(f, "OWNER", QStringLiteral("国有企业"));
    choose(f, "CLASS", QStringLiteral("外地调入人员"));
    choose(f, "LEVEL", QStringLiteral("初级"));
    choose(f, "SPECGRP", QStringLiteral("工程技术初级"));
    choose(f, "NPROFF", QStringLiteral("助理工程师"));
    type(f, "EDATE_YEAR", "2019");
    type(f, "EDATE_MONTH", "3");
    type(f, "EDATE_DAY", "7");
    type(f, "OSPECGRP", QStringLiteral("东岭市工程技术初级评委会"));
    // Takes the first specialty on offer, whatever it is called; value(0) gives an empty string if
    // the list is empty.
    choose(f, "DSPEC", rows(f, "DSPEC").value(0));
    type(f, "DAGE", "8");
    type(f, "GRADDATE1_YEAR", "2007");
    type(f, "GRADDATE1_MONTH", "7");
    type(f, "COLLEGE1", QStringLiteral("东岭大学"));
    type(f, "SSPEC1", QStringLiteral("土木工程"));
    choose(f, "EDUC1", QStringLiteral("大学本科"));
  }

  table::Table perb() { return C::open(inst.places(), state.folders, C::kPerb); }
  // Returns the number of the new record, which modification tests hand to the form. The default
  // code ends in 34 while CLASS is 2 and LEVEL is 4, so a save that rebuilds this ending becomes
  // visible.
  std::uint32_t addPerson(const char* name, const char* id, const char* code = "81000434") {
    auto t = perb();
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("NAME", name);
    r.setText("ID", id);
    r.setLogical("SEX", true);
    // Cuts the birth date out of an 18-character ID: 390121198209171718 gives 1982/09/17.
    r.setText("BIRTHDATE", std::string(id).substr(6, 4) + "/" + std::string(id).substr(10, 2) +
                               "/" + std::string(id).substr(12, 2));
    r.setText("COMPANY", "西郊区第一中学");
    r.setText("OWNER", "02");
    r.setText("CLASS", "2");
    r.setText("LEVEL", "4");
    r.setText("SPECGRP", "301");
    r.setText("NPROFF", "301");
    r.setText("EDATE", "2015/05/03");
    r.setText("OSPECGRP", "某军区工程技术评审委员会");
    r.setText("DSPEC", "101");
    r.setNumber("DAGE", 8);
    r.setText("GRADDATE1", "2005/07");
    r.setText("COLLEGE1", "东岭大学");
    r.setText("SSPEC1", "土木工程");
    r.setText("EDUC1", "06");
    r.setText("ZC_FILENO", "20260008");
    return t.append(r);
  }

  // Shared with the form, so a test can change the answer or read the count while the form is
  // open.
  std::shared_ptr<CoursePickers> pickers = std::make_shared<CoursePickers>();
};

TEST_F(DginputTest, OpensEmptyForEntry) {
  auto f = open();
  EXPECT_EQ(f->objectName(), "DGINPUT");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("认定人员数据录入"));
  // The help code belongs to the open form and must go back to 001 when it is left, as the end of
  // this test checks.
  EXPECT_EQ(state.syshelpcode, "131");
  EXPECT_EQ(child<QPushButton>(f.get(), "cmdSave")->text(), QStringLiteral("存  盘"));
  EXPECT_TRUE(child<QPushButton>(f.get(), "cmdClear")->isVisible());
  EXPECT_EQ(textOf(f.get(), "COMPANY"), "") << "an empty table gives no work unit";
  EXPECT_FALSE(child<QLineEdit>(f.get(), "DSPEC1")->isEnabled());
  // The second education's fields stay disabled until its box is ticked.
  EXPECT_FALSE(child<QLineEdit>(f.get(), "GRADDATE2_YEAR")->isEnabled());
  EXPECT_EQ(focused(), child<QWidget>(f.get(), "NAME"));
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(state.syshelpcode, "001");
}

TEST_F(DginputTest, SavesThePersonAndStartsTheNextWithTheWorkUnit) {
  auto f = open();
  fillTransferred(f.get());
  save(f.get());
  ASSERT_EQ(perb().count(), 1u) << panel(f.get()).toStdString();
  const auto r = perb().read(1);
  EXPECT_EQ(r.text("CODE"), "810   34");
  // The department number 810 is padded to six characters, then class 3 and level 4 follow.
  EXPECT_EQ(r.text("NAME"), "罗斌");
  EXPECT_EQ(r.logical("SEX"), true);
  EXPECT_EQ(r.text("BIRTHDATE"), "1985/02/14");
  // The month and day were typed as 3 and 7, so the zeros were added while saving.
  EXPECT_EQ(r.text("EDATE"), "2019/03/07") << "months and days with two digits";
  EXPECT_EQ(r.text("GRADDATE1"), "2007/07");
  EXPECT_EQ(r.text("OWNER"), "03");
  EXPECT_EQ(r.text("SPECGRP"), "301");
  EXPECT_EQ(r.text("NPROFF"), "301");
  EXPECT_EQ(r.number("DAGE"), 8);
  EXPECT_EQ(r.text("EDUC2"), "");
  // Ready for the next person, with the work unit and its nature.
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(textOf(f.get(), "NAME"), "");
  EXPECT_EQ(textOf(f.get(), "ID"), "");
  EXPECT_EQ(textOf(f.get(), "COMPANY"), QStringLiteral("西郊区建设工程公司"));
  EXPECT_EQ(child<QComboBox>(f.get(), "OWNER")->currentText(), QStringLiteral("国有企业"));
  // Of the three choices looked at here, the class is reset while the work unit and its nature
  // stay, since those are likely to be shared by the next person.
  EXPECT_EQ(child<QComboBox>(f.get(), "CLASS")->currentIndex(), -1);
  EXPECT_EQ(focused(), child<QWidget>(f.get(), "NAME"));
  // The second person needs neither entered again.
  type(f.get(), "NAME", QStringLiteral("韩宇"));
  // COMPANY and OWNER are skipped from here on; the stored record below must have them from the
  // first person.
  type(f.get(), "ID", "390111198802183151");
  choose(f.get(), "CLASS", QStringLiteral("外地调入人员"));
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "SPECGRP", QStringLiteral("农业技术初级"));
  choose(f.get(), "NPROFF", QStringLiteral("助理农艺师"));
  type(f.get(), "EDATE_YEAR", "2020");
  type(f.get(), "EDATE_MONTH", "09");
  type(f.get(), "EDATE_DAY", "01");
  type(f.get(), "OSPECGRP", QStringLiteral("东岭市农业技术初级评委会"));
  choose(f.get(), "DSPEC", rows(f.get(), "DSPEC").value(0));
  type(f.get(), "DAGE", "6");
  type(f.get(), "GRADDATE1_YEAR", "2010");
  type(f.get(), "GRADDATE1_MONTH", "06");
  type(f.get(), "COLLEGE1", QStringLiteral("东岭农业大学"));
  type(f.get(), "SSPEC1", QStringLiteral("农学"));
  choose(f.get(), "EDUC1", QStringLiteral("大学本科"));
  save(f.get());
  ASSERT_EQ(perb().count(), 2u) << panel(f.get()).toStdString();
  EXPECT_EQ(perb().read(2).text("COMPANY"), "西郊区建设工程公司");
  EXPECT_EQ(perb().read(2).text("OWNER"), "03");
}

// Each failure: its message in the panel with the bell and the pause, the
// focus on its field, nothing written.
TEST_F(DginputTest, FirstFailingCheckGoesToItsField) {
  struct Case {
    const char* what;
    // Receives a form that would pass all checks and breaks a single thing in it, so the message
    // can be traced to that one change.
    std::function<void(QWidget*)> spoil;
    const char* message;
    const char* focus;
  };
  const std::vector<Case> cases = {
      {"short name", [](QWidget* f) { type(f, "NAME", QStringLiteral("罗")); },
       "认定人员姓名不足两个汉字，请更正！", "NAME"},
      {"no committee", [this](QWidget* f) { blank(f, "OSPECGRP"); },
       "必须输入待认定人员取得资格所在的评审委员会名称！", "OSPECGRP"},
      {"graduation month", [](QWidget* f) { type(f, "GRADDATE1_MONTH", "13"); },
       "认定人员第一学历的毕业时间中的月份有误，请修改！", "GRADDATE1_MONTH"},
      {"second education ticked and blank",
       [](QWidget* f) {
         // Ticking the box makes the second education required. Its fields are still empty, and
         // the graduation year is the first one tested.
         enter(child<QWidget>(f, "EDUC2_TICK"));
         QTest::mouseClick(child<QCheckBox>(f, "EDUC2_TICK"), Qt::LeftButton);
       },
       "认定人员第二学历的毕业时间中的年份有误，请修改！", "GRADDATE2_YEAR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new form per case keeps one case's spoiled field out of the next. As nothing is saved, the
    // register stays empty and the same ID can be used again without being a duplicate.
    auto f = open();
    fillTransferred(f.get());
    c.spoil(f.get());
    // Filling in the form can already raise messages, such as the one about a missing photo, so
    // the record is cleared to leave just what the save causes.
    interaction.clear();
    save(f.get());
    EXPECT_EQ(perb().count(), 0u);
    EXPECT_TRUE(panel(f.get()).contains(QString::fromUtf8(c.message))) << panel(f.get()).toStdString();
    EXPECT_EQ(focused(), child<QWidget>(f.get(), c.focus));
    EXPECT_GE(interaction.bells(), 1);
    EXPECT_FALSE(interaction.pauses().empty());
    f->leave();
  }
}

// The duplicate is tested after a failed field check and takes its place,
// the focus on the name box.
TEST_F(DginputTest, DuplicateAfterAFailedFieldCheckReplacesIt) {
  // The stored person has another name but the same ID, so the number alone makes the duplicate.
  addPerson("冯涛", "390102198502143017");
  auto f = open();
  fillTransferred(f.get());
  type(f.get(), "NAME", QStringLiteral("罗"));
  // Both the short name and the missing years would fail their own checks, yet the panel must show
  // the duplicate message instead.
  blank(f.get(), "DAGE");
  save(f.get());
  EXPECT_EQ(perb().count(), 1u);
  EXPECT_TRUE(panel(f.get()).contains(QString::fromUtf8(RecognitionChecks::kDuplicate)));
  EXPECT_FALSE(panel(f.get()).contains(QStringLiteral("认定人员姓名不足两个汉字")));
  EXPECT_EQ(focused(), child<QWidget>(f.get(), "NAME"));
}

TEST_F(DginputTest, EighteenCharacterIdWhoseFifteenFormIsStoredIsADuplicate) {
  // The older 15-character form lacks the century and the final check character: 390102 19 850214
  // 301 7 becomes 390102 850214 301.
  addPerson("冯涛", "390102850214301");
  auto f = open();
  fillTransferred(f.get(), "390102198502143017");
  save(f.get());
  EXPECT_EQ(perb().count(), 1u);
  EXPECT_TRUE(panel(f.get()).contains(QString::fromUtf8(RecognitionChecks::kDuplicate)));
}

// In a 15-character number the last digit gives the sex, here 2, even and so female, and 850214 is
// read as 14 February 1985.
TEST_F(DginputTest, IdFillsSexAndBirth) {
  auto f = open();
  type(f.get(), "ID", "390102850214302");
  // Moving to another field is what makes the form evaluate the ID.
  enter(child<QWidget>(f.get(), "COMPANY"));
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("女"));
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE_YEAR"), "1985");
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE_MONTH"), "02");
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE_DAY"), "14");
  EXPECT_TRUE(interaction.messages().empty()) << "a 15-character number raises no photo message";
  // Ten characters are no usable number, so the values derived from the previous one must be
  // emptied instead of staying beside the wrong ID.
  type(f.get(), "ID", "3901021985");
  enter(child<QWidget>(f.get(), "COMPANY"));
  EXPECT_EQ(textOf(f.get(), "SEX"), "");
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE_YEAR"), "");
  // An 18-character number and a name of two characters without a photo.
  type(f.get(), "NAME", QStringLiteral("罗斌"));
  type(f.get(), "ID", "390102198502143017");
  enter(child<QWidget>(f.get(), "COMPANY"));
  // Exactly one message also proves that the incomplete number before it raised none.
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_TRUE(interaction.messages()[0].text.contains(QStringLiteral("未发现与此人基本数据匹配的电子照片")));
}

TEST_F(DginputTest, CascadesOfClassLevelAndSeries) {
  auto f = open();
  // No class: the level list only writes its hint.
  enter(child<QWidget>(f.get(), "LEVEL"));
  EXPECT_EQ(panel(f.get()), QStringLiteral("请先选择认定类型，再选择认定级别！"));
  EXPECT_EQ(child<QComboBox>(f.get(), "LEVEL")->count(), 0);
  // No level: the series list refuses and sends the focus to the level.
  choose(f.get(), "CLASS", QStringLiteral("军队转业干部"));
  enter(child<QWidget>(f.get(), "SPECGRP"));
  EXPECT_TRUE(panel(f.get()).contains(QStringLiteral("请首先确定认定级别")));
  EXPECT_EQ(focused(), child<QWidget>(f.get(), "LEVEL"));
  // Class 2 offers the full five levels, against three for class 1 at the end of this test.
  EXPECT_EQ(rows(f.get(), "LEVEL").size(), 5);
  choose(f.get(), "LEVEL", QStringLiteral("中级"));
  EXPECT_EQ(rows(f.get(), "SPECGRP"),
            (QStringList{"工程技术中级", "卫生技术中级", "中专教师中级", "中等职业学校教师中级",
                         "中小学教师中级", "会计中级", "中小学教师中学中级", "中小学教师小学中级"}));
  // Level 员级 has no series of its own and is given the junior ones, unlike the print dialog, where
  // the same level offers none.
  choose(f.get(), "LEVEL", QStringLiteral("员级"));
  EXPECT_TRUE(rows(f.get(), "SPECGRP").contains(QStringLiteral("工程技术初级")));
  for (const QString& s : rows(f.get(), "SPECGRP")) EXPECT_TRUE(s.endsWith(QStringLiteral("初级")));
  // A level chosen under class 2 stays when the class becomes 1.
  choose(f.get(), "LEVEL", QStringLiteral("正高级"));
  choose(f.get(), "SPECGRP", QStringLiteral("工程技术正高级"));
  type(f.get(), "EDATE_YEAR", "2015");
  type(f.get(), "OSPECGRP", QStringLiteral("某评委会"));
  choose(f.get(), "CLASS", QStringLiteral("外地调入人员"));
  // Leaving the class list is what applies the new class, so the focus moves away before the date
  // is read.
  enter(child<QWidget>(f.get(), "NAME"));
  EXPECT_EQ(textOf(f.get(), "EDATE_YEAR"), "2015") << "from 2 to 3 the date stays";
  choose(f.get(), "CLASS", QStringLiteral("毕业生考核认定"));
  enter(child<QWidget>(f.get(), "NAME"));
  // Changing to class 1 empties and disables the evaluation date and committee but does not touch
  // the level and series codes, although the list of that class no longer offers this level.
  EXPECT_EQ(f->draft().levelcode, "1");
  EXPECT_EQ(f->draft().nspecgrpcode, "001");
  EXPECT_EQ(textOf(f.get(), "EDATE_YEAR"), "");
  EXPECT_EQ(textOf(f.get(), "OSPECGRP"), "");
  EXPECT_FALSE(child<QLineEdit>(f.get(), "EDATE_YEAR")->isEnabled());
  EXPECT_EQ(child<QLabel>(f.get(), "NPROFF_CAPTION")->text(), QStringLiteral("待认定资格"));
  // The level list of class 1 offers the levels above 2 only.
  EXPECT_EQ(rows(f.get(), "LEVEL"), (QStringList{"中级", "初级", "员级"}));
}

TEST_F(DginputTest, CoursePickerOutcomes) {
  auto f = open();
  // Builds the one path used here to reach the picker: a vocational school series with the
  // specialty 中职专业课. The lists must be chosen from class down to specialty.
  auto toCourse = [&] {
    choose(f.get(), "CLASS", QStringLiteral("毕业生考核认定"));
    choose(f.get(), "LEVEL", QStringLiteral("初级"));
    choose(f.get(), "SPECGRP", QStringLiteral("中等职业学校教师初级"));
    choose(f.get(), "DSPEC", QStringLiteral("中职专业课"));
    enter(child<QWidget>(f.get(), "DAGE"));  // leaving the list moves on to the detail
  };
  toCourse();
  EXPECT_EQ(pickers->opened, 1);
  // The picker's row 2 counts from zero while record numbers start at 1, so the expected course is
  // record 3.
  const auto courses = C::open(inst.places(), state.folders, C::kSecondarySpecialties);
  const QString third = QString::fromStdString(text::trim(courses.read(3).text("NAME")));
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), third);
  // A course taken from the picker fills the detail field, which stays closed to typing.
  EXPECT_FALSE(child<QLineEdit>(f.get(), "DSPEC1")->isEnabled());
  EXPECT_EQ(f->draft().dspec1, third.toStdString());
  // "退出" leaves the detail as the specialty list left it: empty, never the
  // course chosen before.
  pickers->confirm = false;
  // Choosing the specialty again is enough to reopen the picker; class, level and series still
  // stand from the first pass.
  choose(f.get(), "DSPEC", QStringLiteral("中职专业课"));
  enter(child<QWidget>(f.get(), "DAGE"));
  EXPECT_EQ(pickers->opened, 2);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), "");
  EXPECT_EQ(f->draft().dspec1, "");
}

TEST_F(DginputTest, EmptyCourseTableIsNotOpened) {
  // Emptying needs exclusive access. The table is a temporary, closed at the end of this
  // statement, so the form can open it afterwards.
  C::open(inst.places(), state.folders, C::kSecondarySpecialties, table::Access::Exclusive).zap();
  auto f = open();
  choose(f.get(), "CLASS", QStringLiteral("毕业生考核认定"));
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "SPECGRP", QStringLiteral("中等职业学校教师初级"));
  choose(f.get(), "DSPEC", QStringLiteral("中职专业课"));
  enter(child<QWidget>(f.get(), "DAGE"));
  // The missing courses are noticed before the picker is called, and the operator gets a message
  // instead of an empty list.
  EXPECT_EQ(pickers->opened, 0);
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(applicants::CourseChoice::kNoCourses));
}

TEST_F(DginputTest, ModificationLoadsTheRecordAndKeepsItsUnitPart) {
  // A first person is added so that the one being modified is record 2; a form that ignored the
  // record number would load the wrong name.
  addPerson("冯涛", "390112198004032937");
  const auto n = addPerson("陈刚", "390121198209171718");
  auto f = open(Dginput::Mode::Modify, n);
  ASSERT_TRUE(f->loaded());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("认定人员数据修改"));
  EXPECT_EQ(child<QPushButton>(f.get(), "cmdSave")->text(), QStringLiteral("确  定"));
  EXPECT_EQ(child<QPushButton>(f.get(), "cmdQuit")->text(), QStringLiteral("放弃修改"));
  EXPECT_FALSE(child<QPushButton>(f.get(), "cmdClear")->isVisible());
  EXPECT_EQ(textOf(f.get(), "NAME"), QStringLiteral("陈刚"));
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("男"));
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE_MONTH"), "09");
  EXPECT_EQ(textOf(f.get(), "EDATE_DAY"), "03");
  // The number is shown two characters wide, hence the leading space.
  EXPECT_EQ(textOf(f.get(), "DAGE"), " 8");
  EXPECT_EQ(child<QComboBox>(f.get(), "CLASS")->currentText().trimmed(), QStringLiteral("军队转业干部"));
  EXPECT_EQ(child<QComboBox>(f.get(), "SPECGRP")->currentText().trimmed(), QStringLiteral("工程技术初级"));
  EXPECT_EQ(child<QComboBox>(f.get(), "NPROFF")->currentText().trimmed(), QStringLiteral("助理工程师"));
  EXPECT_EQ(child<QComboBox>(f.get(), "EDUC1")->currentText().trimmed(), QStringLiteral("大学本科"));
  type(f.get(), "NAME", QStringLiteral("陈刚强"));
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  save(f.get());
  EXPECT_FALSE(f->isVisible()) << panel(f.get()).toStdString();
  EXPECT_EQ(state.syshelpcode, "001");
  const auto r = perb().read(n);
  EXPECT_EQ(r.text("NAME"), "陈刚强");
  // Just the last two characters are rebuilt, from class 2 and level 4, so 81000434 becomes
  // 81000424 and the front 810004 is kept, not replaced by the padded department number.
  EXPECT_EQ(r.text("CODE"), "81000424") << "the department's unit part stays";
  // The file number is not edited in this test and must survive the rewriting of the record.
  EXPECT_EQ(r.text("ZC_FILENO"), "20260008");
  EXPECT_EQ(r.text("EDATE"), "2015/05/03");
  EXPECT_EQ(perb().count(), 2u);
}

TEST_F(DginputTest, ModificationRefusedAfterAnotherOperatorsPack) {
  addPerson("冯涛", "390112198004032937");
  const auto n = addPerson("陈刚", "390121198209171718");
  auto f = open(Dginput::Mode::Modify, n);
  ASSERT_TRUE(f->loaded());
  {
    // Removing record 1 moves 陈刚 from number 2 to number 1 while the form still remembers 2. The
    // block closes the exclusive table before the save, which needs the register itself.
    auto t = C::open(inst.places(), state.folders, C::kPerb, table::Access::Exclusive);
    t.setDeleted(1, true);
    t.pack();
  }
  type(f.get(), "NAME", QStringLiteral("陈刚强"));
  save(f.get());
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QString::fromUtf8(data::RecognitionStore::kStale))
      << interaction.texts().join("|").toStdString() << panel(f.get()).toStdString();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(perb().count(), 1u);
  // The stored name is still the old one, so the save did not write to the record that moved.
  EXPECT_EQ(perb().read(1).text("NAME"), "陈刚");
}

// The ID is found in the register, but in the very record being modified, which the duplicate
// search has to leave out.
TEST_F(DginputTest, ModificationOfARecordItselfIsNoDuplicate) {
  const auto n = addPerson("陈刚", "390121198209171718");
  auto f = open(Dginput::Mode::Modify, n);
  type(f.get(), "COLLEGE1", QStringLiteral("东岭理工大学"));
  save(f.get());
  EXPECT_FALSE(f->isVisible()) << panel(f.get()).toStdString();
  EXPECT_EQ(perb().read(n).text("COLLEGE1"), "东岭理工大学");
}

// Passing through the specialty list empties the stored detail; for the
// course specialty the picker opens again.
TEST_F(DginputTest, ModificationThroughTheSpecialtyListAsksForTheCourseAgain) {
  const auto n = addPerson("宋佳", "390103198307262821");
  {
    auto t = perb();
    // Turns the default person into one with the course specialty 432 and a stored course, the
    // case in which the detail comes from the picker.
    auto r = t.read(n);
    r.setText("CLASS", "3");
    r.setText("LEVEL", "3");
    r.setText("SPECGRP", "222");
    r.setText("NPROFF", "240");
    r.setText("DSPEC", "432");
    r.setText("DSPEC1", "旧的课程");
    t.write(r);
  }
  // Set before the form opens, so that the coming picker is refused and the old course cannot be
  // put back by it.
  pickers->confirm = false;
  auto f = open(Dginput::Mode::Modify, n);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), QStringLiteral("旧的课程"));
  EXPECT_TRUE(child<QLineEdit>(f.get(), "DSPEC1")->isEnabled());
  // Entering the list and leaving it without a new choice is already enough to empty the detail.
  enter(child<QWidget>(f.get(), "DSPEC"));
  enter(child<QWidget>(f.get(), "DAGE"));
  EXPECT_EQ(pickers->opened, 1);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), "");
  save(f.get());
  EXPECT_FALSE(f->isVisible()) << panel(f.get()).toStdString();
  // An empty detail does not stop the save, and the specialty code itself is kept.
  EXPECT_EQ(perb().read(n).text("DSPEC1"), "");
  EXPECT_EQ(perb().read(n).text("DSPEC"), "432");
}

// 清除 empties everything, the work unit and its nature included.
TEST_F(DginputTest, ClearEmptiesTheWorkUnitToo) {
  addPerson("冯涛", "390112198004032937");
  auto f = open();
  // With someone already in the register, a new form starts with that person's work unit and
  // nature, which gives the clearing something to remove.
  EXPECT_EQ(textOf(f.get(), "COMPANY"), QStringLiteral("西郊区第一中学"));
  EXPECT_EQ(child<QComboBox>(f.get(), "OWNER")->currentText(), QStringLiteral("事业单位"));
  type(f.get(), "NAME", QStringLiteral("罗斌"));
  choose(f.get(), "CLASS", QStringLiteral("高层次人才"));
  enter(child<QWidget>(f.get(), "LEVEL"));
  // The caption follows the chosen class, so clearing has to restore its wording as well as empty
  // the fields.
  EXPECT_EQ(child<QLabel>(f.get(), "EDATE_CAPTION")->text(), QStringLiteral("何时入选"));
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdClear"), Qt::LeftButton);
  EXPECT_EQ(textOf(f.get(), "NAME"), "");
  EXPECT_EQ(textOf(f.get(), "COMPANY"), "");
  EXPECT_EQ(child<QComboBox>(f.get(), "OWNER")->currentIndex(), -1);
  EXPECT_EQ(child<QComboBox>(f.get(), "CLASS")->currentIndex(), -1);
  EXPECT_EQ(child<QLabel>(f.get(), "EDATE_CAPTION")->text(), QStringLiteral("评审时间"));
  // The code behind the list must be emptied too, otherwise a later save could store a nature that
  // the screen no longer shows.
  EXPECT_EQ(f->draft().ownercode, "");
  EXPECT_EQ(focused(), child<QWidget>(f.get(), "NAME"));
}

// The modification shows the person's photo from the library and covers
// the screen; the save takes the picture away again.
TEST_F(DginputTest, ModificationShowsThePhotoAndTheSaveRemovesIt) {
  const auto n = addPerson("陈刚", "390121198209171718");
  const auto library = inst.path(state.folders.p_path);
  // The folder and picture must exist before the form opens, because the photo is looked up while
  // the record is loaded.
  std::filesystem::create_directories(library);
  QPixmap picture(36, 44);
  picture.fill(Qt::gray);
  // The file name is the ID followed directly by the name, which is how the photo is matched to
  // the person.
  ASSERT_TRUE(picture.save(QString::fromStdString((library / "390121198209171718陈刚.JPG").string()),
                           "JPG"));
  auto f = open(Dginput::Mode::Modify, n);
  auto* photo = child<QLabel>(f.get(), "PHOTO");
  EXPECT_FALSE(photo->pixmap().isNull());
  EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(interaction.messages().empty());
  // The missing years make the save fail and keep the form open. A successful save would close it,
  // and the removal of the picture and the return to normal size could not be observed.
  blank(f.get(), "DAGE");
  save(f.get());
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(panel(f.get()).contains(QStringLiteral("必须正确输入待认定人员从事专业的年限")));
  EXPECT_TRUE(photo->pixmap().isNull());
  EXPECT_FALSE(f->windowState() & Qt::WindowMaximized);
}

// Ticking opens the second education's fields; unticking closes them and discards what was typed,
// so text left in a disabled field cannot linger.
TEST_F(DginputTest, SecondEducationTickEmptiesAndSwitchesItsRow) {
  auto f = open();
  auto* tick = child<QCheckBox>(f.get(), "EDUC2_TICK");
  enter(tick);
  QTest::mouseClick(tick, Qt::LeftButton);
  EXPECT_TRUE(child<QLineEdit>(f.get(), "COLLEGE2")->isEnabled());
  type(f.get(), "COLLEGE2", QStringLiteral("东岭大学"));
  enter(tick);
  QTest::mouseClick(tick, Qt::LeftButton);
  EXPECT_FALSE(child<QLineEdit>(f.get(), "COLLEGE2")->isEnabled());
  EXPECT_EQ(textOf(f.get(), "COLLEGE2"), "");
}

}  // namespace
}  // namespace lanshan::recognition

#include "applicants/pinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "applicants/pinput_bar.h"
#include "data/perbase.h"
#include "data/table_paths.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/strings.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {
namespace {

// The application lives until the process ends, so that no test tears
// down the Qt globals another still needs.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_applicants";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
};
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// Answers the pickers as an operator would, and records what was asked.
class ScriptedPickers : public ApplicantFormPickers {
 public:
  std::string qualifierAnswer = "1";
  std::string stageAnswer = "1";
  int positionAnswer = 1;
  bool courseConfirmed = true;
  int stages = 0, qualifiers = 0, courses = 0;
  QString policyText;

  void qualifier(ui::Context& ctx, const Dspec1::Choices&, QWidget*) override {
    ++qualifiers;
    ctx.state.dspec_1 = qualifierAnswer;
  }
  void stage(ui::Context& ctx, QWidget*) override {
    ++stages;
    ctx.state.dspec_1 = stageAnswer;
  }
  void position(ui::Context& ctx, QWidget*) override { ctx.state.position_1 = positionAnswer; }
  bool course(ui::Context&, const std::vector<Dspec432List::Course>& list, std::string& token,
              std::string& token1, QWidget*) override {
    ++courses;
    if (!courseConfirmed) return false;
    token = list.at(2).name;
    token1 = list.at(2).code1 + list.at(2).name;
    return true;
  }
  void policy(ui::Context&, const QString& text, QWidget*) override { policyText = text; }
};

void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

class PinputTest : public ::testing::Test {
 protected:
  PinputTest() {
    state.mycompcode = "701";
    ctx.setMenuBar = [this](bool on) { menu.push_back(on); };
  }

  std::unique_ptr<Pinput> open() {
    auto form = std::make_unique<Pinput>(ctx, pickers);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  template <class T>
  T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void enter(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void type(QWidget* form, const char* name, const QString& text) {
    auto* e = child<QLineEdit>(form, name);
    enter(e);
    e->selectAll();
    typeText(e, text);
  }
  void choose(QWidget* form, const char* name, const QString& row) {
    auto* c = child<QComboBox>(form, name);
    enter(c);
    const int i = c->findText(row);
    ASSERT_GE(i, 0) << name << " has no row " << row.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
  void leave(QWidget* form) {
    enter(child<QPushButton>(form, "cmdPolicy")->isEnabled()
              ? static_cast<QWidget*>(child<QLineEdit>(form, "POSITION"))
              : child<QLineEdit>(form, "POSITION"));
  }
  QString panel(QWidget* form) { return child<QPlainTextEdit>(form, "MESSAGE")->toPlainText(); }
  QString textOf(QWidget* form, const char* name) { return child<QLineEdit>(form, name)->text(); }

  // A junior applicant through the boxes, as an operator types it.
  void fillJunior(QWidget* f) {
    type(f, "NAME", QStringLiteral("张三"));
    type(f, "ID", "110101198507150031");
    type(f, "COMPANY", QStringLiteral("东城区建筑设计院"));
    choose(f, "OWNER", QStringLiteral("事业单位"));
    choose(f, "LEVEL", QStringLiteral("初级"));
    choose(f, "SPECGRP", QStringLiteral("工程技术初级评委会"));
    choose(f, "CLASS", QStringLiteral("正常申报"));
    type(f, "GRADDATE1_YEAR", "2007");
    type(f, "GRADDATE1_MONTH", "07");
    type(f, "COLLEGE1", QStringLiteral("东岭理工大学"));
    type(f, "SSPEC1", QStringLiteral("土木工程"));
    choose(f, "EDUC1", QStringLiteral("大学本科"));
    choose(f, "DSPEC", QStringLiteral("建筑工程"));
    type(f, "DAGE", "8");
    type(f, "OPROFF1", QStringLiteral("技术员"));
    type(f, "TOTAL1", "5");
    choose(f, "NPROFF", QStringLiteral("助理工程师"));
    type(f, "EXCELLENT", "2");
    type(f, "GOOD", "3");
    choose(f, "ENGLISH", QStringLiteral("A级合格"));
    choose(f, "COMPUTER", QStringLiteral("考试合格"));
  }
  void save(QWidget* f) { QTest::mouseClick(child<QPushButton>(f, "cmdSave"), Qt::LeftButton); }

  std::filesystem::path perbase() {
    return data::TablePaths::dbf(inst.places(), state.folders, data::Perbase::kFileName);
  }
  std::uint32_t count() { return table::Table::open(perbase()).count(); }
  table::Record last() {
    auto t = table::Table::open(perbase());
    return t.read(t.recordCount());
  }
  void addApplicant(const char* id, const char* company, const char* owner) {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("ID", id);
    r.setText("COMPANY", company);
    r.setText("OWNER", owner);
    t.append(r);
  }

  lanshan::testing::Installation inst;
  data::LoginState state;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
  std::vector<bool> menu;
};

TEST_F(PinputTest, OpensAtItsStartStateAndLeavesWithQuit) {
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
  QTest::mouseClick(child<QPushButton>(f.get(), "cmdQuit"), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(state.syshelpcode, "001");
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
}

TEST_F(PinputTest, SavesTheApplicantAndStartsTheNextWithCompanyAndUnitNature) {
  auto f = open();
  fillJunior(f.get());
  EXPECT_EQ(child<QComboBox>(f.get(), "NOEDUC")->currentText(), QStringLiteral("不需测试"));
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("男"));
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1985.07.15");
  // No photo in the library: the message box after the ID.
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_TRUE(interaction.messages()[0].text.startsWith(
      QStringLiteral("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！\n")));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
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
  EXPECT_EQ(textOf(f.get(), "GRADDATE1_YEAR"), "19");
  EXPECT_EQ(textOf(f.get(), "COMPANY"), QStringLiteral("东城区建筑设计院"));
  EXPECT_EQ(child<QComboBox>(f.get(), "OWNER")->currentText(), QStringLiteral("事业单位"));
  EXPECT_TRUE(child<QComboBox>(f.get(), "NOEDUC")->isEnabled());
}

TEST_F(PinputTest, SaveWithEverythingEmptyShowsTheLinesInMessshow) {
  auto f = open();
  child<QLineEdit>(f.get(), "EXCELLENT")->clear();
  child<QLineEdit>(f.get(), "GOOD")->clear();
  save(f.get());
  ASSERT_EQ(interaction.messages().size(), 1u);
  const auto& m = interaction.messages()[0];
  EXPECT_EQ(m.title, QStringLiteral("错误信息"));
  const QStringList lines = m.text.split('\n');
  ASSERT_EQ(lines.size(), 20) << m.text.toStdString();
  EXPECT_EQ(lines.first(), QStringLiteral("申报人员姓名没有输入，请输入！"));
  EXPECT_EQ(lines.last(), QStringLiteral("申报人员的水平能力测试情况没有选择，请选择！"));
  EXPECT_EQ(count(), 0u);
}

TEST_F(PinputTest, IdOfSixteenComplainsPausesAndReturnsTheFocus) {
  auto f = open();
  type(f.get(), "ID", "1101011985071500");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_EQ(panel(f.get()), QStringLiteral("身份证号码应为18位数字，请正确输入！"));
  ASSERT_EQ(interaction.pauses().size(), 1u);
  EXPECT_DOUBLE_EQ(interaction.pauses()[0], 1.0);
  EXPECT_TRUE(child<QLineEdit>(f.get(), "ID")->hasFocus());
  EXPECT_EQ(textOf(f.get(), "SEX"), "");
}

TEST_F(PinputTest, DuplicateIdComplainsAndStillFillsSexAndBirthDate) {
  addApplicant("110101199203040042", "西城区医院", "02");
  auto f = open();
  type(f.get(), "ID", "110101199203040042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_EQ(panel(f.get()), QStringLiteral("身份证号码重复，请正确输入！"));
  EXPECT_EQ(textOf(f.get(), "SEX"), QStringLiteral("女"));
  EXPECT_EQ(textOf(f.get(), "BIRTHDATE"), "1992.03.04");
  EXPECT_TRUE(child<QLineEdit>(f.get(), "ID")->hasFocus());
}

TEST_F(PinputTest, DuplicateIdIsRefusedAtSavingToo) {
  auto f = open();
  fillJunior(f.get());
  // Another operator enters the same person meanwhile.
  addApplicant("110101198507150031", "西城区医院", "02");
  interaction.clear();
  save(f.get());
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().title, QStringLiteral("错误信息"));
  EXPECT_EQ(interaction.messages().back().text, QStringLiteral("身份证号码重复，请正确输入！"));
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
  EXPECT_EQ(textOf(f.get(), "NAME"), QStringLiteral("张三"));
  EXPECT_EQ(child<QComboBox>(f.get(), "NPROFF")->currentText(), QStringLiteral("助理工程师"));
  other.close();
  EXPECT_EQ(count(), 0u);
  interaction.clear();
  save(f.get());
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  EXPECT_EQ(count(), 1u) << "the values kept are saved at the next attempt";
}

TEST_F(PinputTest, TeacherCommitteeAsksTheStageAndSpecialty716TakesTheName) {
  pickers->stageAnswer = "3";
  auto f = open();
  choose(f.get(), "LEVEL", QStringLiteral("中级"));
  choose(f.get(), "SPECGRP", QStringLiteral("中小学教师中级评委会"));
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(pickers->stages, 1);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), QStringLiteral("(小学)"));
  auto* dspec = child<QComboBox>(f.get(), "DSPEC");
  const int row716 = dspec->findText(QStringLiteral("其他学科（需填写）"));
  ASSERT_GE(row716, 0);
  for (int i = 0; i < dspec->count(); ++i)
    EXPECT_NE(dspec->itemText(i), QStringLiteral("物理")) << "a specialty of another stage";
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
  EXPECT_EQ(state.dspec_1, "3舞蹈");
  EXPECT_EQ(name->text(), QStringLiteral("舞蹈(小学)"));
  EXPECT_TRUE(child<QLineEdit>(f.get(), "DAGE")->hasFocus()) << "the years come next";
  enter(child<QLineEdit>(f.get(), "OPROFF1"));
  EXPECT_TRUE(child<QLineEdit>(f.get(), "OPROFF1")->hasFocus()) << "then the current post";
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(pickers->stages, 2) << "every entry of the list asks again";
}

TEST_F(PinputTest, CourseListLeftWithQuitKeepsNameAndQualifier) {
  auto f = open();
  choose(f.get(), "LEVEL", QStringLiteral("高级"));
  choose(f.get(), "SPECGRP", QStringLiteral("中专教师高级评委会"));
  choose(f.get(), "DSPEC", QStringLiteral("中职专业课"));
  enter(child<QLineEdit>(f.get(), "DAGE"));
  QApplication::processEvents();
  EXPECT_EQ(pickers->courses, 1);
  EXPECT_EQ(textOf(f.get(), "DSPEC1"), QStringLiteral("计算机应用"));
  EXPECT_EQ(text::trimRight(state.dspec_1), "710201计算机应用");
  enter(child<QLineEdit>(f.get(), "OPROFF1"));
  pickers->courseConfirmed = false;
  auto* name = child<QLineEdit>(f.get(), "DSPEC1");
  name->setEnabled(true);
  enter(name);
  EXPECT_EQ(pickers->courses, 2);
  EXPECT_EQ(name->text(), QStringLiteral("计算机应用"));
  EXPECT_EQ(text::trimRight(state.dspec_1), "710201计算机应用");
}

TEST_F(PinputTest, CommitteeWithoutAListOfItsOwnGetsAnEmptyOne) {
  {
    auto t = table::Table::open(
        data::TablePaths::code(inst.places(), state.folders, "SPECGRP.DBF"));
    auto r = t.blank();
    r.setText("CODE", "503");
    r.setText("NAME", "经济系列中级评委会");
    r.setText("STARTPROFF", "201");
    r.setText("ENDPROFF", "219");
    r.setText("STARTSPEC", "101");
    r.setText("ENDSPEC", "149");
    t.append(r);
  }
  auto f = open();
  choose(f.get(), "LEVEL", QStringLiteral("中级"));
  choose(f.get(), "SPECGRP", QStringLiteral("工程技术中级评委会"));
  enter(child<QComboBox>(f.get(), "DSPEC"));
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
  EXPECT_EQ(noeduc->findText(QStringLiteral("不需测试")), -1);
  EXPECT_EQ(ApplicantForm::Chosen(f->chosen()).noeduccode, "01");
}

TEST_F(PinputTest, WomanOfFortyNineSeesNoAgeExemption) {
  auto f = open();
  const int year = text::today().year - 49;
  type(f.get(), "ID", "110101" + QString::number(year) + "01010042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_EQ(child<QComboBox>(f.get(), "ENGLISH")->findText(QStringLiteral("年龄免试")), -1);
  EXPECT_EQ(child<QComboBox>(f.get(), "COMPUTER")->findText(QStringLiteral("年龄免试")), -1);
  type(f.get(), "ID", "110101" + QString::number(year - 1) + "01010042");
  enter(child<QLineEdit>(f.get(), "COMPANY"));
  QApplication::processEvents();
  EXPECT_GE(child<QComboBox>(f.get(), "ENGLISH")->findText(QStringLiteral("年龄免试")), 0);
  EXPECT_GE(child<QComboBox>(f.get(), "COMPUTER")->findText(QStringLiteral("年龄免试")), 0);
}

TEST_F(PinputTest, PolicyButtonWaitsForTheTitleAndShowsItsText) {
  auto f = open();
  choose(f.get(), "LEVEL", QStringLiteral("初级"));
  choose(f.get(), "SPECGRP", QStringLiteral("工程技术初级评委会"));
  choose(f.get(), "CLASS", QStringLiteral("正常申报"));
  choose(f.get(), "NPROFF", QStringLiteral("助理工程师"));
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
  EXPECT_EQ(textOf(f.get(), "GRADDATE1_YEAR"), "");
  EXPECT_FALSE(child<QComboBox>(f.get(), "NOEDUC")->isEnabled());
}

TEST_F(PinputTest, BarOpensTheFormModally) {
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "PINPUT" && w->isVisible())
        QTest::mouseClick(w->findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
  });
  pinputBar(ctx);
  EXPECT_EQ(state.syshelpcode, "001");
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace lanshan::applicants

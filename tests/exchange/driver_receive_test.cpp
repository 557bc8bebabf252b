// DRIVER in modes 1 and 2: which applicant file it finds at the place, how
// it counts it, the list of departments, the fallback to the unit's own file
// with its warnings, and what it hands to the receipt audit.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "exchange/driver.h"
#include "exchange/receive_fixture.h"
#include "ui/place_choice.h"

namespace lanshan::exchange {
namespace {

using testing::click;
using testing::HandOver;

// The texts are compared whole, so line breaks and punctuation count. The two warnings further
// down differ in their blank lines as well as in their wording.
constexpr const char* kMode1Missing =
    "指定位置没有所需的数据！\n\n请确认A:\\盘或EMAIL文件夹内是否存在‘PER000.DBF’文件。";
constexpr const char* kOnlyStructure = "上报数据中只有库的结构，没有申报人员的记录！";
constexpr const char* kWarningWithDepartments =
    "指定位置未发现下级单位报来的数据，\n\n只发现与本系统所设主管部门相同的单位上报数据！\n\n"
    "请核实。\n\n请谨慎接收，系统对区局自评初级人员不作编码！";
constexpr const char* kWarningWithoutDepartments =
    "系统尚未设置下级主管部门数据，\n\n但发现与本系统所设主管部门相同的单位上报数据！\n"
    "请核实。\n如想接收，请不要接收区局自评初级人员数据，因为系统将不作编码！";

using testing::Shown;

// Adds one dialog per test to the receiving fixture. A test prepares files and login state first,
// then calls press, and reads the outcome from handedOver_ and the recorded messages.
class DriverReceive : public testing::ReceiveTest {
 protected:
  DriverReceive() : c_(ctx()) {}

  // Opens DRIVER in `mode`, chooses the place (1 A盘, 2 Email文件夹) and
  // presses 确定.
  Driver& press(DriverMode mode, int option = 1) {
    // The dialog is made on the first call and kept, so a second press acts on the same one and
    // its `mode` argument has no effect. state_ must therefore be set before the first press.
    if (!form_) {
      form_ = std::make_unique<Driver>(c_, mode, recordingAudit());
      form_->show();
    }
    // Place 1 is chosen when the dialog opens, so it is clicked only if it is no longer checked,
    // while place 2 is clicked every time.
    if (option == 2 || !form_->placeChoice()->option(1)->isChecked())
      click(form_->placeChoice()->option(option));
    click(form_->okButton());
    // The reference stays valid after the dialog closes, because form_ still owns it; tests can
    // ask whether it is visible.
    return *form_;
  }
  // Name and level are the same for everybody; the ID tells people apart, and the committee
  // decides whether they count.
  testing::Values person(const char* id, const char* committee) {
    return {{"NAME", "王芳"}, {"ID", id}, {"SPECGRP", committee}, {"LEVEL", "03"}};
  }
  std::filesystem::path at(const char* logical) const { return path(logical); }

  ui::Context c_;
  // Declared after the context it is built with, so it is destroyed before it.
  std::unique_ptr<Driver> form_;
};

struct Mode1Case {
  const char* unit;
  bool handedOver;
  // GoogleTest finds this through the argument's type and prints the unit in its reports instead
  // of the bytes of the struct.
  friend void PrintTo(const Mode1Case& c, std::ostream* os) { *os << c.unit; }
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Mode1InitialCommittees : public DriverReceive,
                               public ::testing::WithParamInterface<Mode1Case> {};

// A basic units' file whose applicants all belong to initial committees: a
// top-level receiver does not count them (the audit removes them there).
TEST_P(Mode1InitialCommittees, CountOnlyBelowTheTopLevel) {
  state_.mycompcode = GetParam().unit;
  writeApplicantFile("A:\\PER000.DBF", {person("390102199001011234", "401"),
                                        person("390102199001021234", "402")});
  Driver& form = press(DriverMode::BasicUnits);
  if (GetParam().handedOver) {
    // In mode 1 there is no sending department, and the audit receives "NONE" in its place.
    EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"NONE", at("A:\\PER000.DBF")}}));
    EXPECT_TRUE(interaction_.messages().empty());
    EXPECT_FALSE(form.isVisible()) << "a hand-over closes the dialog";
  } else {
    EXPECT_TRUE(handedOver_.empty());
    EXPECT_EQ(shown(), (Shown{{kOnlyStructure, "系统信息"}}));
    EXPECT_TRUE(form.isVisible());
    // After a refusal the dialog stays open but cannot be confirmed again until a place is chosen.
    EXPECT_FALSE(form.okButton()->isEnabled());
  }
}

// In these cases the top level is a code of three digits, or one whose fourth to sixth digits are
// 000, whatever follows them. 810001 and 810001002 lie below it, and there the same two applicants
// are enough for a hand-over.
INSTANTIATE_TEST_SUITE_P(Units, Mode1InitialCommittees,
                         ::testing::Values(Mode1Case{"810", false}, Mode1Case{"810000", false},
                                           Mode1Case{"810000123", false},
                                           Mode1Case{"810001", true},
                                           Mode1Case{"810001002", true}));

TEST_F(DriverReceive, Mode1CountsTheOtherCommitteesAtADistrict) {
  // One applicant outside the initial committees is enough: 401 does not count here, 307 does, and
  // the file is handed over whole.
  writeApplicantFile("A:\\PER000.DBF", {person("390102199001011234", "401"),
                                        person("390102199001021234", "307")});
  press(DriverMode::BasicUnits);
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"NONE", at("A:\\PER000.DBF")}}));
}

TEST_F(DriverReceive, Mode1MissingFileThenTheOtherPlace) {
  // The file lies only in the second place, so the first press, which looks in A, has to fail: the
  // search does not move on to the other place by itself.
  writeApplicantFile(".\\EMAIL\\PER000.DBF", {person("390102199001011234", "307")});
  Driver& form = press(DriverMode::BasicUnits);
  EXPECT_EQ(shown(), (Shown{{kMode1Missing, "系统信息"}}));
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Stop);
  EXPECT_FALSE(form.okButton()->isEnabled());
  // The dialog is still open, so its own help topic remains in force.
  EXPECT_EQ(state_.syshelpcode, "999");

  click(form.placeChoice()->option(2));
  EXPECT_TRUE(form.okButton()->isEnabled()) << "choosing a place enables 确定 again";
  // Uses the dialog that has just refused, which shows that a failed attempt does not spoil the
  // next one.
  press(DriverMode::BasicUnits, 2);
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"NONE", at(".\\EMAIL\\PER000.DBF")}}));
  EXPECT_EQ(state_.syshelpcode, "001") << "the general topic again after a receipt";
}

TEST_F(DriverReceive, Mode1FileWithoutACommitteeFieldIsRefusedByName) {
  auto t = table::Table::create(path("A:\\PER000.DBF"),
                                {{"NAME", table::FieldType::Character, 8}});
  // One record, though blank, so that the refusal cannot come from an empty table.
  t.appendBlank();
  t.close();
  Driver& form = press(DriverMode::BasicUnits);
  EXPECT_TRUE(handedOver_.empty());
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(shown()[0].first, "数据文件A:\\PER000.DBF中没有字段SPECGRP，不能接收！");
  EXPECT_FALSE(form.okButton()->isEnabled());
}

TEST_F(DriverReceive, Mode1DamagedFileIsToldAndNotHandedOver) {
  // fopen creates the file but not its folder, which must exist first.
  std::filesystem::create_directories(path("A:\\"));
  {
    std::FILE* f = std::fopen(path("A:\\PER000.DBF").c_str(), "wb");
    std::fputs("not a table", f);
    // Closed before the dialog looks for it, so that the bytes have really been written.
    std::fclose(f);
  }
  Driver& form = press(DriverMode::BasicUnits);
  EXPECT_TRUE(handedOver_.empty());
  // Exactly one message must exist before its parts are read by index.
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(shown()[0].second, "系统信息");
  EXPECT_NE(shown()[0].first.find("PER000.DBF"), std::string::npos) << shown()[0].first;
  EXPECT_FALSE(form.okButton()->isEnabled());
}

TEST_F(DriverReceive, Mode2TakesTheFirstDepartmentWithRecords) {
  // The three departments stand for three states: 810001 has no file, 810002 an empty one and
  // 810003 one with an applicant. Only the last remains, so it is taken without asking. Its
  // applicant of committee 401 counts here, unlike those in the unit's own file in the test of a
  // place with nothing to receive.
  setDepartments({{"810001", "区教育局"}, {"810002", "区卫生局"}, {"810003", "区农业局"}});
  writeApplicantFile("A:\\P810002.DBF", {});
  writeApplicantFile("A:\\P810003.DBF", {person("390102199001011234", "401")});
  // Takes the place of the modal loop: a list that opens all the same fails the test and returns
  // at once instead of waiting for a user.
  c_.forms().runModal = [](QDialog& d) {
    ADD_FAILURE() << "no list opens for one department: " << d.objectName().toStdString();
    return 0;
  };
  press(DriverMode::Departments);
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"810003", at("A:\\P810003.DBF")}}));
  EXPECT_TRUE(interaction_.messages().empty());
}

// One department's damaged file is told and passed over; the others are
// offered as if it were not there.
TEST_F(DriverReceive, Mode2PassesOverADepartmentsDamagedFile) {
  setDepartments({{"810001", "区教育局"}, {"810002", "区卫生局"}});
  std::filesystem::create_directories(path("A:\\"));
  {
    std::FILE* f = std::fopen(path("A:\\P810001.DBF").c_str(), "wb");
    std::fputs("not a table", f);
    std::fclose(f);
  }
  writeForeign("A:\\P810002.DBF", "db3", "NAME C(8); ID C(18); SPECGRP C(3); LEVEL C(2)",
               {{person("390102199001021234", "307")}});
  // With the damaged file left out, one department remains, which must be taken directly as in the
  // test above.
  c_.forms().runModal = [](QDialog& d) {
    ADD_FAILURE() << "no list opens for one readable department: " << d.objectName().toStdString();
    return 0;
  };
  press(DriverMode::Departments);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(shown()[0].second, "系统信息");
  // The message has to name both the department and its file, so that the clerk knows whom to ask
  // for a new one.
  EXPECT_NE(shown()[0].first.find("下一级部门(单位)“区教育局”报来的数据文件不能读取"), std::string::npos)
      << shown()[0].first;
  EXPECT_NE(shown()[0].first.find("P810001.DBF"), std::string::npos) << shown()[0].first;
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"810002", at("A:\\P810002.DBF")}}));
}

TEST_F(DriverReceive, Mode2SkipsADepartmentWhoseCodeNamesNoFile) {
  setDepartments({{"81000X", "区教育局"}, {"810002", "区卫生局"}});
  // The file exists and holds an applicant who would count, so the code with its letter is the
  // only reason to skip this department.
  writeApplicantFile("A:\\P81000X.DBF", {person("390102199001011234", "307")});
  writeApplicantFile("A:\\P810002.DBF", {person("390102199001021234", "307")});
  press(DriverMode::Departments);
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"810002", at("A:\\P810002.DBF")}}));
}

// The row is counted from 0 among the departments shown, not among all those set up.
struct ListCase {
  const char* name;
  int clicked;         // row clicked
  const char* button;  // then pressed
  const char* sender;  // the file received
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class Mode2List : public DriverReceive, public ::testing::WithParamInterface<ListCase> {};

TEST_P(Mode2List, ChoosesTheDepartment) {
  setDepartments({{"810001", "区教育局"}, {"810002", "区卫生局"}, {"810003", "区农业局"}});
  writeApplicantFile("A:\\P810001.DBF", {person("390102199001011234", "307")});
  // 810002 gets no file and is left off the list, so row 1 is 810003.
  writeApplicantFile("A:\\P810003.DBF", {person("390102199001021234", "307")});
  std::vector<QString> rows;
  // Plays the user while the dialog is open: shows it, clicks a row, presses a button and returns
  // the dialog's result as the modal loop would.
  c_.forms().runModal = [&](QDialog& d) {
    EXPECT_EQ(d.objectName(), QStringLiteral("COMPLIST"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("下一级部门(单位)选择"));
    d.show();
    auto* list = testing::child<QListWidget>(&d, "lstComp");
    // Copied while the list exists; they are compared once press has returned.
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text());
    auto* ok = testing::child<QPushButton>(&d, "cmdOk");
    auto* exit = testing::child<QPushButton>(&d, "cmdExit");
    // Neither button can be used until a row is clicked, not even the one for leaving.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(exit->isEnabled());
    QListWidgetItem* item = list->item(GetParam().clicked);
    // The item's rectangle is in viewport coordinates, and it is the viewport that receives the
    // mouse, so the click has to go there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(exit->isEnabled());
    click(testing::child<QPushButton>(&d, GetParam().button));
    EXPECT_FALSE(d.isVisible());
    return d.result();
  };
  press(DriverMode::Departments);
  EXPECT_EQ(rows, (std::vector<QString>{QStringLiteral("区教育局"), QStringLiteral("区农业局")}));
  const std::string file = std::string("A:\\P") + GetParam().sender + ".DBF";
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{GetParam().sender, at(file.c_str())}}));
}

// Leaving the list does not cancel the receipt: cmdExit hands over the first department although
// the second row was clicked, while cmdOk takes the clicked row.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Mode2List,
    ::testing::Values(ListCase{"SecondThenExitTakesTheFirst", 1, "cmdExit", "810001"},
                      ListCase{"SecondThenConfirmTakesTheSecond", 1, "cmdOk", "810003"},
                      ListCase{"FirstThenConfirm", 0, "cmdOk", "810001"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case fixes what the unit finds: its own code, whether departments are set up, the name
// under which its own file is looked for, and the warning that follows.
struct FallbackCase {
  const char* name;
  const char* unit;
  bool departments;      // SUBCOMP.DBF has departments (without files at the place)
  const char* ownFile;   // the unit's own upward file at the place
  const char* warning;
  friend void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }
};

class Mode2Fallback : public DriverReceive, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(Mode2Fallback, WarnsThenHandsOverTheOwnFile) {
  const FallbackCase& fc = GetParam();
  state_.mycompcode = fc.unit;
  if (fc.departments) setDepartments({{"810001", "区教育局"}, {"810002", "区卫生局"}});
  // An empty department file must not stop the fallback, which depends on records and not on
  // whether a file exists.
  writeApplicantFile("A:\\P810002.DBF", {});
  const std::string own = std::string("A:\\") + fc.ownFile;
  writeApplicantFile(own, {person("390102199001011234", "307")});
  press(DriverMode::Departments);
  // The warning does not block the receipt: the own file is handed over after it, with "NONE" as
  // sender.
  EXPECT_EQ(shown(), (Shown{{fc.warning, "系统信息"}}));
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::Stop);
  EXPECT_EQ(handedOver_, (std::vector<HandOver>{{"NONE", at(own.c_str())}}));
}

// At the top level the own file is PER with the first three digits, so 810 and 810000123 both look
// for PER810.DBF. Below it the name is P with the full code. The warning depends on whether
// departments are set up, not on the level of the unit.
INSTANTIATE_TEST_SUITE_P(
    Units, Mode2Fallback,
    ::testing::Values(
        FallbackCase{"DistrictWithDepartments", "810", true, "PER810.DBF", kWarningWithDepartments},
        FallbackCase{"DistrictWithoutDepartments", "810", false, "PER810.DBF",
                     kWarningWithoutDepartments},
        FallbackCase{"NineDigitsEndingAtTheTopLevel", "810000123", false, "PER810.DBF",
                     kWarningWithoutDepartments},
        FallbackCase{"UnitBelowADepartment", "810001002", true, "P810001002.DBF",
                     kWarningWithDepartments}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverReceive, Mode2WithNothingAtThePlaceSaysSoUnderItsOwnTitle) {
  setDepartments({{"810001", "区教育局"}});
  // The own file holds only applicants of initial committees: at a district
  // none of them counts.
  writeApplicantFile("A:\\PER810.DBF", {person("390102199001011234", "401")});
  Driver& form = press(DriverMode::Departments);
  // This message has the title 系统提示, where the other messages of the dialog have 系统信息.
  EXPECT_EQ(shown(), (Shown{{"指定位置没有所需的数据！", "系统提示"}}));
  EXPECT_TRUE(handedOver_.empty());
  EXPECT_FALSE(form.okButton()->isEnabled());
}

TEST_F(DriverReceive, CancelClosesWithoutAHandOverAndRestoresTheTopic) {
  // Built directly, because press would also confirm, and this test needs the dialog as it first
  // opens.
  Driver form(c_, DriverMode::Departments, recordingAudit());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("驱动器路径选择"));
  form.show();
  EXPECT_EQ(state_.syshelpcode, "999");
  EXPECT_TRUE(form.placeChoice()->option(1)->isChecked());
  EXPECT_EQ(form.placeChoice()->option(1)->text(), QStringLiteral("A盘"));
  EXPECT_EQ(form.placeChoice()->option(2)->text(), QStringLiteral("Email文件夹"));
  EXPECT_TRUE(form.okButton()->isEnabled());
  click(testing::child<QPushButton>(&form, "cmdCancel"));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(state_.syshelpcode, "001");
  EXPECT_TRUE(handedOver_.empty());
}

}  // namespace
}  // namespace lanshan::exchange

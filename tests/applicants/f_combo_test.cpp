// F_COMBO: captions by mode, the level, committee and specialty lists with
// their order of choosing, the committee lists of each mode, and what
// "确认" hands on.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "applicants/applicant_selection.h"
#include "applicants/f_combo.h"
#include "applicants/pchoice.h"
#include "applicants/prnout.h"
#include "selection_fixture.h"
#include "support/typing.h"
#include "ui/multi_select_list.h"

namespace lanshan::applicants {
namespace {

// Drives the form as an operator would, by entering boxes, choosing rows and clicking buttons. The
// helpers here keep the order that the lists depend on: level, then committee, then specialty.
class FcomboTest : public SelectionTest {
 protected:
  // The form is shown as the active window because its lists react to the focus, and Qt reports a
  // focus widget only while a window is active. The caller owns the form.
  std::unique_ptr<Fcombo> open(const char* mode) {
    auto f = std::make_unique<Fcombo>(ctx, mode);
    showActive(f.get());
    return f;
  }
  QStringList committeesOf(Fcombo& f, const QString& level) {
    choose(&f, "LEVEL", level);
    // The committee list is filled when its box is entered, so the level has to be chosen before
    // that and the rows read after it.
    enter(child<QComboBox>(&f, "SPECGRP"));
    return rowsOf(child<QComboBox>(&f, "SPECGRP"));
  }
  QStringList specialtiesOf(Fcombo& f, const QString& level, const QString& committee) {
    choose(&f, "LEVEL", level);
    choose(&f, "SPECGRP", committee);
    enter(child<QComboBox>(&f, "DSPEC"));
    return rowsOf(child<QComboBox>(&f, "DSPEC"));
  }
  QString panel(Fcombo& f) { return child<QPlainTextEdit>(&f, "MESSAGE")->toPlainText(); }
};

TEST_F(FcomboTest, CaptionByMode) {
  // The last two modes get no caption although they resemble known ones: the mode must match as a
  // whole, not by its beginning.
  const std::vector<std::pair<const char*, QString>> cases = {
      {"MODIFY", " 修改人员选择条件"},       {"DELETE", " 删除人员选择条件"},
      {"DEL_FIRST_ONE", " 删除人员选择条件"}, {"SHOW_JC", "混合条件查询条件"},
      {"SHOW_ZG", "混合条件查询条件"},       {"QUERY", "评审结果选择条件"},
      {"PRINT1", "打印人员选择条件"},        {"PRINT2", "打印人员选择条件"},
      {"MODIFYX", ""},                      {"SHOW", ""},
  };
  for (const auto& [mode, caption] : cases) {
    Fcombo f(ctx, mode);
    EXPECT_EQ(f.windowTitle(), caption) << mode;
    EXPECT_EQ(f.objectName(), "F_COMBO");
  }
}

TEST_F(FcomboTest, EnteringTheLevelAgainClearsCommitteeSpecialtyAndType) {
  auto f = open("SHOW_JC");
  choose(f.get(), "LEVEL", "初级");
  choose(f.get(), "SPECGRP", "工程技术初级评委会");
  choose(f.get(), "DSPEC", "建筑工程");
  choose(f.get(), "CLASS", "破格申报");
  // Moves the focus on to another box, so that entering the level again below is a real change of
  // focus.
  enter(child<QLineEdit>(f.get(), "NAME"));
  EXPECT_EQ(f->committeeCode(), "301");

  enter(child<QComboBox>(f.get(), "LEVEL"));
  EXPECT_EQ(panel(*f), QString::fromUtf8(ui::ConditionDialog::kLevelGuidance));
  for (const char* box : {"SPECGRP", "DSPEC", "CLASS"})
    EXPECT_TRUE(child<QComboBox>(f.get(), box)->currentText().isEmpty()) << box;
  // The committee list itself is emptied, not just its chosen text, because its rows belonged to
  // the old level.
  EXPECT_EQ(child<QComboBox>(f.get(), "SPECGRP")->count(), 0);
  choose(f.get(), "LEVEL", "中级");
  click(f.get(), "cmdOk");
  ASSERT_TRUE(f->condition());
  // An empty box adds no test to the condition, so only the newly chosen level is left. Its code,
  // not its caption, is what gets compared.
  const std::vector<data::ApplicantCondition::PrefixTest> levelOnly = {{"LEVEL", "02"}};
  EXPECT_EQ(f->condition()->tests(), levelOnly) << "committee, specialty and type were cleared";
}

TEST_F(FcomboTest, ListsAskedForBeforeTheirPrerequisiteSendTheFocusBack) {
  auto f = open("MODIFY");
  enter(child<QComboBox>(f.get(), "SPECGRP"));
  EXPECT_EQ(panel(*f).section('\n', 0, 0), QString::fromUtf8(ui::ConditionDialog::kNoLevel));
  EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(f.get(), "LEVEL"));
  // The message is held for one second before the focus moves back. The pause is recorded by the
  // test's interaction object.
  EXPECT_EQ(interaction.pauses(), std::vector<double>{1.0});

  // Both the level and the committee are missing here, and the level is reported first. The
  // committee is asked for only once a level has been chosen.
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(panel(*f).section('\n', 0, 0), QString::fromUtf8(ui::ConditionDialog::kNoLevel));
  EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(f.get(), "LEVEL"));

  choose(f.get(), "LEVEL", "高级");
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(panel(*f).section('\n', 0, 0), QString::fromUtf8(Fcombo::kNoCommittee));
  EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(f.get(), "SPECGRP"));
  // One pause for each of the three refusals so far. The successful entry below adds no message,
  // just the usual guidance.
  EXPECT_EQ(interaction.pauses().size(), 3u);

  choose(f.get(), "SPECGRP", "工程技术高级评委会");
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(panel(*f), QString::fromUtf8(Fcombo::kSpecialtyGuidance));
  EXPECT_EQ(child<QComboBox>(f.get(), "DSPEC")->count(), 5) << "101 to 149: five specialties";
}

TEST_F(FcomboTest, CommitteeListsOfEachMode) {
  // The last argument lists the junior committees that the initial committee stands for.
  addInitialCommittee("401", "西郊区工程初评委", {"301"});
  addInitialCommittee("402", "西郊区综合初评委", {"301", "304", "360"});
  const QStringList initial = {"西郊区工程初评委", "西郊区综合初评委"};
  const QString flagged = "高校教师高级评委会";  // RCVTOKEN true
  // In these modes the junior list holds the 13 ordinary committees first and then the two initial
  // ones, so the rows from 13 on must be exactly those two.
  for (const char* mode : {"MODIFY", "DELETE", "SHOW_JC", "PRINT1", "PRINT2"}) {
    auto f = open(mode);
    const QStringList junior = committeesOf(*f, "初级");
    EXPECT_EQ(junior.size(), 13 + 2) << mode << ": the 3xx committees, then the initial ones";
    EXPECT_EQ(junior.mid(13), initial) << mode;
    EXPECT_EQ(junior.front(), "工程技术初级评委会") << mode;
    EXPECT_TRUE(committeesOf(*f, "高级").contains(flagged)) << mode;
  }
  for (const char* mode : {"SHOW_ZG", "QUERY", "DEL_FIRST_ONE"}) {
    auto f = open(mode);
    EXPECT_EQ(committeesOf(*f, "初级"), initial) << mode << ": the initial committees alone";
    const bool offered = committeesOf(*f, "高级").contains(flagged);
    // Of these three modes, only SHOW_ZG still offers the flagged committee; QUERY and
    // DEL_FIRST_ONE leave it out. All three limit the junior level to the initial committees.
    EXPECT_EQ(offered, std::string(mode) == "SHOW_ZG") << mode;
    const QStringList intermediate = committeesOf(*f, "中级");
    EXPECT_EQ(intermediate.front(), "工程技术中级评委会") << mode;
    EXPECT_EQ(intermediate.back(), "中小学教师小学评委会") << mode << ": 2xx and 5xx as they stand";
  }
}

TEST_F(FcomboTest, JuniorListOfTheNumberedModesIsOneBlankRowWithoutInitialCommittees) {
  auto f = open("QUERY");
  // With no initial committee in the table, the list holds one blank row and is not empty.
  // Choosing that row counts as no choice, so the specialty box still asks for a committee.
  EXPECT_EQ(committeesOf(*f, "初级"), QStringList{""});
  choose(f.get(), "SPECGRP", "");
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(panel(*f).section('\n', 0, 0), QString::fromUtf8(Fcombo::kNoCommittee)) << "the blank row sets no committee";
}

TEST_F(FcomboTest, InitialCommitteeOffersTheUnionOfItsSubCommitteesRanges) {
  addInitialCommittee("401", "西郊区工程初评委", {"301"});
  // The three ranges add up to 5 + 6 + 1 = 12 specialties, in the order of the sub-committees.
  // Committee 403 has none, and its list is a single blank row.
  addInitialCommittee("402", "西郊区综合初评委", {"301", "304", "360"});
  addInitialCommittee("403", "西郊区空初评委", {});
  auto f = open("MODIFY");
  const QStringList engineering = {"机械工程", "电气工程", "建筑工程", "化学工程", "电子信息"};
  EXPECT_EQ(specialtiesOf(*f, "初级", "西郊区工程初评委"), engineering);
  EXPECT_EQ(f->members(), std::vector<std::string>{"301"});
  // The second committee's list is rebuilt, not added to the first's.
  const QStringList economics = {"经济管理", "金融", "统计", "审计", "会计", "税务"};
  EXPECT_EQ(specialtiesOf(*f, "初级", "西郊区综合初评委"),
            engineering + economics + QStringList{"档案管理"});
  EXPECT_EQ(specialtiesOf(*f, "初级", "西郊区空初评委"), QStringList{""});
  // A junior sub-committee chosen from the list offers its own range.
  EXPECT_EQ(specialtiesOf(*f, "初级", "经济系列初级评委会"), economics);
  // Choosing an ordinary committee must also drop the members of the initial one chosen before, or
  // they would stay attached to the new choice.
  EXPECT_TRUE(f->members().empty());
}

TEST_F(FcomboTest, SpecialtyChosenStaysWhileTheCommitteeIsNotEnteredAgain) {
  auto f = open("SHOW_JC");
  choose(f.get(), "LEVEL", "初级");
  choose(f.get(), "SPECGRP", "工程技术初级评委会");
  choose(f.get(), "DSPEC", "建筑工程");
  choose(f.get(), "CLASS", "正常申报");
  // Entering the specialty box again keeps its choice. Entering the committee box again clears the
  // specialty, even though the committee stays the same.
  enter(child<QComboBox>(f.get(), "DSPEC"));
  EXPECT_EQ(child<QComboBox>(f.get(), "DSPEC")->currentText(), "建筑工程");
  enter(child<QComboBox>(f.get(), "SPECGRP"));
  EXPECT_TRUE(child<QComboBox>(f.get(), "DSPEC")->currentText().isEmpty());
  EXPECT_EQ(child<QComboBox>(f.get(), "SPECGRP")->currentText(), "工程技术初级评委会");
  enter(child<QLineEdit>(f.get(), "NAME"));
  click(f.get(), "cmdOk");
  // There is no specialty test, as that box was cleared. The type stays, unlike after entering the
  // level again, which clears it too.
  const std::vector<data::ApplicantCondition::PrefixTest> expected = {
      {"LEVEL", "03"}, {"SPECGRP", "301"}, {"CLASS", "01"}};
  EXPECT_EQ(f->condition()->tests(), expected);
}

TEST_F(FcomboTest, BoxesTakeTheirWidthsAndTheNoteIsShown) {
  auto f = open("SHOW_JC");
  auto* name = child<QLineEdit>(f.get(), "NAME");
  enter(name);
  EXPECT_EQ(panel(*f), "请输入申报人员姓名（最多可输入4个汉字），汉字之间不留空格！");
  lanshan::testing::typeText(name, "欧阳小明明");
  // The fifth character is dropped while typing. The company box below keeps 11 of the 12 typed.
  EXPECT_EQ(name->text(), "欧阳小明");
  auto* company = child<QLineEdit>(f.get(), "COMPANY");
  enter(company);
  lanshan::testing::typeText(company, "一二三四五六七八九十甲乙");
  EXPECT_EQ(company->text(), "一二三四五六七八九十甲");
  EXPECT_EQ(child<QLabel>(f.get(), "NOTE")->text(),
            "　　可设定全部或部分条件。没有任何输入和选择时，系统则将列举所有的申报人员！");
}

TEST_F(FcomboTest, ConfirmHandsConditionAndModeToTheListOrThePrintChoice) {
  addApplicant({{"NAME", "张三"}, {"ID", "110101198507150031"}});
  addApplicant({{"NAME", "李四"}, {"ID", "110101198507150058"}});
  // This applicant matches the typed 张 but already has a number in CODE. He must not be listed,
  // which leaves one of the three.
  addApplicant({{"NAME", "张五"}, {"ID", "110101198507150074"}, {"CODE", "8103010001"}});
  for (const char* mode : {"SHOW_JC", "PRINT1", "PRINT2"}) {
    opened.clear();
    QStringList listed;
    // The handlers must be in place before selectApplicants is called, because the forms open
    // inside that call.
    onForm["F_COMBO"] = [](QWidget* f) {
      auto* name = child<QLineEdit>(f, "NAME");
      enter(name);
      lanshan::testing::typeText(name, "张");
      click(f, "cmdOk");
    };
    onForm["PCHOICE"] = [&](QWidget* f) {
      // The rows are copied while the form still exists, before the click that leaves it.
      listed = rowsOf(child<QListWidget>(f, "LIST"));
      click(f, "cmdQuit");
    };
    onForm["PRNOUT"] = [&](QWidget* f) {
      listed = rowsOf(static_cast<Prnout*>(f)->choice().list());
      click(f, "cmdQuit");
    };
    selectApplicants(ctx, mode);
    // Searching at position 0 only makes this a test of the beginning, so PRINT1 and PRINT2 both
    // count as printing.
    const bool printing = std::string(mode).rfind("PRINT", 0) == 0;
    EXPECT_EQ(opened, QStringList({"F_COMBO", printing ? "PRNOUT" : "PCHOICE"})) << mode;
    // Stops the test here if the list is empty, since the next line reads its first row.
    ASSERT_EQ(listed.size(), 1) << mode << ": the unnumbered 张 only";
    EXPECT_TRUE(listed[0].contains("张三")) << mode;
  }
}

TEST_F(FcomboTest, LeavingOpensNothingAndSwitchesTheMenuBarOn) {
  onForm["F_COMBO"] = [](QWidget* f) { click(f, "cmdQuit"); };
  selectApplicants(ctx, "MODIFY");
  EXPECT_EQ(opened, QStringList{"F_COMBO"});
  // The menu bar is switched exactly once, and to on. Leaving without confirming must not keep the
  // operator locked out of the menu.
  EXPECT_EQ(menu, std::vector<bool>{true});
}

}  // namespace
}  // namespace lanshan::applicants

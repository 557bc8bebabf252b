// The condition-dialog family's level-then-committee part, on a member of
// its own: entering the level list empties the committee, the committee
// list asked for before a level sends the focus back, each level offers
// its own list, and "退出" switches the main menu bar on.
#include "ui/condition_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/qt_app.h"
#include "ui/code_list_editor.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::ui {
namespace {

// Rows keep the order given, and the tests rely on it when they read a committee by its index in
// the list.
data::CodeList list(std::initializer_list<std::pair<const char*, const char*>> rows) {
  data::CodeList l;
  for (const auto& [code, name] : rows) l.add(code, name);
  return l;
}

// A small dialog with three levels, of which two have committees. Its overrides only record the
// calls made to them, in public members that the tests read.
class Member : public ConditionDialog {
 public:
  explicit Member(Context& ctx) : ConditionDialog(ctx, {"TEST_COMBO", "条件", {}}, {}, nullptr) {
    levels_ = list({{"01", "高级"}, {"02", "中级"}, {"05", "其他"}});
    senior_ = list({{"101", "工程高评委"}, {"109", "卫生高评委"}});
    intermediate_ = list({{"201", "工程中评委"}, {"501", "授权中评委"}});
    setLevels(levels_);
    // The callback returns a reference, so the lists are members and the empty fallback is static;
    // a list local to the lambda would be gone by the time the caller used it. "01" and "02" have
    // their own lists, while "05" gets the empty one.
    setCommittees([this](const std::string& level) -> const data::CodeList& {
      static const data::CodeList none;
      return level == "01" ? senior_ : level == "02" ? intermediate_ : none;
    });
    other_ = new QLineEdit(this);
    other_->setObjectName("OTHER");
    addLevelRows();
    addRow("其他", other_);
    finishLayout();
  }
  // Joins the two codes with a slash, so "05/" records a confirmation at level 05 with no
  // committee.
  void confirmed() override { confirms.push_back(levelCode() + "/" + committeeCode()); }
  void levelEntered() override { ++levelEntries; }
  void committeeLeft() override { ++committeeLeaves; }

  std::vector<std::string> confirms;
  int levelEntries = 0;
  int committeeLeaves = 0;
  QLineEdit* other_;

 private:
  data::CodeList levels_, senior_, intermediate_;
};

// The application exists before the form that the fixture holds.
struct WithApplication : ::testing::Test {
  WithApplication() { lanshan::testing::qtApp(); }
};

// The application is created in a base class because bases are constructed before members. A
// QApplication made in this constructor's body would come too late for form, which is a widget.
class ConditionDialogTest : public WithApplication {
 protected:
  ConditionDialogTest() {
    // The hook is set once the form is already built, so menu records only calls made from here
    // on.
    ctx.setMenuBar = [this](bool on) { menu.push_back(on); };
    form.show();
    form.activateWindow();
    // Widgets get focus events only in an active window, so without this wait the entry and leave
    // handling under test might not run.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // Pending events are processed before returning, so that work queued by the focus change is done
  // when the test looks.
  void enter(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // The box is entered before its row is sought, so entry handling that fills or empties the list
  // has already run. A missing row ends this helper only: ASSERT returns from the function it
  // stands in, and the calling test goes on.
  void choose(QComboBox* box, const QString& row) {
    enter(box);
    const int i = box->findText(row);
    ASSERT_GE(i, 0) << row.toStdString();
    box->setCurrentIndex(i);
  }
  QComboBox* level() { return &form.levelList(); }
  QComboBox* committee() { return &form.committeeList(); }
  QString panel() { return form.panel()->toPlainText(); }

  // The order of declaration matters: ctx is built from the three members above it and form from
  // ctx, and they are destroyed in reverse.
  data::LoginState state;
  platform::Places places{"."};
  ScriptedInteraction interaction;
  Context ctx{state, places, interaction};
  std::vector<bool> menu;
  Member form{ctx};
};

TEST_F(ConditionDialogTest, CommitteeBeforeLevelSendsTheFocusBack) {
  // The level list may already have been entered when the form was shown, so the test counts from
  // here rather than from zero.
  const int entries = form.levelEntries;
  enter(committee());
  // The panel holds several lines at this point; section() takes the text before the first line
  // break.
  EXPECT_EQ(panel().section('\n', 0, 0), QString::fromUtf8(ConditionDialog::kNoLevel))
      << "the complaint, the level's guidance beneath it";
  EXPECT_EQ(interaction.pauses(), std::vector<double>{1.0});
  EXPECT_GE(interaction.bells(), 1);
  EXPECT_EQ(QApplication::focusWidget(), level());
  EXPECT_EQ(committee()->count(), 0);
  EXPECT_EQ(form.levelEntries, entries + 1) << "the level list is entered as the focus returns";
}

TEST_F(ConditionDialogTest, EachLevelOffersItsListAndReenteringTheLevelEmptiesTheCommittee) {
  choose(level(), "高级");
  EXPECT_EQ(panel(), QString::fromUtf8(ConditionDialog::kLevelGuidance));
  choose(committee(), "卫生高评委");
  EXPECT_EQ(panel(), QString::fromUtf8(ConditionDialog::kCommitteeGuidance));
  enter(form.other_);
  EXPECT_EQ(form.levelCode(), "01");
  EXPECT_EQ(form.committeeCode(), "109");
  EXPECT_EQ(form.committeeName(), "卫生高评委");
  EXPECT_EQ(form.committeeLeaves, 1);

  // Entering the committee again keeps the list and the row chosen.
  enter(committee());
  // The committee list was left and entered again with the level untouched in between, so its
  // choice must survive.
  EXPECT_EQ(committee()->currentText(), "卫生高评委");
  enter(form.other_);
  EXPECT_EQ(form.committeeCode(), "109");

  // Entering the level, even choosing the same one, asks for the committee again.
  choose(level(), "高级");
  EXPECT_TRUE(committee()->currentText().isEmpty());
  EXPECT_EQ(form.committeeCode(), "");
  // Another level must bring its own rows: the list now has the two intermediate committees, not
  // the senior ones offered earlier.
  choose(level(), "中级");
  enter(committee());
  EXPECT_EQ(committee()->count(), 2);
  EXPECT_EQ(committee()->itemText(1), "授权中评委");
  enter(form.other_);
  EXPECT_EQ(form.committeeCode(), "") << "no row chosen: no committee";

  choose(level(), "其他");
  enter(committee());
  EXPECT_EQ(committee()->count(), 0) << "a level without committees";
  // An empty committee does not block confirming; the dialog still calls confirmed() and leaves
  // the judgement to it.
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  EXPECT_EQ(form.confirms, std::vector<std::string>{"05/"});
}

TEST_F(ConditionDialogTest, QuitLeavesAndSwitchesTheMenuBarOn) {
  choose(level(), "高级");
  // Quitting must hide the form, switch the menu bar on exactly once and never pass through
  // confirmed(), even with a level chosen.
  QTest::mouseClick(form.quitButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(menu, std::vector<bool>{true});
  EXPECT_TRUE(form.confirms.empty());
  EXPECT_EQ(form.objectName(), "TEST_COMBO");
}

}  // namespace
}  // namespace lanshan::ui

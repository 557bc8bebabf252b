/*
 * Moves the focus about a small form and checks what its field handling does at each move. Leaving
 * a field runs its check and leave hook, entering one runs its enter hook and shows its guidance,
 * and a complaint can hold the focus back or send it elsewhere. The tests set hooks on the boxes,
 * move with go() or tab(), and then read the panel, the log and the bells and pauses recorded by
 * the scripted interaction.
 */
#include "ui/field_focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/qt_app.h"
#include "ui/option_editor.h"
#include "ui/scripted_interaction.h"
#include "ui/system_form.h"
#include "ui/text_editor.h"

namespace lanshan::ui {
namespace {

// Four boxes A B C D in a row, a two-button option group and a leave button;
// each box writes its own name as guidance, and the test sets the hooks.
class Form : public SystemForm {
 public:
  explicit Form(Context& ctx) : SystemForm(ctx, {"FORM", QStringLiteral("F"), {}}) {
    auto* grid = new QGridLayout(this);
    int column = 0;
    for (const char* n : {"A", "B", "C", "D"}) {
      auto* e = new TextEditor(QString::fromLatin1(n), 8, TextEditor::Kind::Text, this);
      e->setGuidance(QStringLiteral("guide ") + QString::fromLatin1(n));
      fields().add(*e);
      grid->addWidget(e, 0, column++);
      boxes.push_back(e);
    }
    option = new OptionEditor(QStringLiteral("OPT"),
                              {{QStringLiteral("YES"), QStringLiteral("是"), "T", QStringLiteral("guide yes")},
                               {QStringLiteral("NO"), QStringLiteral("否"), "F", QStringLiteral("guide no")}},
                              this);
    fields().add(*option);
    grid->addWidget(option, 1, 0);
    panel = new QPlainTextEdit(this);
    fields().setPanel(panel);
    grid->addWidget(panel, 2, 0, 1, 4);
    quit = new QPushButton(QStringLiteral("退出"), this);
    // Marks the button as one that may be reached without the field behind being checked or left.
    fields().addPassThrough(quit);
    grid->addWidget(quit, 3, 0);
    // The order is set explicitly because a test depends on B standing between A and C when Tab is
    // pressed.
    FieldFocus::tabOrder({boxes[0], boxes[1], boxes[2], boxes[3], option->button(0),
                          option->button(1), quit});
  }
  // The index is not checked; 0 to 3 stand for A to D.
  TextEditor* box(int i) { return boxes[static_cast<std::size_t>(i)]; }
  std::vector<TextEditor*> boxes;
  OptionEditor* option;
  QPlainTextEdit* panel;
  QPushButton* quit;
};

class FieldFocusTest : public ::testing::Test {
 protected:
  FieldFocusTest() {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // Sets the focus directly, without a key press, and lets pending events run before the test
  // looks at the result.
  void go(int i, Qt::FocusReason reason = Qt::TabFocusReason) {
    form.box(i)->setFocus(reason);
    QApplication::processEvents();
  }
  // Sends a real Tab key, so that Qt picks the next widget by the tab order; go() bypasses that
  // choice.
  void tab(QWidget* from) {
    QTest::keyClick(from, Qt::Key_Tab);
    QApplication::processEvents();
  }

  // Members are constructed in this order: the application before any widget, and ctx before the
  // form that takes it.
  QApplication& app = lanshan::testing::qtApp();
  data::LoginState state;
  platform::Places places{"."};
  ScriptedInteraction interaction;
  Context ctx{state, places, interaction};
  Form form{ctx};
  std::vector<std::string> log;
};

TEST_F(FieldFocusTest, LeaveRunsBeforeTheEntryOfTheNextField) {
  for (int i = 0; i < 4; ++i) {
    const std::string n(1, static_cast<char>('A' + i));
    form.box(i)->onEnter = [this, n] { log.push_back("enter " + n); };
    form.box(i)->onLeave = [this, n] { log.push_back("leave " + n); };
  }
  // Starting from D with an emptied log drops whatever the opening focus moves recorded, so the
  // next two moves give exactly four entries.
  go(3);
  log.clear();
  go(0);
  go(1);
  EXPECT_EQ(log, (std::vector<std::string>{"leave D", "enter A", "leave A", "enter B"}));
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide B"));
}

TEST_F(FieldFocusTest, AFailingCheckKeepsTheFieldAndItsComplaint) {
  form.box(0)->setValue("bad");
  // A check returns the complaint to show, or nothing when the value is acceptable.
  form.box(0)->check = [this]() -> std::optional<QString> {
    if (form.box(0)->value() == "bad") return QStringLiteral("complaint A");
    return std::nullopt;
  };
  form.box(1)->onEnter = [this] { log.push_back("enter B"); };
  go(0);
  // The focus does reach for B here, but the failing check brings it back to A before B's enter
  // hook can run.
  go(1);
  EXPECT_TRUE(form.box(0)->hasFocus());
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("complaint A"));
  EXPECT_TRUE(log.empty()) << "the field the focus was passing to is not entered";
  ASSERT_EQ(interaction.pauses().size(), 1u);
  EXPECT_EQ(interaction.bells(), 1);
  EXPECT_EQ(form.box(0)->value(), "bad") << "what was typed stays";
  // Corrected, the field lets the operator on, and the next guidance shows.
  form.box(0)->setValue("good");
  go(1);
  EXPECT_TRUE(form.box(1)->hasFocus());
  EXPECT_EQ(log, std::vector<std::string>{"enter B"});
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide B"));
}

TEST_F(FieldFocusTest, EachFieldTellsWhetherItsCheckHolds) {
  using C = FieldEditor::Constraint;
  form.box(0)->check = [this]() -> std::optional<QString> {
    if (form.box(0)->value() == "bad") return QStringLiteral("complaint A");
    return std::nullopt;
  };
  // With no field named, the complaint is shown but the focus goes on.
  form.box(1)->onLeave = [this] { form.fields().complain(QStringLiteral("note B"), nullptr); };
  // With a field named, the focus is sent to it, so entering D ends in C.
  form.box(3)->onEnter = [this] { form.fields().complain(QStringLiteral("C first"), form.box(2)); };
  // No field has been left yet, so there is no verdict on A. Each move below settles the field
  // being left, which is why the states are read only after the next go().
  EXPECT_EQ(form.box(0)->constraint(), C::Unchecked);
  form.box(0)->setValue("bad");
  go(0);
  go(1);
  EXPECT_EQ(form.box(0)->constraint(), C::Complains);
  form.box(0)->setValue("good");
  go(1);
  EXPECT_EQ(form.box(0)->constraint(), C::Holds);
  go(2);
  EXPECT_EQ(form.box(1)->constraint(), C::Complains) << "a complaint of its leaving";
  go(3);
  // C has no check of its own; it is marked because D's complaint named it as the field to put
  // right first.
  EXPECT_EQ(form.box(2)->constraint(), C::Complains) << "the prerequisite named";
  EXPECT_EQ(form.box(3)->constraint(), C::Unchecked) << "refused on entering, never left";
}

TEST_F(FieldFocusTest, AComplaintWithoutAMoveIsNotOverwrittenByTheNextGuidance) {
  // The complaint arises while A is being left, before B is entered, so B's guidance would wipe it
  // out if it simply replaced the panel's text.
  form.box(0)->onLeave = [this] { form.fields().complain(QStringLiteral("note A"), nullptr); };
  go(0);
  go(1);
  EXPECT_TRUE(form.box(1)->hasFocus());
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("note A\nguide B"))
      << "the guidance of the field entered goes beneath the complaint";
  go(2);
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide C"))
      << "until the field entered after the complaint is left";
}

TEST_F(FieldFocusTest, AComplaintLeftForAButtonDoesNotComeBackWithALaterField) {
  // Unlike the quit button, this one is not made known to fields(), so D is left on the way to it
  // and it has no guidance to write under the note.
  auto* save = new QPushButton(QStringLiteral("存盘"), &form);
  form.layout()->addWidget(save);
  // The form is already on screen, so a new child must be shown explicitly; a hidden button would
  // not take the focus.
  save->show();
  form.box(3)->onLeave = [this] { form.fields().complain(QStringLiteral("note D"), nullptr); };
  go(3);
  save->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("note D"));
  // The note was pending when the focus went to the button. Entering A must show A's guidance
  // alone, not the old note with the guidance beneath.
  go(0);
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide A"));
}

TEST_F(FieldFocusTest, AnEntryRefusedForAPrerequisiteIsNeverLeft) {
  // Entering C is refused from within its own enter hook, which sends the focus on to A.
  form.box(2)->onEnter = [this] { form.fields().complain(QStringLiteral("A first"), form.box(0)); };
  form.box(2)->onLeave = [this] { log.push_back("leave C"); };
  form.box(0)->onEnter = [this] { log.push_back("enter A"); };
  go(1);
  go(2);
  EXPECT_TRUE(form.box(0)->hasFocus());
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("A first\nguide A"));
  EXPECT_EQ(log, std::vector<std::string>{"enter A"}) << "the prerequisite is entered";
  // Going on from A leaves A. An extra "leave C" here would mean that the refused entry had been
  // counted as a real one.
  go(3);
  EXPECT_EQ(log, std::vector<std::string>{"enter A"}) << "C was never entered, so never left";
}

TEST_F(FieldFocusTest, ALeaveHookSendsTheFocusOnInsteadOfTheTab) {
  // The hook runs while the focus is on its way to B; moveTo() replaces that target, so B's enter
  // hook must stay silent.
  form.box(0)->onLeave = [this] { form.fields().moveTo(*form.box(3)); };
  form.box(1)->onEnter = [this] { log.push_back("enter B"); };
  form.box(3)->onEnter = [this] { log.push_back("enter D"); };
  go(0);
  go(1);
  EXPECT_TRUE(form.box(3)->hasFocus());
  EXPECT_EQ(log, std::vector<std::string>{"enter D"});
}

TEST_F(FieldFocusTest, ATabStopsAtAFieldTheLeavingEnabled) {
  form.box(1)->setEnabled(false);
  form.box(0)->onLeave = [this] { form.box(1)->setEnabled(true); };
  go(0);
  // At the key press B is still disabled, so Qt's tab order leads from A to C. The leave hook then
  // enables B, and the focus has to come back to it.
  tab(form.box(0));
  EXPECT_TRUE(form.box(1)->hasFocus()) << "the screen's order, not past the field";
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide B"));

  // The same set-up again, but with a mouse move: B is enabled by the leaving as before, yet the
  // focus must stay on C.
  form.box(1)->setEnabled(false);
  go(0);
  go(2, Qt::MouseFocusReason);  // a click elsewhere goes where it was made
  EXPECT_TRUE(form.box(2)->hasFocus());
}

TEST_F(FieldFocusTest, TheLeaveButtonPassesAFailingField) {
  // This check fails whatever the value, so a single leaving of A is enough to cause a pause.
  form.box(0)->check = []() -> std::optional<QString> { return QStringLiteral("no"); };
  go(0);
  // Going to the pass-through button postpones the leaving of A: no check runs and no pause is
  // made. It is made up for when the focus moves on to B, and the failing check then returns it to
  // A.
  form.quit->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(form.quit->hasFocus());
  EXPECT_TRUE(interaction.pauses().empty());
  go(1);
  EXPECT_TRUE(form.box(0)->hasFocus()) << "the field is left when the focus goes on from the button";
  EXPECT_EQ(interaction.pauses().size(), 1u);
}

// The two buttons belong to one field, so the guidance must follow the button with the focus and
// not just the entry of the field.
TEST_F(FieldFocusTest, EachOptionButtonGuidesOnItsOwn) {
  form.option->button(0)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide yes"));
  form.option->button(1)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide no"));
}

TEST_F(FieldFocusTest, NothingRunsOnceTheFormIsLeft) {
  form.box(0)->onLeave = [this] { log.push_back("leave A"); };
  go(0);
  // After leave(), moving the focus from A to B must no longer run A's hook, which before it would
  // have logged "leave A".
  form.leave();
  go(1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace lanshan::ui

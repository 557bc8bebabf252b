// The field focus and its complaint path on a real X server, with the real
// interaction service: real key events from xdotool, the real one-second
// pause and the bell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/login_state.h"
#include "platform/places.h"
#include "support/qt_app.h"
#include "support/typing.h"
#include "ui/context.h"
#include "ui/qt_interaction.h"
#include "ui/system_form.h"
#include "ui/option_editor.h"
#include "ui/text_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::ui {
namespace {

// Runs a small form of four editors, a read-only panel and two buttons against keys sent by
// xdotool, then checks where focus, text and panel ended up. The fixture shows the form and gets
// it the X input focus before a test body starts; a test then picks a field, lets events run,
// sends keys, waits for things to settle and asserts. The keys come from another process, so Qt's
// event loop has to turn while they arrive. Whatever window holds the input focus receives them,
// which is why that focus comes first.
const QString kMonthComplaint = QStringLiteral("月份输入有误，请重新输入！");
const QString kYearComplaint = QStringLiteral("年份应为4位数字，请正确输入！");
const QString kSchoolGuidance = QStringLiteral("请输入毕业学校名称！");
const QString kMonthGuidance = QStringLiteral("请输入毕业月份！");

// A form of four boxes in a row: year (its complaint leaves the focus
// where it went), month (its complaint sends the focus back), school and
// name, and a leave button.
class XForm : public SystemForm {
 public:
  // Builds two kinds of failure side by side: the year complains from onLeave, after which the
  // focus stays where it went, while the month answers through check, which brings the focus back.
  // The panel takes no focus, so Tab passes it by.
  explicit XForm(Context& ctx) : SystemForm(ctx, {"XFORM", QStringLiteral("X"), {}}) {
    using Kind = TextEditor::Kind;
    year = new TextEditor(QStringLiteral("YEAR"), 4, Kind::DigitsOrBlank, this);
    month = new TextEditor(QStringLiteral("MONTH"), 2, Kind::DigitsOrBlank, this);
    school = new TextEditor(QStringLiteral("SCHOOL"), 24, Kind::Text, this);
    name = new TextEditor(QStringLiteral("NAME"), 8, Kind::Text, this);
    panel = new QPlainTextEdit(this);
    panel->setReadOnly(true);
    panel->setFocusPolicy(Qt::NoFocus);
    quit = new QPushButton(QStringLiteral("退出"), this);
    save = new QPushButton(QStringLiteral("存盘"), this);
    fields().setPanel(panel);
    for (TextEditor* e : {year, month, school, name}) fields().add(*e);
    // Only 退出 is registered as a pass-through; 存盘 is not, so leaving a field for it counts as an
    // ordinary leave.
    fields().addPassThrough(quit);
    month->setGuidance(kMonthGuidance);
    school->setGuidance(kSchoolGuidance);
    // Spaces do not count towards the length: "201" trims to 3 characters and complains, and so
    // does an empty year with 0. The null second argument goes with a complaint that does not pull
    // the focus back.
    year->onLeave = [this] {
      if (year->text().trimmed().size() != 4) fields().complain(kYearComplaint, nullptr);
    };
    // An empty optional means the month passes. toInt() gives 0 for text that is no number, so a
    // blank month fails just as "0" and "13" do, while "07" becomes 7 and passes.
    month->check = [this]() -> std::optional<QString> {
      const int m = month->text().trimmed().toInt();
      if (m >= 1 && m <= 12) return std::nullopt;
      return kMonthComplaint;
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(year, 0, 0);
    grid->addWidget(month, 0, 1);
    grid->addWidget(school, 0, 2);
    grid->addWidget(name, 0, 3);
    grid->addWidget(panel, 1, 0, 1, 4);
    grid->addWidget(quit, 2, 0);
    grid->addWidget(save, 2, 1);
    // 存盘 comes before 退出 here although the grid places them the other way round; the Enter test
    // relies on the name being followed by 存盘.
    FieldFocus::tabOrder({year, month, school, name, save, quit});
  }
  TextEditor *year, *month, *school, *name;
  QPlainTextEdit* panel;
  QPushButton* quit;
  QPushButton* save;
};

// Blocks without running the form's event loop, so it suits window commands but not typing, for
// which keys() is meant. A failed ASSERT returns from this helper only; the calling test goes on.
void xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(p.waitForFinished(10000)) << "xdotool did not finish";
}

// Polls every 30 ms for up to 8 seconds and lets events run in between. The condition is asked
// once more at the end, so one that came true during the last wait still counts.
bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < 8000) QTest::qWait(30);
  return condition();
}

class FieldFocusX : public ::testing::Test {
 protected:
  // The window must be on the screen before xdotool can give it the input focus, hence the wait
  // for exposure first. EXPECT is used because ASSERT contains a return, which a constructor does
  // not allow.
  FieldFocusX() {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
             QString::number(form.winId())});
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  ~FieldFocusX() override { form.leave(); }
  // Types by real key events, as fast as a clerk who does not look up,
  // while the program runs; then lets it settle.
  void keys(const QStringList& args, int settleMs) {
    // Waits in slices of 20 ms with the event loop running, so the form handles keys while later
    // ones are still being sent. A plain waitForFinished() would let them pile up and deliver them
    // together afterwards, hiding the effect of the typing pace.
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) QTest::qWait(20);
    QTest::qWait(settleMs);
  }

  QApplication& app = lanshan::testing::qtApp();  // before any widget
  // The order of these members matters: ctx is built from the three before it and form from ctx.
  // Destruction runs backwards, so the form goes while they all still exist.
  data::LoginState state;
  platform::Places places{"."};
  QtInteraction interaction;
  Context ctx{state, places, interaction};
  XForm form{ctx};
};

TEST_F(FieldFocusX, KeysTypedThroughAFailingFieldLandInNoOtherField) {
  form.month->setFocus();
  QTest::qWait(100);
  // A month of 13, Tab, and the clerk goes on typing "07" for the school.
  keys({"type", "--delay", "30", "13\t07"}, 1500);
  // The 1500 ms of settling outlast the one-second pause, so these checks see the state after the
  // focus has come back.
  EXPECT_EQ(form.panel->toPlainText(), kMonthComplaint)
      << "the complaint stays; the school's guidance does not replace it";
  EXPECT_TRUE(form.month->hasFocus()) << "the focus is back on the month";
  EXPECT_EQ(form.month->text(), "13") << "what was typed into the month is kept";
  EXPECT_EQ(form.school->text(), "") << "nothing typed during the pause reached the school";

  // Corrected, the month lets the clerk on, and the school hears the keys.
  keys({"key", "ctrl+a", "type", "--delay", "30", "07\tabc"}, 300);
  // Ctrl+A selected the old "13", so "07" replaced it instead of being added to it. In an xdotool
  // chain "type" takes all the remaining arguments, so it has to stand last.
  EXPECT_EQ(form.month->text(), "07");
  EXPECT_EQ(form.school->text(), "abc");
  EXPECT_EQ(form.panel->toPlainText(), kSchoolGuidance);
}

TEST_F(FieldFocusX, AComplaintThatLeavesTheFocusKeepsThePanel) {
  form.year->setFocus();
  QTest::qWait(100);
  // Three digits fail the year's length test, and the Tab has already carried the focus on to the
  // month when the complaint is made.
  keys({"type", "--delay", "30", "201\t"}, 1500);
  EXPECT_TRUE(form.month->hasFocus()) << "the year's complaint does not move the focus back";
  EXPECT_EQ(form.panel->toPlainText(), kYearComplaint + "\n" + kMonthGuidance)
      << "the month's guidance goes beneath the complaint, not over it";
  EXPECT_EQ(form.year->text(), "201");
  keys({"type", "--delay", "30", "07\t"}, 300);
  EXPECT_EQ(form.panel->toPlainText(), kSchoolGuidance)
      << "the complaint goes when the field entered after it is left";
}

// Bursts at a fast and at an ordinary typist's pace (milliseconds a key).
class BurstX : public FieldFocusX, public ::testing::WithParamInterface<int> {
 protected:
  // The pace goes to xdotool as text, since process arguments are strings.
  QString delay() const { return QString::number(GetParam()); }
  // Waits out the half second without keys that ends a burst.
  void quiet() { QTest::qWait(QtInteraction::kBurstQuietMs + 300); }
};

TEST_P(BurstX, AFailingCheckThatSendsTheFocusBackStopsTheWholeBurst) {
  form.month->setFocus();
  QTest::qWait(100);
  // The clerk types on without looking up: the school and the name.
  keys({"type", "--delay", delay(), "0\t07\tabc\tdef"}, 0);
  // Ten keys follow the first Tab. At 5 ms a key they are over in about 50 ms, well within a
  // one-second pause; at 150 ms they take about 1500 ms and outlast it. The slow run therefore
  // shows that the burst is held back as a whole, not just for a second.
  quiet();
  EXPECT_TRUE(form.month->hasFocus());
  EXPECT_EQ(form.month->text(), "0") << "the month holds what was typed for it, not 07";
  EXPECT_EQ(form.school->text(), "") << "no key of the burst lands in the school";
  EXPECT_EQ(form.name->text(), "");
  EXPECT_EQ(form.panel->toPlainText(), kMonthComplaint);
  keys({"key", "ctrl+a", "type", "--delay", delay(), "07\tabc"}, 300);
  EXPECT_EQ(form.month->text(), "07") << "the keyboard is live again where the focus stands";
  EXPECT_EQ(form.school->text(), "abc");
}

TEST_P(BurstX, AFailingCheckThatLetsTheFocusGoStopsTheWholeBurst) {
  form.year->setFocus();
  QTest::qWait(100);
  keys({"type", "--delay", delay(), "201\t12\tabc"}, 0);
  quiet();
  EXPECT_EQ(form.year->text(), "201");
  EXPECT_TRUE(form.month->hasFocus()) << "the focus stands where the Tab sent it";
  EXPECT_EQ(form.month->text(), "") << "not the 2 of 12, nor any key after the complaint";
  EXPECT_EQ(form.school->text(), "");
  EXPECT_EQ(form.panel->toPlainText(), kYearComplaint + "\n" + kMonthGuidance);
  keys({"type", "--delay", delay(), "12\t"}, 300);
  EXPECT_EQ(form.month->text(), "12");
  EXPECT_TRUE(form.school->hasFocus());
}

// Runs both burst tests at both paces, with names ending in Ms5 and Ms150. The letters and digits
// keep the suffix valid as a gtest name.
INSTANTIATE_TEST_SUITE_P(Paces, BurstX, ::testing::Values(5, 150),
                         [](const auto& info) { return "Ms" + std::to_string(info.param); });

TEST_F(FieldFocusX, EnterMovesOnAsTabAndPressesAFocusedButton) {
  int saved = 0;
  QObject::connect(form.save, &QPushButton::clicked, [&] { ++saved; });
  form.month->setFocus();
  QTest::qWait(100);
  keys({"type", "--delay", "30", "07\r"}, 200);
  EXPECT_TRUE(form.school->hasFocus()) << "Enter in a field moves on as Tab does";
  keys({"type", "--delay", "30", "abc\rdef\r"}, 200);
  EXPECT_EQ(form.school->text(), "abc");
  EXPECT_EQ(form.name->text(), "def");
  EXPECT_TRUE(form.save->hasFocus());
  // The Enter that ended "def" only moved the focus to 存盘; the same key must not press the button
  // as well.
  EXPECT_EQ(saved, 0);
  keys({"key", "Return"}, 200);
  EXPECT_EQ(saved, 1) << "Enter on a focused button presses it";
}

TEST_F(FieldFocusX, EnterAfterAFailingCheckIsPartOfTheBurst) {
  form.month->setFocus();
  QTest::qWait(100);
  keys({"type", "--delay", "150", "0\r07\rabc"}, 0);
  // Long enough for the one-second pause and the half second of quiet after it, 1500 ms together,
  // with 300 ms to spare.
  QTest::qWait(1800);
  EXPECT_TRUE(form.month->hasFocus());
  EXPECT_EQ(form.month->text(), "0");
  EXPECT_EQ(form.school->text(), "");
}

TEST_F(FieldFocusX, AYearPrefilledWithItsCenturyIsTypedOverFromTheFirstPosition) {
  auto* date = new YearMonthEditor(QStringLiteral("GRAD"), false, &form);
  form.layout()->addWidget(date);
  form.fields().add(*date->year());
  // The prefill runs at every entry, so each round of the loop starts from "19" and two blanks,
  // whatever the round before left in the field.
  date->year()->onEnter = [date] { date->prefillYear(QStringLiteral("19")); };
  for (const char* typed : {"2013", "1985", "1"}) {
    form.name->setFocus();
    QTest::qWait(100);
    // The reason is given so that the editor sees an entry by Tab, not the default
    // OtherFocusReason.
    date->year()->setFocus(Qt::TabFocusReason);
    QTest::qWait(100);
    EXPECT_EQ(date->year()->text(), "19  ");
    keys({"type", "--delay", "30", typed}, 100);
    // Typed digits replace what stands in their positions and the rest of the prefill stays.
    // "2013" covers all four positions; "1" covers only the first, giving "1" plus "9  ", which is
    // "19  " again. Inserting would give "119" at the front, and replacing the whole field would
    // leave just "1".
    const QString want = QString::fromLatin1(typed) + QStringLiteral("19  ").mid(int(strlen(typed)));
    EXPECT_EQ(date->year()->text(), want) << typed;
  }
}

TEST_F(FieldFocusX, APasteLongerThanTheFieldIsCutWithAComplaint) {
  form.name->setFocus();
  QTest::qWait(100);
  // Six characters of two GBK bytes each make 12 bytes; the name holds 8, so four remain.
  QGuiApplication::clipboard()->setText(QStringLiteral("张三李四王五"));
  keys({"key", "ctrl+v"}, 200);
  EXPECT_EQ(form.name->text(), QStringLiteral("张三李四")) << "cut to the field's 8 GBK bytes";
  EXPECT_EQ(form.panel->toPlainText(), form.name->cutComplaint());
  QGuiApplication::clipboard()->setText(QStringLiteral("abc张"));
  form.school->setFocus();
  QTest::qWait(100);
  keys({"key", "ctrl+v"}, 200);
  EXPECT_EQ(form.school->text(), QStringLiteral("abc张")) << "a paste that fits is taken whole";
  form.name->setFocus();
  form.name->setText(QStringLiteral("张三李"));
  form.name->setCursorPosition(1);
  // Emptied so that the complaint checked below can only come from the next paste.
  form.panel->clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
  keys({"key", "ctrl+v"}, 200);
  // Three characters use 6 of the 8 bytes, so "a" and "b" go in after the first character and "c"
  // is dropped.
  EXPECT_EQ(form.name->text(), QStringLiteral("张ab三李")) << "at the cursor, what fits";
  EXPECT_EQ(form.panel->toPlainText(), form.name->cutComplaint());
  form.name->setText(QStringLiteral("张三李"));
  form.name->setCursorPosition(3);
  QGuiApplication::clipboard()->setText(QStringLiteral("a王"));
  keys({"key", "ctrl+v"}, 200);
  // Two bytes are free: "a" takes one, and 王 needs two where one is left, so it is dropped whole.
  EXPECT_EQ(form.name->text(), QStringLiteral("张三李a")) << "never half a character";
}

TEST_F(FieldFocusX, ArrowKeysInAnOptionGroupChooseTheOptionTheyMoveTo) {
  // In each option the third string is what value() reports and the fourth is what the panel shows
  // once the option is chosen.
  auto* options = new OptionEditor(
      QStringLiteral("REEDUC"),
      {{QStringLiteral("OPT1"), QStringLiteral("合格"), "T", QStringLiteral("有")},
       {QStringLiteral("OPT2"), QStringLiteral("不合格"), "F", QStringLiteral("无")}},
      &form);
  form.layout()->addWidget(options);
  form.fields().add(*options);
  options->setValue("F");
  options->button(1)->setFocus();
  QTest::qWait(100);
  keys({"key", "Left"}, 200);
  EXPECT_TRUE(options->button(0)->hasFocus());
  EXPECT_EQ(options->value(), "T") << "the option the arrow moved to is chosen";
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("有"));
  keys({"key", "Right"}, 200);
  EXPECT_EQ(options->value(), "F");
}

// Placement on a screen without a window manager.
QPoint centreOf(const QWidget* w) { return w->frameGeometry().center(); }

TEST_F(FieldFocusX, AFormIsCentredOverTheWindowItBelongsTo) {
  // Moved to a fixed spot so that centring over the form can be told from placement by the screen.
  form.move(80, 120);
  QTest::qWait(200);
  SystemForm inner(ctx, {"INNER", QStringLiteral("inner"), {.modal = false}}, &form);
  // The inner form lives on the stack; were the attribute set, closing it would make Qt delete an
  // object it must not delete.
  inner.setAttribute(Qt::WA_DeleteOnClose, false);
  inner.resize(200, 120);
  inner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&inner));
  QTest::qWait(200);
  EXPECT_LE((centreOf(&inner) - centreOf(&form)).manhattanLength(), 4)
      << "not at the screen's corner or centre";
  inner.leave();
}

TEST_F(FieldFocusX, ABoxOfAWindowNotShownYetStandsOverTheWindowBelowIt) {
  form.move(60, 90);
  QTest::qWait(200);
  QWidget audit(&form, Qt::Window);  // made, not shown yet
  QPoint boxCentre;
  // stop() does not return until its box is closed, so the timer is set beforehand and fires in
  // the box's own event loop, where it notes the position and accepts the box.
  QTimer::singleShot(600, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxCentre = centreOf(box);
      box->accept();
    }
  });
  interaction.stop(&audit, QStringLiteral("文件有误"), QStringLiteral("系统信息"));
  EXPECT_LE((boxCentre - centreOf(&form)).manhattanLength(), 6);
}

TEST_F(FieldFocusX, AFormStaysBelowTheMainWindowsMenuBar) {
  QMainWindow main;
  main.menuBar()->addMenu(QStringLiteral("数据录入"));
  main.setGeometry(0, 0, 1000, 700);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  form.move(0, 0);
  QTest::qWait(200);
  SystemForm inner(ctx, {"INNER", QStringLiteral("inner"), {.modal = false}}, &form);
  inner.setAttribute(Qt::WA_DeleteOnClose, false);
  // At 500 high, centring over a lower form at the top of the screen would put the upper edge
  // above that form, where the menu bar stands.
  inner.resize(300, 500);
  inner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&inner));
  QTest::qWait(200);
  // Mapped to screen coordinates, because frameGeometry() of a window is given in those too.
  const int barBottom = main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
  EXPECT_GE(inner.frameGeometry().top(), barBottom) << "the menu bar stays in sight";
  inner.leave();
}

TEST_F(FieldFocusX, AFormClosedGivesTheFocusBackToWhereItWas) {
  form.school->setFocus();
  QTest::qWait(100);
  QTimer::singleShot(0, &form, [&] {
    SystemForm inner(ctx, {"INNER", QStringLiteral("inner"), {}}, &form);
    auto* ok = new QPushButton(QStringLiteral("退出"), &inner);
    QObject::connect(ok, &QPushButton::clicked, &inner, [&] { inner.leave(); });
    auto* l = new QGridLayout(&inner);
    l->addWidget(ok, 0, 0);
    inner.fields().addPassThrough(ok);
    QTimer::singleShot(300, &inner, [ok] { ok->setFocus(); });
    QTimer::singleShot(500, &inner, [] { QProcess::startDetached("xdotool", {"key", "Return"}); });
    inner.exec();
  });
  EXPECT_TRUE(waitFor([&] { return form.school->hasFocus(); }))
      << "back on the school, not the form's first field or a button";
}

TEST_F(FieldFocusX, ThePauseLastsASecondAndAKeyEndsIt) {
  form.name->setFocus();
  QTest::qWait(100);
  QElapsedTimer t;
  t.start();
  interaction.pause(1.0, true);
  EXPECT_GE(t.elapsed(), 950);

  // Started detached so that this thread can enter pause() before the key arrives, some 200 ms
  // later. The bound of 800 ms allows for xdotool's start and still lies clearly below the full
  // second.
  QProcess::startDetached(QStringLiteral("xdotool"),
                          {"sleep", "0.2", "type", "x"});
  t.restart();
  interaction.pause(1.0, true);
  const qint64 ended = t.elapsed();
  EXPECT_LT(ended, 800) << "a key ends the pause";
  // The name has the focus, so a key let through would show up in it within this wait.
  QTest::qWait(200);
  EXPECT_EQ(form.name->text(), "") << "the key that ended the pause typed nothing";
}

TEST_F(FieldFocusX, LeavingButtonPassesAFailingField) {
  int left = 0;
  QObject::connect(form.quit, &QPushButton::clicked, [&] { ++left; });
  form.month->setFocus();
  QTest::qWait(100);
  keys({"type", "13"}, 100);
  QTest::mouseClick(form.quit, Qt::LeftButton);
  QTest::qWait(100);
  EXPECT_EQ(left, 1);
  // "13" would fail the month's check, but 退出 is a pass-through, so the check raises no complaint.
  EXPECT_NE(form.panel->toPlainText(), kMonthComplaint) << "no complaint on the way out";
}


TEST_F(FieldFocusX, AClickOnAButtonLeavesTheFieldFirstAndItsBoxStandsAlone) {
  std::vector<std::string> order;
  bool boxOpenAtSave = false;
  form.name->onLeave = [&] {
    order.push_back("leave");
    interaction.stop(&form, QStringLiteral("photo"), QStringLiteral("系统信息"));
  };
  QObject::connect(form.save, &QPushButton::clicked, [&] {
    order.push_back("save");
    // Only visible boxes count: one already closed may still exist as a hidden widget.
    for (QWidget* w : QApplication::topLevelWidgets())
      boxOpenAtSave = boxOpenAtSave || (qobject_cast<QMessageBox*>(w) && w->isVisible());
    interaction.messshow(&form, QStringLiteral("errors"), QStringLiteral("错误信息"));
    order.push_back("messshow closed");
  });
  form.name->setFocus();
  QTest::qWait(100);
  const QPoint at = form.save->mapToGlobal(form.save->rect().center());
  // The clerk clicks, reads the box, closes it, then closes the error list.
  QProcess::startDetached(QStringLiteral("xdotool"),
                          {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1",
                           "sleep", "1", "key", "Return", "sleep", "1", "key", "Return"});
  // The third entry is added only after messshow() returns, so a size of 3 means both boxes have
  // been closed, the first Return ending the field's box and the second the error list.
  EXPECT_TRUE(waitFor([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"leave", "save", "messshow closed"}));
  EXPECT_FALSE(boxOpenAtSave) << "nothing of the click runs under the field's box";
}

TEST_F(FieldFocusX, ABoxOnLeavingAFieldLeavesTheNextFieldsGuidance) {
  form.school->onLeave = [&] {
    interaction.stop(&form, QStringLiteral("photo"), QStringLiteral("系统信息"));
  };
  form.name->setGuidance(QStringLiteral("guide name"));
  form.school->setFocus();
  QTest::qWait(100);
  QProcess::startDetached(QStringLiteral("xdotool"), {"key", "Tab", "sleep", "1", "key", "Return"});
  // Both halves are needed: focus on the name alone would not show that the box has gone.
  EXPECT_TRUE(waitFor([&] {
    return form.name->hasFocus() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  })) << "the keyboard is back on the form, in the field the Tab reached";
  QTest::qWait(300);
  EXPECT_EQ(form.panel->toPlainText(), QStringLiteral("guide name"));
  keys({"type", "abc"}, 200);
  EXPECT_EQ(form.name->text(), "abc") << "the clerk types on where he was going";
}

TEST_F(FieldFocusX, ACharacterGbkCannotHoldIsRefusedWithAComplaint) {
  form.name->setFocus();
  QTest::qWait(100);
  // 张 has a GBK code and U+1F600 has none, so the first character stays and the second is refused.
  lanshan::testing::typeText(form.name, QStringLiteral("张\U0001F600"));
  EXPECT_EQ(form.name->text(), QStringLiteral("张"));
  EXPECT_EQ(form.panel->toPlainText(), TextEditor::unencodableComplaint());
}

}  // namespace
}  // namespace lanshan::ui

// The field focus and its complaint path on a real X server, with the real
// interaction service: real key events from xdotool, the real one-second
// pause and the bell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "data/login_state.h"
#include "platform/places.h"
#include "support/qt_app.h"
#include "support/typing.h"
#include "ui/context.h"
#include "ui/qt_interaction.h"
#include "ui/system_form.h"
#include "ui/text_editor.h"

namespace lanshan::ui {
namespace {

const QString kMonthComplaint = QStringLiteral("月份输入有误，请重新输入！");
const QString kYearComplaint = QStringLiteral("年份应为4位数字，请正确输入！");
const QString kSchoolGuidance = QStringLiteral("请输入毕业学校名称！");
const QString kMonthGuidance = QStringLiteral("请输入毕业月份！");

// A form of four boxes in a row: year (its complaint leaves the focus
// where it went), month (its complaint sends the focus back), school and
// name, and a leave button.
class XForm : public SystemForm {
 public:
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
    fields().addPassThrough(quit);
    month->setGuidance(kMonthGuidance);
    school->setGuidance(kSchoolGuidance);
    year->onLeave = [this] {
      if (year->text().trimmed().size() != 4) fields().complain(kYearComplaint, nullptr);
    };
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
    FieldFocus::tabOrder({year, month, school, name, save, quit});
  }
  TextEditor *year, *month, *school, *name;
  QPlainTextEdit* panel;
  QPushButton* quit;
  QPushButton* save;
};

void xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(p.waitForFinished(10000)) << "xdotool did not finish";
}

class FieldFocusX : public ::testing::Test {
 protected:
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
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) QTest::qWait(20);
    QTest::qWait(settleMs);
  }

  QApplication& app = lanshan::testing::qtApp();  // before any widget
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
  EXPECT_EQ(form.panel->toPlainText(), kMonthComplaint)
      << "the complaint stays; the school's guidance does not replace it";
  EXPECT_TRUE(form.month->hasFocus()) << "the focus is back on the month";
  EXPECT_EQ(form.month->text(), "13") << "what was typed into the month is kept";
  EXPECT_EQ(form.school->text(), "") << "nothing typed during the pause reached the school";

  // Corrected, the month lets the clerk on, and the school hears the keys.
  keys({"key", "ctrl+a", "type", "--delay", "30", "07\tabc"}, 300);
  EXPECT_EQ(form.month->text(), "07");
  EXPECT_EQ(form.school->text(), "abc");
  EXPECT_EQ(form.panel->toPlainText(), kSchoolGuidance);
}

TEST_F(FieldFocusX, AComplaintThatLeavesTheFocusKeepsThePanel) {
  form.year->setFocus();
  QTest::qWait(100);
  keys({"type", "--delay", "30", "201\t"}, 1500);
  EXPECT_TRUE(form.month->hasFocus()) << "the year's complaint does not move the focus back";
  EXPECT_EQ(form.panel->toPlainText(), kYearComplaint)
      << "the month's guidance does not overwrite the complaint";
  EXPECT_EQ(form.year->text(), "201");
}

TEST_F(FieldFocusX, ThePauseLastsASecondAndAKeyEndsIt) {
  form.name->setFocus();
  QTest::qWait(100);
  QElapsedTimer t;
  t.start();
  interaction.pause(1.0, true);
  EXPECT_GE(t.elapsed(), 950);

  QProcess::startDetached(QStringLiteral("xdotool"),
                          {"sleep", "0.2", "type", "x"});
  t.restart();
  interaction.pause(1.0, true);
  const qint64 ended = t.elapsed();
  EXPECT_LT(ended, 800) << "a key ends the pause";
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
  EXPECT_NE(form.panel->toPlainText(), kMonthComplaint) << "no complaint on the way out";
}

bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < 8000) QTest::qWait(30);
  return condition();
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
  lanshan::testing::typeText(form.name, QStringLiteral("张\U0001F600"));
  EXPECT_EQ(form.name->text(), QStringLiteral("张"));
  EXPECT_EQ(form.panel->toPlainText(), TextEditor::unencodableComplaint());
}

}  // namespace
}  // namespace lanshan::ui

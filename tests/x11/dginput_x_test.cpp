// DGINPUT on a real X server with real key events, the real complaint path
// and its pause: a graduate entered by keyboard, the save refused for a
// name of one character while the rest of the burst that pressed it is
// swallowed, the name corrected, the save repeated, the table read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "recognition/dginput.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/qt_interaction.h"

namespace lanshan::recognition {
namespace {

void xdotool(const QStringList& args, int settleMs = 300) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  QElapsedTimer t;
  t.start();
  while (p.state() != QProcess::NotRunning && t.elapsed() < 15000) QTest::qWait(20);
  QTest::qWait(settleMs);
}
void keys(const QStringList& names, int settleMs = 300) {
  xdotool(QStringList{"key", "--delay", "60"} + names, settleMs);
}
void type(const QString& text) {
  const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 127; });
  xdotool({"type", "--delay", wide ? "150" : "50", text});
}

TEST(DginputX, GraduateEnteredByKeyboardThroughARefusedSave) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  data::LoginState state;
  {
    auto company = data::TableCatalogue::open(inst.places(), state.folders,
                                              data::TableCatalogue::kCompany);
    auto r = company.blank();
    r.setText("DEPART", "810");
    company.append(r);
  }
  ui::QtInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  Dginput form(ctx, Dginput::Mode::Input);
  ASSERT_TRUE(form.loaded());
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  xdotool({"windowfocus", "--sync", QString::number(form.winId())});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* name = form.findChild<QLineEdit*>("NAME");
  ASSERT_TRUE(name->hasFocus());

  type(QStringLiteral("罗"));
  keys({"Tab"});
  type("390102800311101");  // 15 characters: no photo is looked for
  keys({"Tab"});
  type(QStringLiteral("西郊区建筑设计院"));
  // Unit nature, class, level, series, qualification: the first row of each.
  for (int i = 0; i < 5; ++i) keys({"Tab", "Down"});
  // The date and the committee are off for a graduate; the specialty's
  // first row takes no detail.
  keys({"Tab", "Down", "Tab"});
  type("3");
  keys({"Tab"});
  type("2007");
  keys({"Tab"});
  type("7");
  keys({"Tab"});
  type(QStringLiteral("东岭大学"));
  keys({"Tab"});
  type(QStringLiteral("土木工程"));
  keys({"Tab", "Down"});
  // On to the save button and press it; the keys typed straight after,
  // in the same burst, land nowhere.
  xdotool({"key", "--delay", "40", "Tab", "Tab", "Return", "x", "y", "z"}, 1800);
  auto perb = [&] {
    return data::TableCatalogue::open(inst.places(), state.folders, data::TableCatalogue::kPerb);
  };
  EXPECT_EQ(perb().count(), 0u);
  EXPECT_TRUE(form.findChild<QPlainTextEdit*>("MESSAGE")
                  ->toPlainText()
                  .contains(QStringLiteral("认定人员姓名不足两个汉字")));
  EXPECT_TRUE(name->hasFocus()) << "the focus is on the name";
  EXPECT_EQ(name->text(), QStringLiteral("罗")) << "no key of the burst reached a field";

  keys({"End"});
  type(QStringLiteral("斌"));
  // Back to the save button: the name's leaving, then Shift+Tab past the
  // buttons would be long; a click on the button leaves the field first.
  QTest::mouseClick(form.findChild<QWidget*>("cmdSave"), Qt::LeftButton);
  QTest::qWait(300);
  ASSERT_EQ(perb().count(), 1u)
      << form.findChild<QPlainTextEdit*>("MESSAGE")->toPlainText().toStdString();
  const auto r = perb().read(1);
  EXPECT_EQ(r.text("NAME"), "罗斌");
  EXPECT_EQ(r.text("ID"), "390102800311101");
  EXPECT_EQ(r.text("BIRTHDATE"), "1980/03/11");
  EXPECT_EQ(r.text("CODE"), "810   13");
  EXPECT_EQ(r.text("EDATE"), "");
  EXPECT_EQ(r.text("GRADDATE1"), "2007/07");
  EXPECT_EQ(r.text("COLLEGE1"), "东岭大学");
  EXPECT_EQ(r.text("SSPEC1"), "土木工程");
  EXPECT_EQ(r.text("OWNER"), "01");
  EXPECT_EQ(r.text("SPECGRP"), "201");
  EXPECT_EQ(r.text("NPROFF"), "201");
  EXPECT_EQ(r.number("DAGE"), 3);
  // Ready for the next person, the work unit kept.
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(form.findChild<QLineEdit*>("COMPANY")->text(), QStringLiteral("西郊区建筑设计院"));
}

}  // namespace
}  // namespace lanshan::recognition

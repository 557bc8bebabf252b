// The document parameters: what SETFILE shows on opening, what its boxes
// and the second line's tick store, the busy table, and the reader.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table_catalogue.h"
#include "documents/document_parameters.h"
#include "documents/setfile.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "support/typing.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::documents {
namespace {

using data::TableCatalogue;

// Drives the Setfile dialog through its child widgets, found by object name, and reads the
// parameter table back to see what was stored. A test seeds the table, builds the form from ctx(),
// types and clicks as a user would, confirms or cancels, and compares rows(). Handles on the table
// are kept short on purpose, because a save is refused while another one is open. The last two
// tests leave the form out and call DocumentParameters directly on the same table.
const char* const kDefaultFoot = "青禾市职称改革工作领导小组办公室";

class SetfileTest : public ::testing::Test {
 protected:
  SetfileTest() {
    // Qt needs its application object before the first widget is built, and each test here that
    // shows a form builds one.
    lanshan::testing::qtApp();
    state_.usercode = "000";
  }
  // Tests hold the result in a local declared before the form, so the context outlives the form
  // that was given it.
  ui::Context ctx() { return ui::Context{state_, inst_.places(), ui_}; }
  // Used mostly as a temporary, which is gone at the end of its statement and so cannot make a
  // later save find the table busy. zap() callers ask for Exclusive.
  table::Table setfile(table::Access a = table::Access::Shared) {
    return TableCatalogue::open(inst_.places(), state_.folders, TableCatalogue::kSetfile, a);
  }
  // Rows as "TITLE|FOOT|ZGB", live records only, and the file's record count.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    setfile().forEach([&](const table::Record& r) {
      out.push_back(r.text("TITLE") + "|" + r.text("FOOT") + "|" + r.text("ZGB"));
    });
    return out;
  }
  // Adds one record per entry and never empties the table, so calls add up: TheReader seeds two
  // and then one to reach three. TITLE is 西职任 while the form's default is 青职任, so a stored value
  // can be told from a default.
  void seed(const std::vector<std::string>& feet) {
    auto t = setfile();
    for (const auto& f : feet) {
      auto r = t.blank();
      r.setText("TITLE", "西职任");
      r.setText("FOOT", f);
      r.setText("ZGB", "西郊区发证机关");
      t.append(r);
    }
  }
  // The ASSERT macros need a function returning void, so a missing widget is recorded as a failure
  // under its name and the null pointer still goes back to the caller.
  template <class T>
  static T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Works by keystrokes instead of setText, because QLineEdit emits textEdited only for a user's
  // edits.
  static void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    lanshan::testing::typeText(box, text);
  }

  lanshan::testing::Installation inst_;
  data::LoginState state_;
  ui::ScriptedInteraction ui_;
};

TEST_F(SetfileTest, OpeningShowsTheStoredParametersOrTheDefaults) {
  // No record gives the defaults, one record gives its own FOOT with the note in the disabled
  // second box, and two records put the second FOOT in that box with the tick set.
  const struct {
    std::vector<std::string> stored;
    const char* title;
    const char* foot;
    bool second;
    QString secondText;
  } cases[] = {
      {{}, "青职任", kDefaultFoot, false, QString::fromUtf8(Setfile::kNote)},
      {{"西郊区职改办"}, "西职任", "西郊区职改办", false, QString::fromUtf8(Setfile::kNote)},
      {{"西郊区职称改革", "工作领导小组办公室"}, "西职任", "西郊区职称改革", true,
       QStringLiteral("工作领导小组办公室")},
  };
  for (const auto& c : cases) {
    // Clears what the previous case seeded. That case's form is already destroyed here, so the
    // exclusive open meets no other handle.
    setfile(table::Access::Exclusive).zap();
    seed(c.stored);
    auto cx = ctx();
    Setfile form(cx);
    form.show();
    EXPECT_EQ(child<QLineEdit>(form, "TITLE_TEXT")->text(), c.title);
    EXPECT_EQ(child<QLineEdit>(form, "FOOT_TEXT")->text(), c.foot);
    EXPECT_EQ(child<QCheckBox>(form, "FOOT_CHK2")->isChecked(), c.second);
    EXPECT_EQ(child<QLineEdit>(form, "FOOT2_TEXT")->text(), c.secondText);
    EXPECT_EQ(child<QLineEdit>(form, "FOOT2_TEXT")->isEnabled(), c.second);
    auto* chk1 = child<QCheckBox>(form, "FOOT_CHK1");
    EXPECT_TRUE(chk1->isChecked() && !chk1->isEnabled());
    // Nothing has been edited yet, so there is nothing to confirm, not even for the defaults over
    // an empty table.
    EXPECT_FALSE(form.okButton()->isEnabled()) << c.stored.size() << " records";
    EXPECT_FALSE(form.isModal());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  }
}

TEST_F(SetfileTest, WhatConfirmingStores) {
  enum class Second { Untouched, Tick, TickAndClear };
  // The expected rows show where ZGB comes from: a record that existed keeps its own, and one made
  // by the save has it blank. With 甲 stored and 乙 typed, record 2 becomes 西职任|乙| with nothing
  // after the last bar.
  const struct {
    const char* name;
    std::vector<std::string> stored;
    const char* foot;        // typed into FOOT_TEXT; null: untouched
    Second second;
    const char* secondText;  // typed into FOOT2_TEXT after the tick
    std::vector<std::string> after;
  } cases[] = {
      {"a tick on an empty table makes both records", {}, nullptr, Second::Tick, "工作领导小组",
       {"青职任|青禾市职称改革工作领导小组办公室|", "青职任|工作领导小组|"}},
      {"an authority typed over an empty table", {}, "西郊区职改办", Second::Untouched, nullptr,
       {"青职任|西郊区职改办|"}},
      {"a second line of one two-byte character counts", {"甲"}, nullptr, Second::Tick, "乙",
       {"西职任|甲|西郊区发证机关", "西职任|乙|"}},
      {"a second line of one byte does not", {"甲", "乙"}, nullptr, Second::Tick, "x",
       {"西职任|甲|西郊区发证机关"}},
      {"a second line of blanks does not", {"甲", "乙"}, nullptr, Second::Tick, " ",
       {"西职任|甲|西郊区发证机关"}},
      {"clearing the tick leaves one record", {"甲", "乙"}, nullptr, Second::TickAndClear, nullptr,
       {"西职任|甲|西郊区发证机关"}},
      {"a changed authority keeps record 2", {"甲", "乙"}, "丙", Second::Untouched, nullptr,
       {"西职任|丙|西郊区发证机关", "西职任|乙|西郊区发证机关"}},
  };
  for (const auto& c : cases) {
    setfile(table::Access::Exclusive).zap();
    seed(c.stored);
    // The messages are compared as a whole list below, so those of the previous case must go
    // first.
    ui_.clear();
    auto cx = ctx();
    Setfile form(cx);
    form.show();
    auto* tick = child<QCheckBox>(form, "FOOT_CHK2");
    auto* second = child<QLineEdit>(form, "FOOT2_TEXT");
    if (c.foot) retype(child<QLineEdit>(form, "FOOT_TEXT"), QString::fromUtf8(c.foot));
    if (c.second != Second::Untouched) {
      if (tick->isChecked()) QTest::mouseClick(tick, Qt::LeftButton);  // start from no line
      QTest::mouseClick(tick, Qt::LeftButton);
      // Ticking replaces whatever the box held, the note included, with blanks. The case that
      // types one more blank therefore still has no second line and ends with one record.
      EXPECT_EQ(second->text(), QString(44, QLatin1Char(' '))) << c.name;
      EXPECT_TRUE(second->isEnabled()) << c.name;
      // Clearing the tick is an edit too, so the button checked below is enabled although nothing
      // was typed.
      if (c.second == Second::TickAndClear) QTest::mouseClick(tick, Qt::LeftButton);
      else lanshan::testing::typeText(second, QString::fromUtf8(c.secondText));
    }
    ASSERT_TRUE(form.okButton()->isEnabled()) << c.name;
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_EQ(ui_.texts(), QStringList{"文件参数设定完成！"}) << c.name;
    EXPECT_FALSE(form.isVisible()) << c.name;
    EXPECT_EQ(rows(), c.after) << c.name;
    // rows() passes over deleted records, so it would look right even if a dropped second line
    // were only marked. The record count shows that it has left the file.
    EXPECT_EQ(setfile().recordCount(), c.after.size()) << c.name << ": packed";
  }
}

TEST_F(SetfileTest, TheKeyboardReachesTheSecondLineAfterItsTick) {
  auto cx = ctx();
  Setfile form(cx);
  form.show();
  form.activateWindow();
  // Without an active window QApplication::focusWidget() may be null, and the keys below are sent
  // to it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* title = child<QLineEdit>(form, "TITLE_TEXT");
  title->setFocus();
  QTest::keyClick(title, Qt::Key_Tab);
  // The second Tab starts from whatever field follows the title. FOOT_CHK1 is disabled, so Qt
  // passes over it and the focus lands on FOOT_CHK2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), child<QCheckBox>(form, "FOOT_CHK2"));
  // FOOT2_TEXT is disabled until the tick is set, so only after this key can Tab reach it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(form, "FOOT2_TEXT"));
}

TEST_F(SetfileTest, TickingAloneWaitsForTyping) {
  auto cx = ctx();
  Setfile form(cx);
  form.show();
  QTest::mouseClick(child<QCheckBox>(form, "FOOT_CHK2"), Qt::LeftButton);
  EXPECT_FALSE(form.okButton()->isEnabled());
  QTest::mouseClick(child<QCheckBox>(form, "FOOT_CHK2"), Qt::LeftButton);
  EXPECT_TRUE(form.okButton()->isEnabled()) << "clearing it enables 确认";
  QTest::mouseClick(form.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(rows().empty()) << "取消 writes nothing";
}

TEST_F(SetfileTest, ABusyTableIsToldAndNothingIsWritten) {
  seed({"甲"});
  auto cx = ctx();
  Setfile form(cx);
  form.show();
  retype(child<QLineEdit>(form, "FOOT_TEXT"), QStringLiteral("丙"));
  {
    // This shared handle alone is enough to refuse the save. It closes with the block, before the
    // table is read and the save is tried again.
    const auto other = setfile();  // another operator's print run
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    ASSERT_NE(ui_.lastMessage(), nullptr);
    EXPECT_EQ(ui_.lastMessage()->text, "文件参数表正被其他用户使用，请稍后再设定！");
    EXPECT_EQ(ui_.lastMessage()->title, "系统信息");
    EXPECT_EQ(ui_.lastMessage()->icon, ui::Icon::Stop);
    EXPECT_TRUE(form.isVisible()) << "the form stays open";
  }
  EXPECT_EQ(rows(), std::vector<std::string>{"西职任|甲|西郊区发证机关"});
  // The same form is confirmed again without retyping, so the refused save must have left 丙 in its
  // box.
  QTest::mouseClick(form.okButton(), Qt::LeftButton);
  EXPECT_EQ(rows(), std::vector<std::string>{"西职任|丙|西郊区发证机关"}) << "then, once free";
}

TEST_F(SetfileTest, TheKitLeavesTheParametersUnsetSoPrintingIsRefused) {
  EXPECT_EQ(DocumentParameters::printRefusal(inst_.places(), state_.folders),
            "下文的文件参数还未设定，不能打印文件！");
  ASSERT_EQ(DocumentParameters::write(inst_.places(), state_.folders, "青职任", "某办公室",
                                      std::nullopt),
            DocumentParameters::Written::Done);
  EXPECT_EQ(DocumentParameters::printRefusal(inst_.places(), state_.folders), std::nullopt);
}

TEST_F(SetfileTest, TheReader) {
  EXPECT_FALSE(DocumentParameters::read(inst_.places(), state_.folders).present);
  seed({"西郊区职称改革", "工作领导小组办公室"});
  auto p = DocumentParameters::read(inst_.places(), state_.folders);
  EXPECT_TRUE(p.present);
  EXPECT_EQ(p.prefixWord, "西职任");
  EXPECT_EQ(p.issuingBody, "西郊区发证机关");
  EXPECT_EQ(p.authorities(), (std::vector<std::string>{"西郊区职称改革", "工作领导小组办公室"}));
  seed({"第三行"});
  p = DocumentParameters::read(inst_.places(), state_.folders);
  EXPECT_EQ(p.secondLine, std::nullopt) << "only with exactly two records";
  // The length is taken in bytes without the surrounding blanks, and two are needed. "  x  "
  // shrinks to one byte and fails, while 乙 is a single character of more than one byte and passes.
  for (const auto& [line, counts] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {"x", false}, {"  x  ", false}, {"xy", true}, {"乙", true}})
    EXPECT_EQ(DocumentParameters::countsAsLine(line), counts) << line;
}

}  // namespace
}  // namespace lanshan::documents

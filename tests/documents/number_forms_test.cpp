// INT_FILE, DEL_FILE and ZSSTART driven as a clerk would: typing into the
// boxes and pressing the buttons, over a kit installation.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "data/table_catalogue.h"
#include "documents/certificate_counter.h"
#include "documents/del_file.h"
#include "documents/document_counter.h"
#include "documents/int_file.h"
#include "documents/zsstart.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::documents {
namespace {

using data::TableCatalogue;

// Each test gets its own installation, login state and scripted interaction. A test drives a form
// through the context from ctx() and then reads the tables with counter() and carrying(), so it
// checks what was stored and not what the form shows.
class NumberForms : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget, and this constructor runs ahead of
  // the test body.
  NumberForms() {
    lanshan::testing::qtApp();
    state_.usercode = "000";
  }
  ui::Context ctx() { return ui::Context{state_, inst_.places(), ui_}; }
  // Builds a new DocumentCounter for each reading. Reading does not move the counter on: the
  // INT_FILE test gets 2025007 twice with only a cancelled form in between.
  std::optional<std::string> counter() {
    return DocumentCounter(inst_.places(), state_.folders).next();
  }
  void addPerson(const data::CatalogueTable& which, const std::string& fileno) {
    auto t = TableCatalogue::open(inst_.places(), state_.folders, which);
    auto r = t.blank();
    r.setText("ZC_FILENO", fileno);
    r.setText("ZC_MID", "A8102026500001");
    t.append(r);
  }
  int carrying(const data::CatalogueTable& which, const std::string& fileno) {
    return static_cast<int>(TableCatalogue::open(inst_.places(), state_.folders, which)
                                .count([&](const table::Record& r) {
                                  return r.text("ZC_FILENO") == fileno;
                                }));
  }
  // Sends real key events, because QLineEdit::setText would not emit textEdited. Selecting all and
  // pressing Backspace empties the box first; otherwise the keys would be added to the number
  // already in it.
  static void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }

  lanshan::testing::Installation inst_;
  data::LoginState state_;
  ui::ScriptedInteraction ui_;
};

TEST_F(NumberForms, IntFileWritesOnlyAChangedBoxAsTyped) {
  auto c = ctx();
  {
    IntFile form(c);
    form.show();
    EXPECT_EQ(form.objectName(), "INT_FILE");
    EXPECT_EQ(form.numberField()->text(), "20260001");
    EXPECT_FALSE(form.okButton()->isEnabled()) << "nothing typed yet";
    retype(form.numberField(), "2025007");
    ASSERT_TRUE(form.okButton()->isEnabled());
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(counter(), "2025007") << "lower and shorter, taken as typed";
  {
    IntFile form(c);
    form.show();
    // A changed number gives 取消 something to discard; cancelling an untouched box would prove
    // nothing.
    retype(form.numberField(), "20990001");
    QTest::mouseClick(form.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(counter(), "2025007") << "取消 writes nothing";
  EXPECT_TRUE(ui_.messages().empty());
}

// Each confirmed press frees the number in one table only: kPerbase comes first, and kPerb is
// reached by a second press, once kPerbase has no row with it. The counts for 20260003 therefore
// run 1/1, 0/1, 0/0, and a further press finds nothing.
TEST_F(NumberForms, DelFileAsksRemovesAndStaysOpen) {
  addPerson(TableCatalogue::kPerbase, "20260003");
  addPerson(TableCatalogue::kPerb, "20260003");
  addPerson(TableCatalogue::kPerb, "20260004");
  auto c = ctx();
  DelFile form(c);
  form.show();
  EXPECT_EQ(form.windowTitle(), "删除文号设定");

  // The steps share one form and one set of tables, so each row's counts rest on the rows before
  // it and the order matters.
  const struct {
    const char* typed;
    ui::Answer answer;
    QStringList shown;
    int applicants3, recognised3, recognised4;
  } steps[] = {
      {"2026000", ui::Answer::Ok, {"文号2026000不存在！"}, 1, 1, 1},
      {"20260003", ui::Answer::Cancel, {"真的想删除该文号吗？"}, 1, 1, 1},
      {"20260003", ui::Answer::Ok, {"真的想删除该文号吗？", "文号20260003已被删除！"}, 0, 1, 1},
      {"20260003", ui::Answer::Ok, {"真的想删除该文号吗？", "文号20260003已被删除！"}, 0, 0, 1},
      {"20260003", ui::Answer::Ok, {"文号20260003不存在！"}, 0, 0, 1},
  };
  for (const auto& s : steps) {
    ui_.clear();
    // The question is asked inside the click, so its answer has to be queued beforehand.
    ui_.answerNext(s.answer);
    retype(form.numberField(), s.typed);
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_EQ(ui_.texts(), s.shown) << s.typed;
    EXPECT_EQ(carrying(TableCatalogue::kPerbase, "20260003"), s.applicants3) << s.typed;
    EXPECT_EQ(carrying(TableCatalogue::kPerb, "20260003"), s.recognised3) << s.typed;
    EXPECT_EQ(carrying(TableCatalogue::kPerb, "20260004"), s.recognised4) << s.typed;
    EXPECT_TRUE(form.isVisible()) << "stays open for a further number";
  }
  ASSERT_FALSE(ui_.messages().empty());
  EXPECT_EQ(ui_.messages().back().title, "系统信息");
  EXPECT_EQ(ui_.messages().back().icon, ui::Icon::Stop);
  EXPECT_EQ(counter(), "20260001") << "the counter is untouched";
}

TEST_F(NumberForms, ZsstartProposesRefusesAndAccepts) {
  auto c = ctx();
  Zsstart form(c, "A8102026X00057", 3);
  form.show();
  EXPECT_EQ(form.statusLabel()->text(), "证书号原已至 A8102026X00057");
  EXPECT_EQ(form.promptLabel()->text(), "起始证书号：A8102026X");
  EXPECT_EQ(form.serialField()->text(), "00058");
  // Each entry breaks one rule. 123 makes 12 characters with the prefix A8102026X instead of 14,
  // 90000 is itself already refused, and 00057 only equals the last number.
  const struct {
    const char* typed;
    const char* refusal;
  } refused[] = {
      {"123", "证书号应为 字母A + 13位阿拉伯数 ！（后五位为顺序号）"},
      {"90000", "证书号后五位（顺序号）请勿超过 90000 ！"},
      {"00057", "证书号后五位（顺序号）应大于 00057 ！"},
  };
  for (const auto& r : refused) {
    ui_.clear();
    retype(form.serialField(), r.typed);
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_EQ(ui_.texts(), QStringList{r.refusal}) << r.typed;
    EXPECT_EQ(ui_.messages().back().title, "系统提示");
    EXPECT_TRUE(form.isVisible()) << "shown again for correction";
    EXPECT_EQ(form.result(), std::nullopt);
  }
  // A start beyond the proposed 00058 is accepted, so serials may be skipped.
  retype(form.serialField(), "00100");
  QTest::mouseClick(form.okButton(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), "A8102026X00100");
}

TEST_F(NumberForms, ZsstartOnAFreshCounterAndWhenSerialsAreUsedUp) {
  auto c = ctx();
  const CertificateCounter certs(inst_.places(), state_.folders);
  {
    // The seed is A, 810, 2026, X and 00000. Serial 00000 counts as nothing issued yet, which
    // gives the other status text and the proposal 00001.
    Zsstart form(c, certs.seedIfEmpty("810", "2026"), 1);
    form.show();
    EXPECT_EQ(form.statusLabel()->text(), "系统内原未编排证书号");
    EXPECT_EQ(form.serialField()->text(), "00001");
  }
  // The next serial would be 90000, which the form refuses, so choose() reports it and returns
  // with no button pressed.
  Zsstart form(c, "A8102026X89999", 1);
  EXPECT_EQ(form.choose(), std::nullopt);
  EXPECT_EQ(ui_.texts(), QStringList{"证书顺序号已用完，不能发文！"});
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(certs.last(), "A8102026X00000") << "nothing written";
}

}  // namespace
}  // namespace lanshan::documents

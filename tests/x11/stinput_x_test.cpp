// STINPUT on a real X server with real key events and the real message
// boxes: head counts and figures typed by keyboard, "存  盘" pressed with
// Enter and its refusal closed in the same burst, the focus found in the
// grid's top-left box on the page shown, the figure corrected and stored;
// the record read back from ST_DATA.DBF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "poststructure/stinput.h"
#include "poststructure/structure_store.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "x11/screen_keys.h"
#include "ui/qt_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::poststructure {
namespace {

using lanshan::testing::activate;
using lanshan::testing::keys;

TEST(StinputX, ARefusedSaveIsCorrectedAndStoredByKeyboard) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  data::LoginState state;
  state.mycompcode = "810001";
  ui::QtInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  Stinput form(ctx, {' ', "810001001", "西郊区第一中学"});
  ASSERT_NO_FATAL_FAILURE(activate(form));

  auto* pcount1 = form.findChild<QLineEdit*>("PCOUNT1");
  ASSERT_NE(pcount1, nullptr);
  pcount1->setFocus();
  keys({"key", "ctrl+a"});
  // A burst: three head counts, each left with Tab, then Tab into the grid.
  keys({"type", "--delay", "40", "40\t30\t20\t"});
  EXPECT_EQ(QApplication::focusWidget(), form.gridBox(1, 1));
  // Series 1, 正高: posts, qualified, appointed (more than qualified).
  keys({"key", "ctrl+a"});
  keys({"type", "--delay", "40", "1\t"});
  for (int column = 2; column <= 5; ++column) keys({"key", "Tab"}, 50);
  keys({"key", "ctrl+a"});
  keys({"type", "--delay", "40", "1\t"});
  for (int column = 2; column <= 5; ++column) keys({"key", "Tab"}, 50);
  keys({"key", "ctrl+a"});
  keys({"type", "--delay", "40", "2\t"});
  form.findChild<QPushButton*>("cmdRight")->click();
  EXPECT_EQ(form.firstShown(), 6);
  auto* save = form.findChild<QPushButton*>("cmdSave");
  save->setFocus();
  // 存  盘, then, once the refusal's box stands over the form, its OK.
  keys({"key", "--delay", "700", "Return", "Return"}, 800);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.stored());
  EXPECT_EQ(form.firstShown(), 6) << "the page stays";
  EXPECT_EQ(QApplication::focusWidget(), form.gridBox(1, 1)) << "the grid's top-left box";

  form.findChild<QPushButton*>("cmdLeft")->click();
  form.gridBox(2, 1)->setFocus();
  keys({"key", "ctrl+a"});
  keys({"type", "--delay", "40", "3\t"});
  save->setFocus();
  keys({"key", "Return"}, 800);
  EXPECT_TRUE(form.stored());
  EXPECT_FALSE(form.isVisible());

  const auto back = StructureStore(inst.places(), state.folders).find("810001001");
  ASSERT_TRUE(back.record);
  EXPECT_EQ(back.record->pcount, (std::array<long long, 3>{40, 30, 20}));
  EXPECT_EQ(back.record->figure(1, 1), 1);
  EXPECT_EQ(back.record->figure(1, 2), 3);
  EXPECT_EQ(back.record->figure(1, 3), 2);
  EXPECT_EQ(back.record->figure(1, 14), 6);
  EXPECT_TRUE(back.record->correct);
}

}  // namespace
}  // namespace lanshan::poststructure

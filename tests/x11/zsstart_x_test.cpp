// ZSSTART on a real X server with real key events and the real message
// boxes: a serial at or below the last one issued is refused, the box is
// closed by its key, the serial is typed again and accepted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "data/login_state.h"
#include "documents/zsstart.h"
#include "platform/places.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "x11/screen_keys.h"
#include "ui/qt_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::documents {
namespace {

using lanshan::testing::activate;
using lanshan::testing::keys;

TEST(ZsstartX, ARefusedSerialIsTypedAgainByKeyboard) {
  lanshan::testing::qtApp();
  data::LoginState state;
  platform::Places places{"."};
  ui::QtInteraction interaction;
  ui::Context ctx{state, places, interaction};
  Zsstart form(ctx, "A8102026X00057", 3);
  ASSERT_NO_FATAL_FAILURE(activate(form));
  form.serialField()->setFocus();
  EXPECT_EQ(form.serialField()->text(), "00058");

  keys({"key", "ctrl+a"});
  keys({"type", "00057"});
  // 确认, then, once the refusal's box stands over the dialog, its OK: one
  // burst, since the box holds the program in its own loop until it closes.
  keys({"key", "--delay", "700", "Tab", "Return", "Return"}, 800);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.result(), std::nullopt);
  EXPECT_EQ(QApplication::focusWidget(), form.serialField()) << "back in the box for correction";
  keys({"key", "ctrl+a"});
  keys({"type", "00100"});
  keys({"key", "Tab", "Return"}, 800);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), "A8102026X00100");
}

}  // namespace
}  // namespace lanshan::documents

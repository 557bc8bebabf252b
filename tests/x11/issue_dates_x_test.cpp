// The dialogs of an issuing run on a real X server with real key events and
// the real message boxes: ENDDATE refuses a year before 2003 and takes
// today's date typed again; DGFILENO refuses a short number with its label
// and takes the next free number that "缺省文号" puts back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "data/login_state.h"
#include "documents/dgfileno.h"
#include "documents/enddate.h"
#include "platform/places.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "x11/screen_keys.h"
#include "ui/qt_interaction.h"
#include "ui/text_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::documents {
namespace {

using lanshan::testing::activate;
using lanshan::testing::keys;

class IssueDatesX : public ::testing::Test {
 protected:
  IssueDatesX() { lanshan::testing::qtApp(); }
  data::LoginState state;
  platform::Places places{"."};
  ui::QtInteraction interaction;
  ui::Context ctx{state, places, interaction};
};

TEST_F(IssueDatesX, EnddateRefusesAYearBefore2003ByKeyboard) {
  Enddate form(ctx, {2026, 12, 27});
  activate(form);
  ui::TextEditor* year = form.dateField()->year();
  year->setFocus();
  EXPECT_EQ(year->text(), "2026");
  keys({"key", "ctrl+a"});
  keys({"type", "2002"});
  // To 确认 past month and day, press it, and close the refusal's box.
  keys({"key", "--delay", "700", "Tab", "Tab", "Tab", "Return", "Return"}, 800);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.result().isBlank());
  EXPECT_EQ(QApplication::focusWidget(), year) << "back in the year for correction";
  keys({"key", "ctrl+a"});
  keys({"type", "2026"});
  keys({"key", "--delay", "300", "Tab", "Tab", "Tab", "Return"}, 800);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), (text::Date{2026, 12, 27}));
}

TEST_F(IssueDatesX, DgfilenoRefusesAShortNumberAndTakesTheDefault) {
  Dgfileno form(ctx, "20260009");
  activate(form);
  form.numberField()->setFocus();
  keys({"key", "ctrl+a"});
  keys({"type", "2026009"});
  keys({"key", "--delay", "300", "Tab", "Return"}, 600);
  EXPECT_TRUE(form.errorLabel()->isVisible());
  EXPECT_FALSE(form.filenumber());
  // 缺省文号 is two stops further on; then back to 确认.
  keys({"key", "--delay", "300", "Tab", "Tab", "Return"}, 600);
  EXPECT_EQ(form.numberField()->text(), "20260009");
  EXPECT_FALSE(form.errorLabel()->isVisible());
  form.okButton()->setFocus();
  keys({"key", "Return"}, 600);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.filenumber(), "20260009");
}

}  // namespace
}  // namespace lanshan::documents

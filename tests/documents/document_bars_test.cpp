// The bars 初始化文号, 文件参数设定 and 文号删除 open their forms: the two
// dialogs modal, SETFILE modeless beside the menu.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "documents/document_bars.h"
#include "data/login_state.h"
#include "support/installation.h"
#include "ui/context.h"
#include "support/qt_app.h"
#include "ui/action_registry.h"
#include "ui/scripted_interaction.h"

namespace lanshan::documents {
namespace {

TEST(DocumentBars, EachBarOpensItsForm) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  data::LoginState state;
  state.usercode = "000";
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  QWidget window;
  ui::ActionRegistry actions;
  registerBars(actions, ui::BarHost{ctx, &window, {}, {}});

  for (const char* modal : {"INT_FILE", "DEL_FILE"}) {
    QString seen;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      seen = w->objectName();
      if (auto* cancel = w->findChild<QPushButton*>("cmdCancel")) cancel->click();
    });
    ASSERT_TRUE(actions.run(ui::actionId(modal))) << modal;
    EXPECT_EQ(seen, modal);
  }

  ASSERT_TRUE(actions.run(ui::actionId("SETFILE")));
  QWidget* setfile = ctx.forms().find("SETFILE");
  ASSERT_NE(setfile, nullptr);
  EXPECT_TRUE(setfile->isVisible());
  EXPECT_FALSE(setfile->isModal()) << "the operator goes on beside it";
  ctx.forms().closeAll();
  EXPECT_TRUE(interaction.messages().empty());
}

TEST(DocumentBars, FwselectOpensBesideTheMenuAndHandsPassedApplicantsOn) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  data::LoginState state;
  state.usercode = "104";
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  QWidget window;
  ui::ActionRegistry actions;
  registerBars(actions, ui::BarHost{ctx, &window, {}, {}});
  QStringList opened;
  ctx.forms().runModal = [&](QDialog& d) {
    opened << d.objectName() + " " + d.windowTitle();
    return int(QDialog::Rejected);
  };

  ASSERT_TRUE(actions.run(ui::actionId("FWSELECT")));
  QWidget* form = ctx.forms().find("FWSELECT");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
  form->findChild<QPushButton*>("cmdOk")->click();  // 区局评审人员, preselected
  EXPECT_EQ(opened, QStringList{"ZHB_COMBO 评审通过人员选择条件"}) << "the results dialog in ZC_FILE";
  EXPECT_EQ(ctx.forms().find("FWSELECT"), nullptr);
  EXPECT_TRUE(interaction.messages().empty());
}

}  // namespace
}  // namespace lanshan::documents

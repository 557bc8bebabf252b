// The bars 初始化文号, 文件参数设定 and 文号删除 open their forms: the two
// dialogs modal, SETFILE modeless beside the menu.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "documents/document_bars.h"
#include "documents/fwselect.h"
#include "data/login_state.h"
#include "support/installation.h"
#include "ui/context.h"
#include "support/qt_app.h"
#include "ui/action_registry.h"
#include "ui/scripted_interaction.h"
#include "data/table_catalogue.h"
#include "documents/zsno.h"
#include "table/table.h"

namespace lanshan::documents {
namespace {

// The document bars registered beside a main window, for the operator
// logged in.
class BarsFixture : public ::testing::Test {
 protected:
  // The derived fixtures choose which tables the installation gets, sample or demo.
  explicit BarsFixture(lanshan::testing::Installation::Tables tables) : inst_(tables) {}
  // The operator's code is set before the bars are registered, so that they are set up for the
  // operator who is logged in.
  void registerFor(const char* usercode) {
    state_.usercode = usercode;
    registerBars(actions_, ui::BarHost{ctx_, &window_, {}, {}});
  }

  // Qt needs an application object before the first widget is made, and members are initialised in
  // the order they are declared. The comma expression makes the application and leaves a plain
  // true in the member; moved below window_, it would come too late.
  bool app_ = (lanshan::testing::qtApp(), true);  // before the window
  lanshan::testing::Installation inst_;
  data::LoginState state_;
  ui::ScriptedInteraction ui_;
  // Built from the login state, the installation and the scripted answers, so it has to stay below
  // them.
  ui::Context ctx_{state_, inst_.places(), ui_};
  QWidget window_;
  ui::ActionRegistry actions_;
};

class DocumentBars : public BarsFixture {
 protected:
  DocumentBars() : BarsFixture(lanshan::testing::Installation::Tables::Sample) {}
};

// The two modal dialogs are seen and cancelled from within their own event loop; SETFILE returns
// at once and is looked up among the open forms.
TEST_F(DocumentBars, EachBarOpensItsForm) {
  registerFor("000");

  for (const char* modal : {"INT_FILE", "DEL_FILE"}) {
    QString seen;
    // Queued before the bar is run, since a modal dialog blocks that call. The timer fires once
    // the dialog's event loop turns, and the click on cancel lets the call return.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      // When no dialog came up the name stays empty, and the comparison below reports it.
      if (!w) return;
      seen = w->objectName();
      if (auto* cancel = w->findChild<QPushButton*>("cmdCancel")) cancel->click();
    });
    ASSERT_TRUE(actions_.run(ui::actionId(modal))) << modal;
    EXPECT_EQ(seen, modal);
  }

  ASSERT_TRUE(actions_.run(ui::actionId("SETFILE")));
  QWidget* setfile = ctx_.forms().find("SETFILE");
  ASSERT_NE(setfile, nullptr);
  EXPECT_TRUE(setfile->isVisible());
  EXPECT_FALSE(setfile->isModal()) << "the operator goes on beside it";
  // Closed here so that the form does not outlive the test with its tables in use.
  ctx_.forms().closeAll();
  EXPECT_TRUE(ui_.messages().empty());
}

// The choice form is modeless, but its OK button leads to a modal dialog, which the hook below
// catches.
TEST_F(DocumentBars, FwselectOpensBesideTheMenuAndHandsPassedApplicantsOn) {
  registerFor("104");
  QStringList opened;
  // Takes the place of showing the dialog: it notes name and title and answers as if cancelled, so
  // no event loop has to be driven.
  ctx_.forms().runModal = [&](QDialog& d) {
    opened << d.objectName() + " " + d.windowTitle();
    return int(QDialog::Rejected);
  };

  ASSERT_TRUE(actions_.run(ui::actionId("FWSELECT")));
  QWidget* form = ctx_.forms().find("FWSELECT");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
  form->findChild<QPushButton*>("cmdOk")->click();  // 区局评审人员, preselected
  EXPECT_EQ(opened, QStringList{"ZHB_COMBO 评审通过人员选择条件"}) << "the results dialog in ZC_FILE";
  // The choice form goes away on OK, even though the dialog it led to was cancelled.
  EXPECT_EQ(ctx_.forms().find("FWSELECT"), nullptr);
  EXPECT_TRUE(ui_.messages().empty());
}

// Every bar's pre-check, and the certificates bar closing the modeless
// forms that hold tables before it counts the certificates.
class PrintBars : public BarsFixture {
 protected:
  // Registers the bars for operator 000 and replaces modal display by a note of the form's name.
  // opened_ therefore lists modal forms only; the modeless ones are found through forms().
  PrintBars() : BarsFixture(lanshan::testing::Installation::Tables::Demo) {
    registerFor("000");
    ctx_.forms().runModal = [this](QDialog& d) {
      opened_ << d.objectName();
      return int(QDialog::Rejected);
    };
  }
  void emptyTable(const data::CatalogueTable& t) {
    // Emptying a table needs exclusive use. The handle lasts for this statement alone, so the bar
    // run next can open the table itself.
    data::TableCatalogue::open(inst_.places(), state_.folders, t, table::Access::Exclusive).zap();
  }

  QStringList opened_;
};

// The same bar is run twice, with the parameters of the demo and with the parameter table emptied,
// so that the table alone makes the difference.
TEST_F(PrintBars, TheRangePrintWaitsForTheDocumentParameters) {
  ASSERT_TRUE(actions_.run(ui::actionId("B3ENO")));
  EXPECT_EQ(opened_, QStringList{"B3ENO"});
  EXPECT_TRUE(ui_.messages().empty());

  // Forgets the first run, or its form would hide that the second opened none.
  opened_.clear();
  emptyTable(data::TableCatalogue::kSetfile);
  ASSERT_TRUE(actions_.run(ui::actionId("B3ENO")));
  EXPECT_TRUE(opened_.isEmpty());
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "下文的文件参数还未设定，不能打印文件！");
}

// Opening the choice needs a department with a recognised person still waiting, so the first
// assertion also checks that the demo offers one.
TEST_F(PrintBars, TheCertificatesBarClosesTheOpenDepartmentChoiceFirst) {
  Fwselect::recognised(ctx_, "1", &window_);  // the demo's graduate of 001 awaits
  ASSERT_NE(ctx_.forms().find("FWCMPY"), nullptr);
  ASSERT_TRUE(actions_.run(ui::actionId("ZSNO")));
  EXPECT_EQ(ctx_.forms().find("FWCMPY"), nullptr);
}

TEST_F(PrintBars, TheCertificatesBarClosesTheOpenParametersFormFirst) {
  ASSERT_TRUE(actions_.run(ui::actionId("SETFILE")));
  ASSERT_NE(ctx_.forms().find("SETFILE"), nullptr);
  ASSERT_TRUE(actions_.run(ui::actionId("ZSNO")));
  EXPECT_EQ(ctx_.forms().find("SETFILE"), nullptr) << "no form works on a table closed under it";
  // Only the certificates form is listed, because SETFILE is modeless and does not pass through
  // the hook.
  EXPECT_EQ(opened_, QStringList{"ZSNO"});
  EXPECT_TRUE(ui_.messages().empty());
}

// The counter is emptied while no form is open, as that takes exclusive use, and SETFILE is opened
// afterwards.
TEST_F(PrintBars, TheCertificatesBarRefusesAnEmptyCounter) {
  emptyTable(data::TableCatalogue::kPrzc1);
  ASSERT_TRUE(actions_.run(ui::actionId("SETFILE")));
  ASSERT_TRUE(actions_.run(ui::actionId("ZSNO")));
  EXPECT_TRUE(opened_.isEmpty());
  // The form is closed although the bar then refuses: the closing comes before the count and is
  // not undone.
  EXPECT_EQ(ctx_.forms().find("SETFILE"), nullptr);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, QString::fromUtf8(Zsno::kNone));
  EXPECT_EQ(ui_.messages()[0].title, "系统提示");
  EXPECT_EQ(ui_.messages()[0].icon, ui::Icon::None);
}

TEST_F(PrintBars, TheCertificateCountReadsPastAnotherOperatorsOpenCounter) {
  // Another operator's form holds the counter open for shared use.
  const auto elsewhere = data::TableCatalogue::open(inst_.places(), state_.folders,
                                                    data::TableCatalogue::kPrzc1, table::Access::Shared);
  ASSERT_TRUE(actions_.run(ui::actionId("ZSNO")));
  EXPECT_EQ(opened_, QStringList{"ZSNO"});
  EXPECT_TRUE(ui_.messages().empty());
}

}  // namespace
}  // namespace lanshan::documents

// The range print and the certificate form of the demo office on a real X
// server, typed by keyboard in bursts with the real message boxes: the
// boxes take what is typed into them, 确认 prints after the paper message
// is closed by its key, the form stays open; the certificates print once
// and the roster after them. The prints go to PDF files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "documents/b3eno.h"
#include "documents/zsno.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "x11/screen_keys.h"
#include "ui/qt_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::documents {
namespace {

using lanshan::testing::activate;
using lanshan::testing::keys;

TEST(PrintFormsX, ARangeAndTheCertificatesAreTypedAndPrinted) {
  lanshan::testing::qtApp();
  lanshan::testing::Installation inst{lanshan::testing::Installation::Tables::Demo};
  data::LoginState state;
  state.mycompcode = "810";
  ui::QtInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};

  B3eno range(ctx);
  range.setOutput(report::ReportOutput::pdfSeries(inst.root() / "notices"));
  activate(range);
  range.firstField()->setFocus();
  EXPECT_EQ(range.firstField()->text(), "20260008");
  keys({"key", "ctrl+a"}, 100);
  // One burst: the first number, on past the last to 确认, press it, and
  // close the paper message once it stands over the form.
  keys({"type", "--delay", "30", "20260006"}, 100);
  keys({"key", "--delay", "600", "Tab", "Tab", "space", "Return"}, 1000);
  EXPECT_TRUE(range.isVisible()) << "the form stays open";
  EXPECT_EQ(range.firstField()->text(), "20260006");
  EXPECT_EQ(range.lastRun().numbers, 3);
  EXPECT_EQ(range.lastRun().recognition, 3);
  EXPECT_EQ(range.output().runs(), std::vector<QString>{"ZC_FILE1"});
  EXPECT_TRUE(std::filesystem::exists(inst.root() / "notices-1.pdf"));
  range.leave();

  Zsno certificates(ctx);
  certificates.setOutput(report::ReportOutput::pdfSeries(inst.root() / "certificates"));
  activate(certificates);
  certificates.firstField()->setFocus();
  EXPECT_EQ(certificates.lastField()->text(), "00035");
  keys({"key", "ctrl+a"}, 100);
  keys({"type", "--delay", "30", "00030"}, 100);
  // 确认, then 查看名册, where the focus goes when 确认 is switched off.
  keys({"key", "--delay", "500", "Tab", "Tab", "space", "space"}, 1000);
  EXPECT_FALSE(certificates.okButton()->isEnabled());
  EXPECT_EQ(certificates.output().runs(), (std::vector<QString>{"ZC_ZS", "ZC_ZSMC2011"}));
  const auto printed =
      data::TableCatalogue::open(inst.places(), state.folders, data::TableCatalogue::kPrzs1).count();
  EXPECT_EQ(printed, 6u);  // serials 30 to 35
  certificates.leave();
}

}  // namespace
}  // namespace lanshan::documents

// The receiving bars open DRIVER in their modes; the bars that receive
// applicant files exist only with an audit to hand the files to.
#include <gtest/gtest.h>

#include <QPushButton>

#include "exchange/driver.h"
#include "exchange/pcheck.h"
#include "ui/place_choice.h"
#include "exchange/receive_bars.h"
#include "exchange/receive_fixture.h"

namespace lanshan::exchange {
namespace {

class ReceiveBars : public testing::ReceiveTest {
 protected:
  ReceiveBars() : c_(ctx()) {
    c_.forms().runModal = [this](QDialog& d) {
      opened_.emplace_back(d.objectName().toStdString(), dynamic_cast<Driver&>(d).mode());
      return 0;
    };
  }
  ui::Context c_;
  std::vector<std::pair<std::string, DriverMode>> opened_;
};

TEST_F(ReceiveBars, EachBarOpensDriverInItsMode) {
  ui::ActionRegistry actions;
  registerReceiveBars(actions, ui::BarHost{c_, nullptr, {}, {}}, recordingAudit());
  const std::pair<const char*, DriverMode> bars[] = {
      {"1", DriverMode::BasicUnits},  {"2", DriverMode::Departments},
      {"3", DriverMode::Numbers},     {"4", DriverMode::TestResults},
      {"5", DriverMode::EvaluationResults}};
  for (const auto& [mode, expected] : bars) {
    opened_.clear();
    ASSERT_TRUE(actions.run(ui::actionId("DRIVER", mode))) << mode;
    EXPECT_EQ(opened_, (std::vector<std::pair<std::string, DriverMode>>{{"DRIVER", expected}}));
  }
  EXPECT_TRUE(actions.has(kExportAuthorisedAction));
}

TEST_F(ReceiveBars, WithoutAnAuditTheFileBarsAreLeftOut) {
  ui::ActionRegistry actions;
  registerReceiveBars(actions, ui::BarHost{c_, nullptr, {}, {}}, {});
  EXPECT_FALSE(actions.has(ui::actionId("DRIVER", "1")));
  EXPECT_FALSE(actions.has(ui::actionId("DRIVER", "2")));
  for (const char* mode : {"3", "4", "5"}) EXPECT_TRUE(actions.has(ui::actionId("DRIVER", mode)));
}

// The bars as the program registers them hand the file to PCHECK: the
// demo's basic units' file, found by 来自基层, opens the receipt audit.
TEST(ReceiveBarsWired, TheFileFoundOpensTheReceiptAudit) {
  testing::qtApp();
  testing::Installation demo(testing::Installation::Tables::Demo);
  data::LoginState state;
  state.usercode = "102";
  state.mycompcode = "810";
  ui::ScriptedInteraction interaction;
  ui::Context c{state, demo.places(), interaction};
  std::vector<std::string> opened;
  c.forms().runModal = [&](QDialog& d) {
    opened.push_back(d.objectName().toStdString());
    if (auto* driver = dynamic_cast<Driver*>(&d)) {
      d.show();
      testing::click(driver->okButton());
    }
    return 0;
  };
  ui::ActionRegistry actions;
  registerReceiveBars(actions, ui::BarHost{c, nullptr, {}, {}});
  ASSERT_TRUE(actions.run(ui::actionId("DRIVER", "1")));
  EXPECT_EQ(opened, (std::vector<std::string>{"DRIVER", "PCHECK"}));
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
}

}  // namespace
}  // namespace lanshan::exchange

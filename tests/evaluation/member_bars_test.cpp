// The bars of the pad "评委管理" that open the member dialog, each in its
// mode, with the main menu bar left on.
#include "evaluation/cmt_combo.h"
#include "evaluation/member_bars.h"
#include "evaluation/member_fixture.h"
#include "ui/action_registry.h"

namespace lanshan::evaluation {
namespace {

class MemberBarsTest : public testing::MemberTest {
 protected:
  MemberBarsTest() {
    ctx.forms().runModal = [this](QDialog& d) {
      auto* combo = qobject_cast<CmtCombo*>(&d);
      EXPECT_NE(combo, nullptr);
      if (combo) modes.push_back(combo->mode());
      return 0;
    };
    registerMemberBars(actions, ui::BarHost{ctx, nullptr, {}, {}});
  }
  ui::ActionRegistry actions;
  std::vector<MemberMode> modes;
};

TEST_F(MemberBarsTest, EachBarOpensTheDialogInItsMode) {
  const std::pair<const char*, MemberMode> cases[] = {
      {"INPUT2", MemberMode::Input}, {"MODIFY", MemberMode::Modify}, {"DELETE", MemberMode::Delete}};
  for (const auto& [word, mode] : cases) {
    modes.clear();
    ASSERT_TRUE(actions.run(ui::actionId("CMT_COMBO", word))) << word;
    EXPECT_EQ(modes, std::vector<MemberMode>{mode}) << word;
  }
  EXPECT_TRUE(menu.empty()) << "the menu bar stays on";
  EXPECT_EQ(state.syshelpcode, "001");
}

}  // namespace
}  // namespace lanshan::evaluation

#include "app/menu_receiving_lock_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "admin/receiving_lock.h"
#include "support/installation.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

class ReceivingLockStore : public ::testing::Test {
 protected:
  ReceivingLockStore() {
    state.usercode = "000";
    state.right_str = std::array<int, 8>{};
  }
  std::filesystem::path rcvlock() const { return installation.path(".\\CODE\\RCVLOCK.DBF"); }
  bool toggle() {
    return switchReceivingLock(state, interaction, nullptr, receivingLockWriter(ctx),
                               receivingLockIsEmpty(ctx));
  }

  lanshan::testing::Installation installation;
  data::LoginState state;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{state, installation.places(), interaction};
};

TEST_F(ReceivingLockStore, FirstSwitchOnTheShippedEmptyTableUnlocksAndTheNextLoginReadsIt) {
  ASSERT_EQ(table::Table::open(rcvlock()).count(), 0u);
  state.rcvlock_token = data::kReceivingLocked;  // what a login reads from no record
  ASSERT_TRUE(toggle());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingOpen);
  EXPECT_EQ(admin::readReceivingLock(rcvlock()), data::kReceivingOpen);
  EXPECT_EQ(table::Table::open(rcvlock()).count(), 1u);

  ASSERT_TRUE(toggle());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  EXPECT_EQ(admin::readReceivingLock(rcvlock()), data::kReceivingLocked);
  EXPECT_EQ(table::Table::open(rcvlock()).count(), 1u);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("已完成数据接收的锁定工作！"));
}

TEST_F(ReceivingLockStore, AnEmptyTableUnlocksEvenWhenThisProgramHeldItOpen) {
  state.rcvlock_token = data::kReceivingOpen;
  ASSERT_TRUE(toggle());
  EXPECT_EQ(admin::readReceivingLock(rcvlock()), data::kReceivingOpen);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("已完成数据接收的解开锁定工作！"));
}

TEST_F(ReceivingLockStore, AMissingTableIsReportedAndNothingChanges) {
  std::filesystem::remove(rcvlock());
  state.rcvlock_token = data::kReceivingLocked;
  EXPECT_FALSE(toggle());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_FALSE(interaction.lastMessage()->text.isEmpty());
  EXPECT_FALSE(std::filesystem::exists(rcvlock()));
}

}  // namespace

/*
 * Runs the receiving-lock switch against a real RCVLOCK.DBF in a test installation. toggle() hands
 * switchReceivingLock the writer and the emptiness check made from the context. The tests then
 * compare three things that must agree: the token held in the login state, what
 * admin::readReceivingLock finds in the file, and the message shown. A second suite spoils the
 * file first and expects the token and the file to stay as they were.
 */
#include "app/menu_receiving_lock_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "admin/receiving_lock.h"
#include "support/installation.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

// Each test gets its own installation and starts as the administrator without any right. The token
// is left for the test to set before it switches.
class ReceivingLockStore : public ::testing::Test {
 protected:
  ReceivingLockStore() {
    state.usercode = "000";
    state.right_str = std::array<int, 8>{};
  }
  std::filesystem::path rcvlock() const { return installation.path(".\\CODE\\RCVLOCK.DBF"); }
  // Builds the writer and the emptiness check anew for each switch and passes on its result: true
  // when the new state was stored.
  bool toggle() {
    return switchReceivingLock(state, interaction, nullptr, receivingLockWriter(ctx),
                               receivingLockIsEmpty(ctx));
  }

  lanshan::testing::Installation installation;
  data::LoginState state;
  ui::ScriptedInteraction interaction;
  // Declared last because members are initialised in order of declaration and this one is built
  // from the three above.
  ui::Context ctx{state, installation.places(), interaction};
};

TEST_F(ReceivingLockStore, FirstSwitchOnTheShippedEmptyTableUnlocksAndTheNextLoginReadsIt) {
  // The rest of the test depends on the table having no record at the start, so it stops here
  // otherwise.
  ASSERT_EQ(table::Table::open(rcvlock()).count(), 0u);
  state.rcvlock_token = data::kReceivingLocked;  // what a login reads from no record
  ASSERT_TRUE(toggle());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingOpen);
  EXPECT_EQ(admin::readReceivingLock(rcvlock()), data::kReceivingOpen);
  // The first switch has to add the record, since there was none to change.
  EXPECT_EQ(table::Table::open(rcvlock()).count(), 1u);

  // The table now has a record, so the held token decides again and open turns to locked.
  ASSERT_TRUE(toggle());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  EXPECT_EQ(admin::readReceivingLock(rcvlock()), data::kReceivingLocked);
  // The second switch rewrote the same record and did not append another.
  EXPECT_EQ(table::Table::open(rcvlock()).count(), 1u);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("已完成数据接收的锁定工作！"));
}

// Held open would normally mean the next step is to lock. The missing record takes precedence, so
// the file receives the open state.
TEST_F(ReceivingLockStore, AnEmptyTableUnlocksEvenWhenThisProgramHeldItOpen) {
  state.rcvlock_token = data::kReceivingOpen;
  ASSERT_TRUE(toggle());
  EXPECT_EQ(admin::readReceivingLock(rcvlock()), data::kReceivingOpen);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("已完成数据接收的解开锁定工作！"));
}

// The failed switch must not create the table on its way, hence the last check that the file is
// still absent.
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

namespace {

// RCVLOCK.DBF in a state the operator cannot change from this program: the
// switch reports it and neither the held state nor the file changes.
enum class Spoiled { Truncated, HeldExclusively, WithoutTokenField };

// The fixture above is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReceivingLockStoreFailure : public ReceivingLockStore,
                                  public ::testing::WithParamInterface<Spoiled> {};

TEST_P(ReceivingLockStoreFailure, IsReportedAndNothingChanges) {
  // Declared outside the switch so that the exclusive hold lasts while toggle() runs.
  std::optional<table::Table> holder;
  switch (GetParam()) {
    case Spoiled::Truncated:
      // Twenty bytes are fewer than the fixed 32-byte start of a DBF header.
      std::filesystem::resize_file(rcvlock(), 20);
      break;
    case Spoiled::HeldExclusively:
      holder.emplace(table::Table::open(rcvlock(), table::Access::Exclusive));
      break;
    case Spoiled::WithoutTokenField:
      std::filesystem::remove(rcvlock());
      table::Table::create(rcvlock(), {{"LOCKDATE", table::FieldType::Date, 8}});
      break;
  }
  // Measured after the file was spoiled, so the comparison at the end shows only what the switch
  // did.
  const auto sizeBefore = std::filesystem::file_size(rcvlock());
  state.rcvlock_token = data::kReceivingLocked;
  EXPECT_FALSE(toggle());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.lastMessage()->title, QStringLiteral("系统提示"));
  EXPECT_EQ(interaction.lastMessage()->icon, ui::Icon::Stop);
  // The wording of the failure is left open; it must only not be the success text.
  EXPECT_NE(interaction.lastMessage()->text, QStringLiteral("已完成数据接收的解开锁定工作！"));
  holder.reset();
  EXPECT_EQ(std::filesystem::file_size(rcvlock()), sizeBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceivingLockStoreFailure,
                         ::testing::Values(Spoiled::Truncated, Spoiled::HeldExclusively,
                                           Spoiled::WithoutTokenField),
                         [](const auto& info) {
                           switch (info.param) {
                             case Spoiled::Truncated: return std::string("Truncated");
                             case Spoiled::HeldExclusively: return std::string("HeldExclusively");
                             case Spoiled::WithoutTokenField: return std::string("WithoutTokenField");
                           }
                           // No enumerator gets here; it gives the lambda a return value on every
                           // path.
                           return std::string();
                         });

}  // namespace

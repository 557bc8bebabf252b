/*
 * Tests the decision and the messages of the receiving-lock switch without a file. FakeLockTable
 * stands in for the store and hands out the two callbacks that switchReceivingLock takes, one to
 * write a state and one to ask whether there is a record. Each test sets the stored record and the
 * held token apart from each other, switches, and then compares the token, the writes and the
 * message. The last suite checks the bare decision, nextReceivingLocked, as a truth table.
 */
#include "app/menu_receiving_lock.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "ui/scripted_interaction.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

// Each text names the state just reached, not the one left behind.
const QString kLocked = QStringLiteral("已完成数据接收的锁定工作！");
const QString kUnlocked = QStringLiteral("已完成数据接收的解开锁定工作！");

// Stands for RCVLOCK.DBF: one optional record holding a state.
struct FakeLockTable {
  std::optional<bool> record;  // nullopt: the table has no record
  // Successful writes in order, true for locked. A test can so tell one write from two, which the
  // record alone would not show.
  std::vector<bool> writes;
  // Makes the writer throw before it touches the record or the list.
  bool fail = false;

  // The callback holds a pointer to this table, so the table must outlive it and stay in place.
  ReceivingLockWriter writer() {
    return [this](bool locked) {
      if (fail) throw std::runtime_error("RCVLOCK.DBF 不能写入");
      writes.push_back(locked);
      record = locked;
    };
  }
  // Looks at the record when called, so the answer changes after the first write even for a
  // callback made earlier.
  ReceivingLockIsEmpty isEmpty() {
    return [this] { return !record.has_value(); };
  }
  // What the next login reads.
  const char* nextLoginToken() const {
    // No record reads as locked, so a table that was never switched gives the locked token.
    return record.value_or(true) ? data::kReceivingLocked : data::kReceivingOpen;
  }
};

// Only the token varies between the tests; the rights are present but all zero.
data::LoginState administrator(const char* token) {
  data::LoginState s;
  s.usercode = "000";
  s.right_str = std::array<int, 8>{};
  s.rcvlock_token = token;
  return s;
}

TEST(ReceivingLockSwitch, UnlocksWhatThisProgramHoldsLocked) {
  FakeLockTable table;
  table.record = true;
  auto state = administrator(data::kReceivingLocked);
  ui::ScriptedInteraction ui;
  EXPECT_TRUE(switchReceivingLock(state, ui, nullptr, table.writer(), table.isEmpty()));
  EXPECT_EQ(state.rcvlock_token, data::kReceivingOpen);
  // Exactly one write, and false stands for open.
  EXPECT_EQ(table.writes, std::vector<bool>{false});
  EXPECT_STREQ(table.nextLoginToken(), data::kReceivingOpen);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.lastMessage()->text, kUnlocked);
  EXPECT_EQ(ui.lastMessage()->title, QStringLiteral("系统提示"));
  EXPECT_EQ(ui.lastMessage()->icon, ui::Icon::Stop);
  EXPECT_EQ(ui.lastMessage()->buttons, ui::Buttons::Ok);
}

// The mirror of the test above: held open and stored open end in one write of true.
TEST(ReceivingLockSwitch, LocksWhatThisProgramHoldsOpen) {
  FakeLockTable table;
  table.record = false;
  auto state = administrator(data::kReceivingOpen);
  ui::ScriptedInteraction ui;
  EXPECT_TRUE(switchReceivingLock(state, ui, nullptr, table.writer(), table.isEmpty()));
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  EXPECT_EQ(table.writes, std::vector<bool>{true});
  EXPECT_STREQ(table.nextLoginToken(), data::kReceivingLocked);
  EXPECT_EQ(ui.lastMessage()->text, kLocked);
}

TEST(ReceivingLockSwitch, DecidesFromTheHeldStateNotFromTheStoredRecord) {
  // Another administrator locked it meanwhile; this program still holds open.
  FakeLockTable table;
  table.record = true;
  auto state = administrator(data::kReceivingOpen);
  ui::ScriptedInteraction ui;
  switchReceivingLock(state, ui, nullptr, table.writer(), table.isEmpty());
  // Toggling the stored record would have written false and opened what the other administrator
  // had locked.
  EXPECT_EQ(table.writes, std::vector<bool>{true});
  EXPECT_EQ(ui.lastMessage()->text, kLocked);
}

TEST(ReceivingLockSwitch, FirstSwitchOnAnEmptyTableUnlocksAndTheSecondLocks) {
  FakeLockTable table;  // no record
  auto state = administrator(data::kReceivingOpen);  // even when held open
  ui::ScriptedInteraction ui;
  switchReceivingLock(state, ui, nullptr, table.writer(), table.isEmpty());
  // The token is the same as before the switch. That something happened shows in the message and
  // in the new record.
  EXPECT_EQ(state.rcvlock_token, data::kReceivingOpen);
  EXPECT_EQ(ui.lastMessage()->text, kUnlocked);
  ASSERT_TRUE(table.record.has_value());
  EXPECT_FALSE(*table.record);

  // The record exists now, so this switch goes by the held token and locks.
  switchReceivingLock(state, ui, nullptr, table.writer(), table.isEmpty());
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  EXPECT_EQ(ui.lastMessage()->text, kLocked);
  EXPECT_EQ(table.writes, (std::vector<bool>{false, true}));
  EXPECT_STREQ(table.nextLoginToken(), data::kReceivingLocked);
}

// The exception does not leave switchReceivingLock: its text becomes the message and the result is
// false. The token has to stay locked, or the program would act on a state that was never stored.
TEST(ReceivingLockSwitch, AFailedWriteKeepsTheHeldStateAndShowsTheFailure) {
  FakeLockTable table;
  table.record = true;
  table.fail = true;
  auto state = administrator(data::kReceivingLocked);
  ui::ScriptedInteraction ui;
  EXPECT_FALSE(switchReceivingLock(state, ui, nullptr, table.writer(), table.isEmpty()));
  EXPECT_EQ(state.rcvlock_token, data::kReceivingLocked);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.lastMessage()->text, QStringLiteral("RCVLOCK.DBF 不能写入"));
  EXPECT_NE(ui.lastMessage()->text, kUnlocked);
}

// One row of the decision: the held token, whether the store has no record, and whether the next
// state is locked.
struct NextCase {
  const char* token;
  bool storeEmpty;
  bool locked;
};

class NextState : public ::testing::TestWithParam<NextCase> {};
TEST_P(NextState, FollowsTheHeldTokenUnlessTheTableIsEmpty) {
  EXPECT_EQ(nextReceivingLocked(administrator(GetParam().token), GetParam().storeEmpty),
            GetParam().locked);
}
// With a record the held state is reversed. Without one the answer is to open for both tokens, so
// the last two rows expect the same.
INSTANTIATE_TEST_SUITE_P(Cases, NextState,
                         ::testing::Values(NextCase{data::kReceivingLocked, false, false},
                                           NextCase{data::kReceivingOpen, false, true},
                                           NextCase{data::kReceivingLocked, true, false},
                                           NextCase{data::kReceivingOpen, true, false}));

}  // namespace

#pragma once
// The bar "锁定/解开锁定数据接收": switches the data-receiving lock from the
// state this program holds, writes it and tells the administrator.
#include <functional>

#include "data/login_state.h"
#include "ui/interaction.h"

class QWidget;

namespace lanshan::app {

// Writes the stored lock record (RCVLOCK.DBF) in the state given, appending
// the record when the table has none; throws when the write fails.
using ReceivingLockWriter = std::function<void(bool locked)>;
// Whether the stored lock table has no record at all.
using ReceivingLockIsEmpty = std::function<bool()>;

// The state the switch writes: unlocked when the table has no record yet,
// else the opposite of the state held in `rcvlock_token`. The stored record
// itself is never consulted, so a record that reads as neither state does
// not matter.
bool nextReceivingLocked(const data::LoginState& state, bool storeEmpty);

// Writes the next state, then sets rcvlock_token to it and shows
// "已完成数据接收的锁定工作！" or "已完成数据接收的解开锁定工作！". When the
// write fails the held state stays as it was and the failure is shown
// instead. Returns whether the state was switched.
bool switchReceivingLock(data::LoginState& state, ui::Interaction& interaction, QWidget* parent,
                         const ReceivingLockWriter& write,
                         const ReceivingLockIsEmpty& isEmpty = {});

}  // namespace lanshan::app

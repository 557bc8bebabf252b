/*
 * Works out the next lock state, hands it to the supplied writer and touches the login state only
 * once that has returned.
 */
#include "app/menu_receiving_lock.h"

#include <QString>
#include <exception>

namespace lanshan::app {

namespace {

const QString kTitle = QStringLiteral("系统提示");

}  // namespace

bool nextReceivingLocked(const data::LoginState& state, bool storeEmpty) {
  if (storeEmpty) return false;
  // Any token other than the locked one counts as open, so the switch then locks.
  return state.rcvlock_token != data::kReceivingLocked;
}

bool switchReceivingLock(data::LoginState& state, ui::Interaction& interaction, QWidget* parent,
                         const ReceivingLockWriter& write, const ReceivingLockIsEmpty& isEmpty) {
  if (!write) return false;
  bool locked = false;
  try {
    // Inside the try because the emptiness check may throw too; without that hook the store is
    // taken to have a record.
    locked = nextReceivingLocked(state, isEmpty ? isEmpty() : false);
    write(locked);
  } catch (const std::exception& e) {
    // The held state and the stored record change together or not at all.
    interaction.stop(parent, QString::fromStdString(e.what()), kTitle);
    return false;
  }
  state.rcvlock_token = locked ? data::kReceivingLocked : data::kReceivingOpen;
  interaction.stop(parent,
                   locked ? QStringLiteral("已完成数据接收的锁定工作！")
                          : QStringLiteral("已完成数据接收的解开锁定工作！"),
                   kTitle);
  return true;
}

}  // namespace lanshan::app

#include "app/menu_receiving_lock_store.h"

#include "admin/receiving_lock.h"
#include "table/table.h"

namespace lanshan::app {

namespace {

std::filesystem::path rcvlockPath(const ui::Context& ctx) {
  return ctx.places.native(ctx.state.folders.code_path + "RCVLOCK.DBF");
}

}  // namespace

ReceivingLockWriter receivingLockWriter(const ui::Context& ctx) {
  return [ctx](bool locked) { admin::writeReceivingLock(rcvlockPath(ctx), locked); };
}

ReceivingLockIsEmpty receivingLockIsEmpty(const ui::Context& ctx) {
  return [ctx] { return table::Table::open(rcvlockPath(ctx)).count() == 0; };
}

}  // namespace lanshan::app

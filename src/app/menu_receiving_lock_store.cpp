/*
 * Binds the two receiving-lock hooks to the lock table, whose path both take from one helper.
 */
#include "app/menu_receiving_lock_store.h"

#include "admin/receiving_lock.h"
#include "data/table_catalogue.h"
#include "table/table.h"

namespace lanshan::app {

namespace {

std::filesystem::path rcvlockPath(const ui::Context& ctx) {
  return data::TableCatalogue::path(ctx.places, ctx.state.folders, data::TableCatalogue::kRcvlock);
}

}  // namespace

ReceivingLockWriter receivingLockWriter(const ui::Context& ctx) {
  // The context is captured by copy, so the returned function does not depend on the caller's
  // argument; the path is worked out at each call.
  return [ctx](bool locked) { admin::writeReceivingLock(rcvlockPath(ctx), locked); };
}

ReceivingLockIsEmpty receivingLockIsEmpty(const ui::Context& ctx) {
  return [ctx] { return data::TableCatalogue::openFile(rcvlockPath(ctx)).count() == 0; };
}

}  // namespace lanshan::app

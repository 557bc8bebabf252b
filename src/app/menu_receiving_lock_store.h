#pragma once
// The receiving-lock switch's hold on the installation's RCVLOCK.DBF (CODE
// folder), for the main menu's hooks.
#include "app/menu_receiving_lock.h"
#include "ui/context.h"

namespace lanshan::app {

// Writes the lock record through the table engine; throws on failure.
ReceivingLockWriter receivingLockWriter(const ui::Context& ctx);
// Whether RCVLOCK.DBF holds no live record; throws when it cannot be opened.
ReceivingLockIsEmpty receivingLockIsEmpty(const ui::Context& ctx);

}  // namespace lanshan::app

#include "table/lock_wait.h"

#include <atomic>

namespace lanshan::table {
namespace {

// Held as a plain count of milliseconds, so 3000 is three seconds; atomic, so a read is never
// torn.
std::atomic<long long> waitMs{3000};

}  // namespace

std::chrono::milliseconds lockWait() { return std::chrono::milliseconds(waitMs.load()); }

void setLockWait(std::chrono::milliseconds wait) { waitMs = wait.count(); }

}  // namespace lanshan::table

#pragma once
// How long the engine waits for a lock that another handle holds (a byte
// range of a table, a replacement between its renames) before it gives up
// and tells the operator what is busy. A few seconds; every wait of the
// engine has this bound.
#include <chrono>

namespace lanshan::table {

std::chrono::milliseconds lockWait();
// For tests, which need not wait seconds to see a wait end. Not thread-safe.
void setLockWait(std::chrono::milliseconds wait);

}  // namespace lanshan::table

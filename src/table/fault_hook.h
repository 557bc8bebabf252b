#pragma once
// Named moments inside the engine's replacement of a table's files, where a
// test may end the process to show that a table and its memo file survive
// a crash at that moment as a pair. Inert unless a hook is set.
#include <functional>
#include <string_view>

namespace lanshan::table {

// The points, in the order a replacement passes them:
//   "new-files-written"  the new table and memo file are written, not synced
//   "new-files-synced"   both are synced, nothing renamed yet
//   "intent-written"     the intent naming the renames is synced (a table
//                        with a memo file only), nothing renamed yet
//   "memo-replaced"      the new memo file is in place, the old table still is
//   "table-replaced"     both are in place, the folder not synced yet
using FaultHook = std::function<void(std::string_view point)>;

// Sets the hook called at each point (an empty one makes the points inert
// again). For tests only; not thread-safe.
void setFaultHook(FaultHook hook);

namespace detail {
void faultPoint(std::string_view point);
}

}  // namespace lanshan::table

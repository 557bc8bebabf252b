#pragma once
// Several copies of the program at once: `count` forked processes, released
// together, each running `work(i)` and ending with the number it returns.
// Used to show that two operators doing the same thing at the same moment
// cannot both pass a test of uniqueness.
//
//   const auto codes = lanshan::testing::runTogether(6, [&](int) { return save() ? 0 : 1; });
#include <functional>
#include <string_view>
#include <vector>

namespace lanshan::testing {

// The exit status of each process (-1 for one that did not end normally).
// The children end with _exit: nothing of the test's own state is torn down
// in them.
std::vector<int> runTogether(int count, const std::function<int(int)>& work);

// The status a process run by runDyingAt ends with when it reaches its point.
inline constexpr int kDiedAtPoint = 77;

// Runs fn in a child process that ends at once, with kDiedAtPoint and no
// clean-up of any kind, when the table engine reaches `point` (its fault
// hook); a writer killed at that moment. The child's exit status, 2 when fn
// threw, 0 when it ended without reaching the point, -1 when it did not end
// normally.
int runDyingAt(std::string_view point, const std::function<void()>& fn);

}  // namespace lanshan::testing

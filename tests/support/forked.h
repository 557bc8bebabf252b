#pragma once
// Several copies of the program at once: `count` forked processes, released
// together, each running `work(i)` and ending with the number it returns.
// Used to show that two operators doing the same thing at the same moment
// cannot both pass a test of uniqueness.
//
//   const auto codes = lanshan::testing::runTogether(6, [&](int) { return save() ? 0 : 1; });
#include <functional>
#include <vector>

namespace lanshan::testing {

// The exit status of each process (-1 for one that did not end normally).
// The children end with _exit: nothing of the test's own state is torn down
// in them.
std::vector<int> runTogether(int count, const std::function<int(int)>& work);

}  // namespace lanshan::testing

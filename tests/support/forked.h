#pragma once
// Several copies of the program at once: `count` forked processes, released
// together, each running `work(i)` and ending with the number it returns.
// Used to show that two operators doing the same thing at the same moment
// cannot both pass a test of uniqueness.
//
//   const auto codes = lanshan::testing::runTogether(6, [&](int) { return save() ? 0 : 1; });
#include <sys/types.h>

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

// Another process holding something (a lock, a locked range of a file)
// until it is let go or killed. The child runs `take`, which takes the thing
// and calls its argument with whether it holds it; that call tells the
// parent and returns only when the child is let go, so that what `take`
// holds stays held meanwhile. A `take` that throws holds nothing.
//
//   HoldingChild other([&](const HoldingChild::Hold& hold) {
//     InstallationLock lock(file, "修改初评会", 0ms);
//     hold(true);
//   });
class HoldingChild {
 public:
  using Hold = std::function<void(bool held)>;
  explicit HoldingChild(const std::function<void(const Hold&)>& take);
  ~HoldingChild() { letGo(); }
  HoldingChild(const HoldingChild&) = delete;
  HoldingChild& operator=(const HoldingChild&) = delete;

  bool held() const { return held_; }
  pid_t pid() const { return pid_; }
  // Lets the child go on, and waits for its end.
  void letGo();
  // Kills the child while it holds.
  void kill();

 private:
  void wait();
  pid_t pid_ = -1;
  int go_ = -1;
  bool held_ = false;
};

}  // namespace lanshan::testing

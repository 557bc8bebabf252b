/*
 * Forks child processes for the tests and turns their ends into numbers the parent can check.
 * Pipes set the timing: closing one releases a group of children together, while single bytes
 * report what a holding child has and later let it go. The children leave by _exit or a signal, so
 * they do not return into the test runner.
 */
#include "support/forked.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "table/fault_hook.h"

namespace lanshan::testing {

std::vector<int> runTogether(int count, const std::function<int(int)>& work) {
  // Nothing is written to this pipe. A child's read returns 0 only when every copy of the write
  // end is closed, so each child closes its own copy before it reads.
  int start[2];
  if (::pipe(start) != 0) throw std::runtime_error("pipe failed");
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
      ::close(start[1]);
      char c;
      // Blocks until the parent closes its end: every child starts at once.
      [[maybe_unused]] const ssize_t n = ::read(start[0], &c, 1);
      int status = 100;
      try {
        status = work(i);
      } catch (...) {
        status = 101;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  std::vector<int> codes;
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Waiting in fork order makes codes[i] the result of work(i), whichever child ended first.
    codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  return codes;
}

int runDyingAt(std::string_view point, const std::function<void()>& fn) {
  const std::string wanted(point);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Set after the fork, so the hook is installed in the child alone and the parent's table
    // engine runs on as before.
    table::setFaultHook([wanted](std::string_view at) {
      if (at == wanted) ::_exit(kDiedAtPoint);
    });
    try {
      fn();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

HoldingChild::HoldingChild(const std::function<void(const Hold&)>& take) {
  int ready[2], go[2];
  EXPECT_EQ(::pipe(ready), 0);
  EXPECT_EQ(::pipe(go), 0);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    ::close(go[1]);
    bool told = false;
    const Hold hold = [&](bool held) {
      char c = held ? 1 : 0;
      told = true;
      [[maybe_unused]] auto w = ::write(ready[1], &c, 1);
      [[maybe_unused]] auto r = ::read(go[0], &c, 1);
    };
    try {
      take(hold);
    } catch (...) {
    }
    // When take returned or threw without reporting, the parent still gets its answer, and the
    // child stays until it is let go, as a holding one does.
    if (!told) hold(false);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(go[0]);
  go_ = go[1];
  char c = 0;
  // A child that died before reporting gives end of file: read returns 0 and held_ is false.
  held_ = ::read(ready[0], &c, 1) == 1 && c == 1;
  ::close(ready[0]);
}

void HoldingChild::letGo() {
  if (go_ >= 0) {
    // A byte, not the pipe's end: a child forked meanwhile holds the end too.
    char c = 1;
    [[maybe_unused]] auto n = ::write(go_, &c, 1);
    ::close(go_);
    // Marks the end as closed, so that the destructor's letGo does nothing more after an earlier
    // letGo or kill.
    go_ = -1;
  }
  wait();
}

void HoldingChild::kill() {
  ::kill(pid_, SIGKILL);
  wait();
  if (go_ >= 0) ::close(go_);
  go_ = -1;
}

void HoldingChild::wait() {
  if (pid_ <= 0) return;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace lanshan::testing

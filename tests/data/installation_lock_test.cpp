#include "data/installation_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <thread>

#include "support/temp_dir.h"

namespace lanshan::data {
namespace {

using namespace std::chrono_literals;

class InstallationLockTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_ / "LANSHAN.LCK"; }

  // Whether a guard taken now, waiting `timeout`, gets the lock; the
  // message when it does not.
  std::optional<std::string> refusal(std::chrono::milliseconds timeout = 60ms) const {
    try {
      InstallationLock lock(file(), "增加用户", timeout);
      return std::nullopt;
    } catch (const InstallationBusy& busy) {
      return std::string(busy.what());
    }
  }

  testing::TempDir dir_;
};

TEST_F(InstallationLockTest, TwoGuardsOfOneProcessExcludeEachOtherAndTheMessageNamesBoth) {
  {
    InstallationLock first(file(), "保存申报人员数据");
    const auto message = refusal();
    ASSERT_TRUE(message.has_value()) << "a second window of the same program passed";
    EXPECT_EQ(*message,
              "系统正忙（其他操作员正在保存申报人员数据），本次增加用户未能进行，请稍后再试！");
  }
  EXPECT_EQ(refusal(), std::nullopt) << "the lock goes with its guard";
  EXPECT_TRUE(std::filesystem::exists(file())) << "made on first use, kept";
}

TEST_F(InstallationLockTest, AnExistingLockFileIsFoundWhateverTheCaseOfItsName) {
  { std::ofstream(dir_ / "lanshan.lck"); }
  InstallationLock first(file(), "增加初评会");
  EXPECT_FALSE(std::filesystem::exists(file())) << "a second lock file would lock nothing";
  EXPECT_TRUE(refusal().has_value());
}

TEST_F(InstallationLockTest, AFolderWhereNoLockFileCanBeMadeIsToldAndNothingProceeds) {
  const std::filesystem::path missing = dir_ / "NOWHERE" / "LANSHAN.LCK";
  try {
    InstallationLock lock(missing, "保存申报人员数据", 10ms);
    FAIL() << "a lock that was never taken was reported as held";
  } catch (const InstallationBusy& busy) {
    const std::string text = busy.what();
    EXPECT_NE(text.find("LANSHAN.LCK"), std::string::npos) << text;
    EXPECT_NE(text.find("保存申报人员数据未能进行"), std::string::npos) << text;
  }
}

// A child process takes the lock and holds it until told to go on, or is
// killed while holding it.
class Holder {
 public:
  explicit Holder(const std::filesystem::path& file) {
    int ready[2], go[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(go), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      int status = 0;
      try {
        InstallationLock lock(file, "修改初评会", 0ms);
        char c = 1;
        if (::write(ready[1], &c, 1) != 1) status = 2;
        if (::read(go[0], &c, 1) < 0) status = 3;
      } catch (...) {
        status = 1;
      }
      ::_exit(status);
    }
    ::close(ready[1]);
    ::close(go[0]);
    go_ = go[1];
    char c = 0;
    held_ = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
  }
  ~Holder() { release(); }

  bool held() const { return held_; }
  void release() {
    if (go_ >= 0) {
      char c = 1;
      [[maybe_unused]] auto n = ::write(go_, &c, 1);
      ::close(go_);
      go_ = -1;
    }
    wait();
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
    ::close(go_);
    go_ = -1;
  }

 private:
  void wait() {
    if (pid_ <= 0) return;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  pid_t pid_ = -1;
  int go_ = -1;
  bool held_ = false;
};

TEST_F(InstallationLockTest, AnotherProcessHoldingTheLockIsWaitedForThenNamed) {
  Holder other(file());
  ASSERT_TRUE(other.held());
  const auto message = refusal();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("其他操作员正在修改初评会"), std::string::npos) << *message;
  other.release();
  EXPECT_EQ(refusal(), std::nullopt);
}

TEST_F(InstallationLockTest, AGuardWaitsForAHolderThatLetsGoWithinTheTimeout) {
  Holder other(file());
  ASSERT_TRUE(other.held());
  // The holder lets go while this guard waits.
  std::thread letGo([&] {
    std::this_thread::sleep_for(150ms);
    other.release();
  });
  EXPECT_EQ(refusal(10s), std::nullopt);
  letGo.join();
}

TEST_F(InstallationLockTest, AProcessKilledWhileHoldingTheLockLeavesItFree) {
  Holder other(file());
  ASSERT_TRUE(other.held());
  other.kill();
  EXPECT_EQ(refusal(), std::nullopt);
}

}  // namespace
}  // namespace lanshan::data

#include "data/installation_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "support/file_bytes.h"
#include "support/forked.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

using lanshan::testing::fileBytes;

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
class Holder : public lanshan::testing::HoldingChild {
 public:
  explicit Holder(const std::filesystem::path& file)
      : HoldingChild([&file](const Hold& hold) {
          InstallationLock lock(file, "修改初评会", 0ms);
          hold(true);
        }) {}
  void release() { letGo(); }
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

// The lock file's name taken by something that is not a plain file of its
// own. `make` puts it in CODE/LANSHAN.LCK of an installation whose
// DBF/PERBASE.DBF holds one applicant; false when this system cannot make
// it (a device without the right to make one).
struct NotAPlainFile {
  const char* what;
  const char* named;  // the words of the refusal
  std::function<bool(const std::filesystem::path& lock, const std::filesystem::path& table)> make;
};

void PrintTo(const NotAPlainFile& c, std::ostream* os) { *os << c.what; }

const NotAPlainFile kNotPlainFiles[] = {
    {"link_to_a_table", "符号链接",
     [](const auto& lock, const auto&) {
       std::filesystem::create_symlink("../DBF/PERBASE.DBF", lock);
       return true;
     }},
    {"link_leading_nowhere", "符号链接",
     [](const auto& lock, const auto&) {
       std::filesystem::create_symlink("../DBF/OUTSIDE.DBF", lock);
       return true;
     }},
    {"hard_link_to_a_table", "硬链接",
     [](const auto& lock, const auto& table) {
       std::filesystem::create_hard_link(table, lock);
       return true;
     }},
    {"folder", "文件夹",
     [](const auto& lock, const auto&) { return std::filesystem::create_directory(lock); }},
    {"pipe", "管道", [](const auto& lock, const auto&) { return ::mkfifo(lock.c_str(), 0666) == 0; }},
    {"device", "设备",
     [](const auto& lock, const auto&) {
       return ::mknod(lock.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     }},
};

class InstallationLockName : public ::testing::TestWithParam<NotAPlainFile> {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_ / "CODE");
    std::filesystem::create_directory(dir_ / "DBF");
    table::Table t = table::Table::create(table(), {{"NAME", table::FieldType::Character, 10}});
    table::Record r = t.blank();
    r.setText("NAME", "张三");
    t.append(r);
  }
  std::filesystem::path lock() const { return dir_ / "CODE" / "LANSHAN.LCK"; }
  std::filesystem::path table() const { return dir_ / "DBF" / "PERBASE.DBF"; }
  testing::TempDir dir_;
};

// Nothing but a plain file of its own is taken for the lock file: the guard
// is refused, naming the file and what it is, and neither the name nor what
// it leads to changes; the table stays whole and free.
TEST_P(InstallationLockName, IsRefusedNamingItAndNothingChanges) {
  const NotAPlainFile& c = GetParam();
  const std::string before = fileBytes(table());
  if (!c.make(lock(), table())) GTEST_SKIP() << "cannot make a " << c.what << " here";
  struct stat made {};
  ASSERT_EQ(::lstat(lock().c_str(), &made), 0);
  try {
    InstallationLock guard(lock(), "保存申报人员数据", 50ms);
    FAIL() << "a " << c.what << " was taken for the lock file";
  } catch (const InstallationBusy& busy) {
    const std::string text = busy.what();
    EXPECT_NE(text.find("“LANSHAN.LCK”"), std::string::npos) << text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_NE(text.find("保存申报人员数据未能进行"), std::string::npos) << text;
  }
  struct stat after {};
  ASSERT_EQ(::lstat(lock().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, made.st_ino);
  EXPECT_EQ(after.st_mode, made.st_mode);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "DBF" / "OUTSIDE.DBF"))
      << "the lock made a file where its link led";
  EXPECT_EQ(fileBytes(table()), before);
  table::Table t = table::Table::open(table(), table::Access::Exclusive);
  EXPECT_EQ(t.read(1).text("NAME"), "张三");
}

INSTANTIATE_TEST_SUITE_P(Kinds, InstallationLockName, ::testing::ValuesIn(kNotPlainFiles),
                         [](const auto& info) { return std::string(info.param.what); });

// The holder's text is overwritten, never cut off: the file keeps its
// length through a guard, and once the guard goes no holder is named.
TEST_F(InstallationLockTest, TheLockFileIsNeverCutShort) {
  { InstallationLock first(file(), "保存申报人员数据"); }
  const auto length = std::filesystem::file_size(file());
  EXPECT_GT(length, 0u);
  {
    InstallationLock second(file(), "增加初评会");
    EXPECT_EQ(std::filesystem::file_size(file()), length);
  }
  EXPECT_EQ(std::filesystem::file_size(file()), length);
  EXPECT_EQ(fileBytes(file()), std::string(length, '\0'));
}

}  // namespace
}  // namespace lanshan::data

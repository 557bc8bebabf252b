// The lock file kept open across many takes of the lock (an audit's
// receipts): each take excludes every other guard as a guard of its own
// does, and a lock file removed, replaced or turned into a link between
// takes is never locked in its old form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "data/installation_lock.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class InstallationLockFileTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "LANSHAN.LCK"; }

  // The message when a guard of its own, taken now, is refused.
  std::optional<std::string> ownGuardRefused() const {
    try {
      InstallationLock lock(file(), "增加用户", 40ms);
      return std::nullopt;
    } catch (const InstallationBusy& busy) {
      return std::string(busy.what());
    }
  }
  std::optional<std::string> keptRefused(InstallationLockFile& kept) const {
    try {
      InstallationLock lock(kept, "接收申报人员数据", 40ms);
      return std::nullopt;
    } catch (const InstallationBusy& busy) {
      return std::string(busy.what());
    }
  }

  testing::TempDir dir_;
};

TEST_F(InstallationLockFileTest, EachTakeExcludesOtherGuardsAndEachReleaseFreesIt) {
  InstallationLockFile kept(file());
  for (int take = 0; take < 3; ++take) {
    {
      InstallationLock lock(kept, "接收申报人员数据");
      const auto refused = ownGuardRefused();
      ASSERT_TRUE(refused.has_value()) << "take " << take << " excluded no one";
      EXPECT_EQ(*refused,
                "系统正忙（其他操作员正在接收申报人员数据），本次增加用户未能进行，请稍后再试！");
    }
    EXPECT_EQ(ownGuardRefused(), std::nullopt) << "take " << take << " was not let go";
    EXPECT_EQ(bytesOf(file()), std::string(fs::file_size(file()), '\0'))
        << "a holder is named after the take went";
    InstallationLock other(file(), "保存申报人员数据");
    const auto refused = keptRefused(kept);
    ASSERT_TRUE(refused.has_value()) << "a take passed while another guard held the lock";
    EXPECT_EQ(*refused,
              "系统正忙（其他操作员正在保存申报人员数据），本次接收申报人员数据未能进行，请稍后再试！");
  }
}

TEST_F(InstallationLockFileTest, ASecondTakeThroughTheSameOpenIsRefusedWhileTheFirstHolds) {
  InstallationLockFile kept(file());
  {
    InstallationLock first(kept, "接收申报人员数据");
    EXPECT_TRUE(keptRefused(kept).has_value()) << "one open passed its own lock twice";
    EXPECT_TRUE(ownGuardRefused().has_value()) << "the refused take let the first one go";
  }
  EXPECT_EQ(keptRefused(kept), std::nullopt);
}

// Whatever took the old file's place between two takes, the next take locks
// the file the name leads to now, as every other guard does.
TEST_F(InstallationLockFileTest, ALockFileRemovedOrReplacedBetweenTakesIsOpenedAfresh) {
  const struct {
    const char* what;
    void (*change)(const fs::path& lock);
  } cases[] = {
      {"removed", [](const fs::path& lock) { fs::remove(lock); }},
      {"replaced",
       [](const fs::path& lock) {
         const fs::path other = lock.parent_path() / "OTHER.TMP";
         { std::ofstream(other) << "x"; }
         fs::rename(other, lock);
       }},
      {"renamed to another case",
       [](const fs::path& lock) {
         fs::remove(lock);
         std::ofstream(lock.parent_path() / "lanshan.lck");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file());
    fs::remove(dir_ / "lanshan.lck");
    InstallationLockFile kept(file());
    { InstallationLock first(kept, "接收申报人员数据"); }
    c.change(file());
    {
      // Another guard holds the lock on the file now named.
      InstallationLock other(file(), "保存申报人员数据");
      EXPECT_TRUE(keptRefused(kept).has_value()) << "the take locked a file no longer named";
    }
    InstallationLock again(kept, "接收申报人员数据");
    EXPECT_TRUE(ownGuardRefused().has_value()) << "the take holds no lock on the file named";
  }
}

TEST_F(InstallationLockFileTest, ALinkPutInItsPlaceBetweenTakesIsRefusedAndLeftAsItIs) {
  const fs::path table = dir_ / "PERBASE.DBF";
  {
    table::Table t = table::Table::create(table, {{"NAME", table::FieldType::Character, 10}});
    t.append(t.blank());
  }
  const std::string before = bytesOf(table);
  InstallationLockFile kept(file());
  { InstallationLock first(kept, "接收申报人员数据"); }
  fs::remove(file());
  fs::create_symlink("PERBASE.DBF", file());
  const auto refused = keptRefused(kept);
  ASSERT_TRUE(refused.has_value()) << "a link was taken for the lock file";
  EXPECT_NE(refused->find("“LANSHAN.LCK”是一个符号链接"), std::string::npos) << *refused;
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(bytesOf(table), before);
}

}  // namespace
}  // namespace lanshan::data

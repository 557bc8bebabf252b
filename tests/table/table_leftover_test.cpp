// Work files of a pack or copy that died are removed the next time the
// table is opened, packed or copied; a work file of a process still at work
// stays.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "support/forked.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;
namespace fs = std::filesystem;

// The names in the folder that are neither of the given files.
std::set<std::string> others(const fs::path& dir, const std::set<std::string>& known) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (!known.count(name)) out.insert(name);
  }
  return out;
}

void dieAt(std::string_view point, const std::function<void()>& fn) {
  ASSERT_EQ(lanshan::testing::runDyingAt(point, fn), lanshan::testing::kDiedAtPoint);
}

// A work file named as the engine names them, held by a live "process":
// an open, locked descriptor of this one.
class LiveWorkFile {
 public:
  explicit LiveWorkFile(const fs::path& p) : path_(p) {
    fd_ = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~LiveWorkFile() { ::close(fd_); }
  std::string name() const { return path_.filename().string(); }

 private:
  fs::path path_;
  int fd_ = -1;
};

class TableLeftoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"T.DBF", "S.DBF"}) {
      Table t = Table::create(dir_ / name, {{"NAME", FieldType::Character, 10},
                                            {"NOTES", FieldType::Memo, 10}});
      for (const char* who : {"甲", "乙", "丙"}) {
        Record r = t.blank();
        r.setText("NAME", who);
        r.setText("NOTES", std::string(who) + "的备注");
        t.append(r);
      }
      t.setDeleted(2, true);
    }
  }
  const std::set<std::string> kFiles = {"T.DBF", "T.FPT", "S.DBF", "S.FPT"};
  TempDir dir_;
};

TEST_F(TableLeftoverTest, AKilledPacksWorkFileGoesAtTheNextPack) {
  dieAt("new-files-synced", [&] { Table::open(dir_ / "T.DBF", Access::Exclusive).pack(); });
  ASSERT_EQ(others(dir_.path(), kFiles).size(), 1u);  // the killed pack's .T.DBF.new-…
  LiveWorkFile live(dir_ / ".T.DBF.new-1-0-0");
  Table t = Table::open(dir_ / "T.DBF", Access::Exclusive);
  EXPECT_EQ(t.recordCount(), 3u);
  t.pack();
  EXPECT_EQ(t.recordCount(), 2u);
  EXPECT_EQ(others(dir_.path(), kFiles), std::set<std::string>{live.name()});
}

TEST_F(TableLeftoverTest, AKilledCopysWorkFilesGoAtTheNextCopy) {
  dieAt("new-files-synced", [&] { Table::open(dir_ / "S.DBF").copyTo(dir_ / "T.DBF"); });
  ASSERT_EQ(others(dir_.path(), kFiles).size(), 2u);  // .T.DBF.new-… and .T.FPT.new-…
  LiveWorkFile live(dir_ / ".T.FPT.new-1-0-0");
  Table::open(dir_ / "S.DBF").copyTo(dir_ / "T.DBF");
  EXPECT_EQ(others(dir_.path(), kFiles), std::set<std::string>{live.name()});
  EXPECT_EQ(Table::open(dir_ / "T.DBF").read(2).text("NOTES"), "丙的备注");
}

// Whatever the open: a shared one of a table that is only read, or an
// exclusive one.
TEST_F(TableLeftoverTest, AKilledWritersWorkFilesGoAtTheNextOpen) {
  for (Access access : {Access::Shared, Access::Exclusive}) {
    dieAt("new-files-synced", [&] { Table::open(dir_ / "S.DBF").copyTo(dir_ / "T.DBF"); });
    ASSERT_EQ(others(dir_.path(), kFiles).size(), 2u);  // .T.DBF.new-… and .T.FPT.new-…
    {
      LiveWorkFile live(dir_ / ".T.DBF.new-1-0-0");
      Table t = Table::open(dir_ / "T.DBF", access);
      EXPECT_EQ(others(dir_.path(), kFiles), std::set<std::string>{live.name()});
      EXPECT_EQ(t.read(3).text("NOTES"), "丙的备注");
    }
    fs::remove(dir_ / ".T.DBF.new-1-0-0");
  }
}

}  // namespace
}  // namespace lanshan::table

// A lock that another program holds on bytes of a table (dBASE-family
// programs lock the records they edit) is waited for a bounded time, then
// the operator is told which table is busy and who holds it; a holder that
// lets go within the time is waited for.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/forked.h"
#include "support/temp_dir.h"
#include "table/lock_wait.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kHeaderLength = 32 * 3 + 1;  // two fields
constexpr int kRecordLength = 1 + 10 + 3;

// Another program: a process holding a classic record lock (fcntl F_SETLK)
// on a range of the file until it is let go.
class OtherProgram : public lanshan::testing::HoldingChild {
 public:
  OtherProgram(const fs::path& file, short type, off_t start, off_t length)
      : HoldingChild([&](const Hold& hold) {
          const int fd = ::open(file.c_str(), O_RDWR);
          struct flock fl {};
          fl.l_type = type;
          fl.l_whence = SEEK_SET;
          fl.l_start = start;
          fl.l_len = length;
          hold(::fcntl(fd, F_SETLK, &fl) == 0);
        }) {}
};

struct Outcome {
  int status = -1;  // 0: refused with Locked; 1: done; 2: another failure; -1: killed
  std::string message;
};

// Runs fn in a child process that is ended after 20 s, so that a wait
// without end fails the test rather than hanging it.
Outcome inChild(std::chrono::milliseconds wait, const std::function<void()>& fn) {
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(out[0]);
    ::alarm(20);
    setLockWait(wait);
    int status = 1;
    std::string message;
    try {
      fn();
    } catch (const TableError& e) {
      status = e.kind() == ErrorKind::Locked ? 0 : 2;
      message = e.what();
    }
    [[maybe_unused]] auto w = ::write(out[1], message.data(), message.size());
    ::_exit(status);
  }
  ::close(out[1]);
  Outcome o;
  char buf[1024];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) o.message.append(buf, std::size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

struct Case {
  const char* name;
  short held;  // the other program's lock
  off_t start, length;
  std::function<void(const fs::path&)> act;
  const char* doing;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

off_t recordAt(int recno) { return kHeaderLength + off_t(recno - 1) * kRecordLength; }

const Case kCases[] = {
    {"read_of_a_locked_record", F_WRLCK, recordAt(2), kRecordLength,
     [](const fs::path& p) { Table::open(p).read(2); }, "读取"},
    {"scan_over_a_locked_record", F_WRLCK, recordAt(2), kRecordLength,
     [](const fs::path& p) { Table::open(p).count(); }, "读取"},
    {"count_while_the_header_is_locked", F_WRLCK, 0, kHeaderLength,
     [](const fs::path& p) { Table::open(p).recordCount(); }, "读取"},
    {"write_of_a_record_being_read", F_RDLCK, recordAt(2), kRecordLength,
     [](const fs::path& p) {
       Table t = Table::open(p);
       Record r = t.read(2);
       r.setText("NAME", "改过");
       t.write(r);
     },
     "写入"},
};

class TableLockWait : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    Table t = Table::create(file(), {{"NAME", FieldType::Character, 10},
                                     {"AGE", FieldType::Numeric, 3}});
    for (const char* who : {"甲", "乙", "丙"}) {
      Record r = t.blank();
      r.setText("NAME", who);
      t.append(r);
    }
  }
  fs::path file() const { return dir_ / "T.DBF"; }
  TempDir dir_;
};

TEST_P(TableLockWait, EndsInAMessageNamingTheTableAndTheHolder) {
  const Case& c = GetParam();
  OtherProgram other(file(), c.held, c.start, c.length);
  ASSERT_TRUE(other.held());
  const Outcome o = inChild(300ms, [&] { c.act(file()); });
  ASSERT_NE(o.status, -1) << "the wait did not end";
  ASSERT_EQ(o.status, 0) << o.message;
  EXPECT_NE(o.message.find("“T.DBF”正被其他程序使用"), std::string::npos) << o.message;
  EXPECT_NE(o.message.find("进程" + std::to_string(other.pid())), std::string::npos) << o.message;
  EXPECT_NE(o.message.find(c.doing), std::string::npos) << o.message;
}

TEST_P(TableLockWait, AHolderThatLetsGoWithinTheBoundIsWaitedFor) {
  const Case& c = GetParam();
  OtherProgram other(file(), c.held, c.start, c.length);
  ASSERT_TRUE(other.held());
  std::thread letGo([&] {
    std::this_thread::sleep_for(150ms);
    other.letGo();
  });
  const Outcome o = inChild(10s, [&] { c.act(file()); });
  letGo.join();
  EXPECT_EQ(o.status, 1) << o.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, TableLockWait, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::table

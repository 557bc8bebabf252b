// The engine's failures are sentences in Chinese that name the file the
// operator knows: the operating system's reason told in words for the
// common causes, with its number for the rest, and never the name of a
// hidden work file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "support/temp_dir.h"
#include "table/system_error.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;
namespace fs = std::filesystem;

bool hasLatinLetters(std::string_view s) {
  for (char c : s)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return false;
}

struct Cause {
  int errnum;
  const char* words;
};

TEST(SystemErrorText, CommonCausesAreToldInWordsTheRestByNumber) {
  const Cause told[] = {{ENOSPC, "磁盘空间不足"}, {EDQUOT, "磁盘空间不足"},
                        {EACCES, "没有访问权限"}, {EPERM, "没有访问权限"},
                        {EROFS, "只读"},          {ENOENT, "找不到"},
                        {EISDIR, "文件夹"},       {EBUSY, "正被其他程序使用"},
                        {EIO, "5"},               {EXDEV, "18"}};
  for (const Cause& c : told) {
    const std::string text = systemErrorText(c.errnum);
    EXPECT_NE(text.find(c.words), std::string::npos) << c.errnum << ": " << text;
    EXPECT_FALSE(hasLatinLetters(text)) << c.errnum << ": " << text;
  }
}

// The message of fn's TableError, run in a child process whose files may
// grow to `largest` bytes only (a full disk, for the engine's writes).
std::string failureWithFilesUpTo(rlim_t largest, const std::function<void()>& fn) {
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(out[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {largest, largest};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string message = "no failure";
    try {
      fn();
    } catch (const TableError& e) {
      message = e.what();
    }
    [[maybe_unused]] auto n = ::write(out[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string message;
  char buf[1024];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) message.append(buf, std::size_t(n));
  ::close(out[0]);
  ::waitpid(pid, nullptr, 0);
  return message;
}

class FailedWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    Table s = Table::create(dir_ / "S.DBF", {{"NAME", FieldType::Character, 100},
                                              {"NOTES", FieldType::Memo, 10}});
    for (int i = 0; i < 2000; ++i) {
      Record r = s.blank();
      r.setText("NAME", "张三" + std::to_string(i));
      s.append(r);
    }
    Record r = s.blank();
    r.setText("NOTES", std::string(20000, 'x'));
    s.append(r);
  }
  TempDir dir_;
};

// The copy's table and memo file are written to hidden work files; the
// failure names PER123.DBF or PER123.FPT, as the operator knows them.
TEST_F(FailedWrite, NamesTheTableNotItsWorkFile) {
  struct Limit {
    rlim_t largest;
    const char* named;
  };
  for (const Limit& l : {Limit{30000, "“PER123.DBF”"}, Limit{8192, "“PER123.FPT”"}}) {
    const std::string message =
        failureWithFilesUpTo(l.largest, [&] { Table::open(dir_ / "S.DBF").copyTo(dir_ / "PER123.DBF"); });
    EXPECT_NE(message.find(l.named), std::string::npos) << message;
    EXPECT_EQ(message.find(".new-"), std::string::npos) << message;
    EXPECT_NE(message.find("文件已达到允许的最大长度"), std::string::npos) << message;
    std::string words = message;
    words.erase(words.find(l.named), std::string(l.named).size());
    EXPECT_FALSE(hasLatinLetters(words)) << message;
  }
}

}  // namespace
}  // namespace lanshan::table

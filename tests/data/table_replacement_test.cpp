/*
 * Checks that new versions of tables are written to hidden files beside the old ones and take
 * their place together or not at all. The fixture makes two small tables in a temporary folder;
 * staged() opens one exclusively, copies its rows and adds one, and commit() puts the staged files
 * in place. Afterwards codes() reads the rows back from disk and files() lists the folder, so both
 * the contents and any leftovers show. Two tests fork: one to get the id of a process that has
 * ended, one to limit the file size in a child only.
 */
#include "data/table_replacement.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/temp_dir.h"

namespace lanshan::data {
namespace {

namespace fs = std::filesystem;
using table::Access;
using table::FieldType;
using table::Table;

class TableReplacementTest : public ::testing::Test {
 protected:
  // Each table starts with two rows named after its file, A1 and A2 or B1 and B2, so a row read
  // back tells which table it came from.
  TableReplacementTest() {
    for (const char* name : {"A.DBF", "B.DBF"}) {
      Table t = Table::create(dir_ / name, {{"CODE", FieldType::Character, 3}});
      for (const char* code : {"1", "2"}) {
        auto r = t.blank();
        r.setText("CODE", std::string(name).substr(0, 1) + code);
        t.append(r);
      }
    }
  }

  // Opens the table by name on every call, so it reports what stands under that name now, not what
  // an earlier handle saw.
  std::vector<std::string> codes(const char* name) const {
    std::vector<std::string> out;
    Table::open(dir_ / name).forEach([&](const table::Record& r) { out.push_back(r.text("CODE")); });
    return out;
  }
  // Names that begin with a dot are listed too, which is how a forgotten staged file is noticed.
  // Directory order is unspecified, hence the sort before comparing.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_.path())) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Stages the table with its rows and one more.
  TableReplacement staged(const char* name, const char* extra) {
    // The exclusive handle lasts only until this function returns, so it is gone before a test
    // commits or reads the table again.
    Table current = Table::open(dir_ / name, Access::Exclusive);
    auto r = TableReplacement::sameStructure(current);
    current.forEach([&](const table::Record& row) { r.add(row); });
    auto row = r.table().blank();
    row.setText("CODE", extra);
    r.table().append(row);
    return r;
  }

  testing::TempDir dir_;
};

TEST_F(TableReplacementTest, BothTablesArePutInPlaceAndNothingIsLeftBeside) {
  auto a = staged("A.DBF", "A3");
  auto b = staged("B.DBF", "B3");
  // a and b are still alive when the folder is listed below, so the staged files have to be gone
  // through the commit itself, not through the destructors.
  TableReplacement::commit({&a, &b});
  EXPECT_EQ(codes("A.DBF"), (std::vector<std::string>{"A1", "A2", "A3"}));
  EXPECT_EQ(codes("B.DBF"), (std::vector<std::string>{"B1", "B2", "B3"}));
  EXPECT_EQ(files(), (std::vector<std::string>{"A.DBF", "B.DBF"}));
}

TEST_F(TableReplacementTest, ASecondTableThatCannotBePutInPlaceLeavesTheFirstAsItWas) {
  {
    // The inner block ends the lives of a and b before the last check, so that check also covers
    // the clearing away of the folder made in place of the staged file.
    auto a = staged("A.DBF", "A3");
    auto b = staged("B.DBF", "B3");
    // Where the second new file should be there is a folder: it is synced
    // like a file, but cannot be renamed over B.DBF.
    fs::remove(b.stagedPath());
    fs::create_directory(b.stagedPath());
    try {
      TableReplacement::commit({&a, &b});
      FAIL() << "a failed replacement was reported as done";
    } catch (const table::TableError& e) {
      // Searching backwards from position 0 can match only at the start, so this requires the
      // message to begin with these words; more may follow.
      EXPECT_EQ(std::string(e.what()).rfind("替换表文件“B.DBF”失败", 0), 0u) << e.what();
    }
    // Read while a and b still exist: commit has to undo the first table before it throws, without
    // waiting for a destructor.
    EXPECT_EQ(codes("A.DBF"), (std::vector<std::string>{"A1", "A2"})) << "A was put back";
    EXPECT_EQ(codes("B.DBF"), (std::vector<std::string>{"B1", "B2"}));
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"A.DBF", "B.DBF"}));
}

// The replacement goes out of scope without a commit, which must drop the staged file and leave
// the table alone.
TEST_F(TableReplacementTest, AReplacementGivenUpChangesNothing) {
  { auto a = staged("A.DBF", "A3"); }
  EXPECT_EQ(codes("A.DBF"), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(files(), (std::vector<std::string>{"A.DBF", "B.DBF"}));
}

TEST_F(TableReplacementTest, ANewStructureKeepsTheRowsTheCallerAdds) {
  {
    Table current = Table::open(dir_ / "A.DBF", Access::Exclusive);
    // The name is given in lower case on purpose. Taken literally on a case-sensitive file system,
    // it would put a second table beside A.DBF.
    auto r = TableReplacement::withStructure(
        dir_ / "a.dbf", {{"CODE", FieldType::Character, 10}, {"NOTE", FieldType::Character, 5}});
    EXPECT_EQ(r.destination(), dir_ / "A.DBF") << "the existing file, whatever the case";
    // The rows come from the old structure, with CODE 3 wide and no NOTE; they are added to one
    // with CODE 10 wide and must keep their codes.
    current.forEach([&](const table::Record& row) { r.add(row); });
    TableReplacement::commit({&r});
  }
  const Table t = Table::open(dir_ / "A.DBF");
  EXPECT_EQ(t.fields()[0].length, 10);
  EXPECT_TRUE(t.hasField("NOTE"));
  EXPECT_EQ(codes("A.DBF"), (std::vector<std::string>{"A1", "A2"}));
}

TEST_F(TableReplacementTest, LeftoversOfAProcessThatEndedAreRemovedAndOthersKept) {
  const pid_t gone = ::fork();
  // _exit leaves at once, so the child runs neither the remaining tests nor the exit handlers
  // inherited from the parent.
  if (gone == 0) ::_exit(0);
  int status = 0;
  ::waitpid(gone, &status, 0);
  // The process id is part of the staged name: for process 4711 it would be .A.DBF.stage-4711-0.
  // The child has been waited for by now; until then its id would still belong to a process.
  const std::string dead = ".A.DBF.stage-" + std::to_string(gone) + "-0";
  // The parent of the test process serves as another running process, with an id that is not the
  // test's own.
  const std::string live = ".A.DBF.stage-" + std::to_string(::getppid()) + "-0";
  std::ofstream(dir_ / dead) << "x";
  std::ofstream(dir_ / live) << "x";
  { auto a = staged("A.DBF", "A3"); }
  EXPECT_FALSE(fs::exists(dir_ / dead));
  EXPECT_TRUE(fs::exists(dir_ / live)) << "a running copy of the program is still writing it";
}

TEST_F(TableReplacementTest, TablesWithMemoFieldsAreNotStaged) {
  EXPECT_THROW(TableReplacement::withStructure(dir_ / "M.DBF", {{"TEXT", FieldType::Memo, 10}}),
               table::TableError);
}

// A staged table that cannot grow (a full disk) fails naming the table it
// was to replace, as the operator knows it, never its hidden staged file.
TEST_F(TableReplacementTest, AFailedWriteNamesTheTableNotTheStagedFile) {
  // The child's memory is its own after the fork, so the text of the error has to come back
  // through a pipe.
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(out[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit stays with the child. With SIGXFSZ ignored, a write past 4096 bytes returns an
    // error instead of ending the process.
    struct rlimit limit = {4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Sent back when nothing was thrown, so the checks in the parent then fail and show this text.
    std::string message = "no failure";
    try {
      Table current = Table::open(dir_ / "A.DBF", Access::Exclusive);
      auto r = TableReplacement::sameStructure(current);
      // The same row is added again and again. At 3 bytes of CODE each, 2000 rows need at least
      // 6000 bytes, well past the limit.
      for (int i = 0; i < 2000; ++i) r.add(current.read(1));
    } catch (const table::TableError& e) {
      message = e.what();
    }
    [[maybe_unused]] auto n = ::write(out[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string message;
  char buf[512];
  // Reading ends when no write end is left open, which is why the parent closes its own before
  // this loop.
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) message.append(buf, std::size_t(n));
  ::close(out[0]);
  ::waitpid(pid, nullptr, 0);
  EXPECT_NE(message.find("写入表文件“A.DBF”失败"), std::string::npos) << message;
  EXPECT_EQ(message.find("stage"), std::string::npos) << message;
  // The child leaves by _exit, which runs no destructors, so the staged file must already go while
  // the exception unwinds the try block.
  EXPECT_EQ(files(), (std::vector<std::string>{"A.DBF", "B.DBF"}));
}

}  // namespace
}  // namespace lanshan::data

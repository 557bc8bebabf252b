// The append turn held across a test and the append that depends on it:
// no other handle appends or rewrites meanwhile, the holder's own appends
// go in it, and the count it reads is the file's.
#include <gtest/gtest.h>

#include <chrono>

#include "support/temp_dir.h"
#include "table/lock_wait.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Each test starts from a table with the one record "A". The two refusal helpers try a change
// through another handle and tell whether it threw; a TableError of a kind other than Locked fails
// the test but still counts as refused.
class TableAppendTurnTest : public ::testing::Test {
 protected:
  TableAppendTurnTest() {
    Table t = Table::create(file(), {{"ID", FieldType::Character, 18}});
    append(t, "A");
  }
  ~TableAppendTurnTest() override { setLockWait(kept_); }
  fs::path file() const { return dir_.path() / "PERBASE.DBF"; }
  static std::uint32_t append(Table& t, const char* id) {
    Record r = t.blank();
    r.setText("ID", id);
    return t.append(r);
  }
  // What another handle's append or rewrite does now: Locked while the
  // turn is held elsewhere.
  static bool appendRefused(Table& other) {
    try {
      // An append that is not refused really adds a record, so the counts after it go up by one.
      append(other, "OTHER");
      return false;
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Locked) << e.what();
      return true;
    }
  }
  static bool rewriteRefused(Table& other) {
    try {
      // A rewrite that goes through changes record 1 and leaves the record count alone.
      Record r = other.read(1);
      r.setText("ID", "REWRITTEN");
      other.write(r);
      return false;
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Locked) << e.what();
      return true;
    }
  }

  TempDir dir_;
  // Taken before a test body shortens the wait, so that the destructor can put the old value back.
  std::chrono::milliseconds kept_ = lockWait();
};

TEST_F(TableAppendTurnTest, OthersWaitWhileItIsHeldAndTheHoldersAppendsGoInIt) {
  // Keeps the test quick, since each refused attempt below first waits for the lock.
  setLockWait(50ms);
  Table mine = Table::open(file());
  // Both handles are opened while the file holds one record, so a higher count seen later cannot
  // date from the opening.
  Table other = Table::open(file());
  {
    const Table::AppendTurn turn(mine);
    EXPECT_EQ(mine.recordCount(), 1u);
    EXPECT_EQ(append(mine, "B"), 2u);
    EXPECT_EQ(mine.recordCount(), 2u) << "the count read in the turn missed its own append";
    EXPECT_EQ(append(mine, "C"), 3u);
    EXPECT_TRUE(appendRefused(other)) << "another handle appended in the turn";
    EXPECT_TRUE(rewriteRefused(other)) << "another handle rewrote in the turn";
    // Reading needs no turn: other sees A, B and C while mine still holds it.
    EXPECT_EQ(other.recordCount(), 3u) << "a reader does not see the count as written";
    EXPECT_EQ(mine.read(3).text("ID"), "C");
  }
  EXPECT_EQ(append(other, "D"), 4u) << "the turn was not let go";
  // mine itself wrote only as far as record 3, so 4 must come from the file.
  EXPECT_EQ(mine.recordCount(), 4u) << "the count of the turn outlived it";
  EXPECT_FALSE(rewriteRefused(other));
  // With the first turn ended, the same handle may take another; it starts from the 4 records
  // there, and E becomes number 5.
  const Table::AppendTurn again(mine);
  EXPECT_EQ(mine.recordCount(), 4u);
  EXPECT_EQ(append(mine, "E"), 5u);
}

TEST_F(TableAppendTurnTest, ASecondTurnOfOneHandleIsRefusedAndTheFirstKept) {
  setLockWait(50ms);
  Table mine = Table::open(file());
  Table other = Table::open(file());
  const Table::AppendTurn turn(mine);
  // A constructor that throws leaves no object to destroy, so second's destructor does not run;
  // the next line checks that the first turn still keeps other out.
  EXPECT_THROW({ const Table::AppendTurn second(mine); }, TableError);
  EXPECT_TRUE(appendRefused(other)) << "the refused turn let the first one go";
}

TEST_F(TableAppendTurnTest, ATableClosedInTheTurnLetsItGo) {
  setLockWait(50ms);
  Table other = Table::open(file());
  {
    Table mine = Table::open(file());
    const Table::AppendTurn turn(mine);
    // turn outlives this close, and its destructor runs on a table already closed. The append
    // after the block shows that other can still write then.
    mine.close();
    EXPECT_EQ(append(other, "B"), 2u);
  }
  EXPECT_EQ(append(other, "C"), 3u);
}

}  // namespace
}  // namespace lanshan::table

// Records changed in place by their bytes, a run at a time: each record of
// the run is handed over once, in order and with its number, deleted ones
// too; what the patch changes is stored and nothing else is, the deletion
// flags and memo texts stay as stored, and a run that cannot be written
// whole in its first piece writes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "support/temp_dir.h"
#include "table/lock_wait.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;

const Structure kPeople = {
    {"ID", FieldType::Character, 18},
    {"CODE", FieldType::Character, 10},
    {"AGE", FieldType::Numeric, 3},
    {"NOTES", FieldType::Memo, 10},
};

std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PatchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Table t = Table::create(file(), kPeople);
    std::vector<Record> all;
    for (int n = 1; n <= 6; ++n) {
      all.push_back(t.blank());
      all.back().setText("ID", "ID" + std::to_string(n));
      all.back().setNumber("AGE", 20 + n);
      all.back().setText("NOTES", "备注" + std::to_string(n));
    }
    t.appendMany(all);
  }
  std::filesystem::path file() const { return dir_.path() / "PEOPLE.DBF"; }

  TempDir dir_;
};

// The CODE of records 2 to 5 set from their numbers; the patch also tries
// the deletion flag, which stays as stored.
TEST_F(PatchRun, StoresWhatThePatchChangesAndNothingElse) {
  Table t = Table::open(file());
  t.setDeleted(3, true);
  const Field& code = t.fields()[static_cast<std::size_t>(t.fieldIndex("CODE"))];
  std::vector<std::uint32_t> seen;
  t.patchRun(2, 4, [&](char* bytes, std::uint32_t recno) {
    seen.push_back(recno);
    const std::string value = "C" + std::to_string(recno);
    std::memcpy(bytes + code.offset, value.data(), value.size());
    bytes[0] = bytes[0] == '*' ? ' ' : '*';
  });
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{2, 3, 4, 5}));
  for (std::uint32_t n = 1; n <= 6; ++n) {
    const Record r = t.read(n);
    EXPECT_EQ(r.text("CODE"), n >= 2 && n <= 5 ? "C" + std::to_string(n) : "") << n;
    EXPECT_EQ(r.text("ID"), "ID" + std::to_string(n)) << n;
    EXPECT_EQ(r.number("AGE"), 20 + n) << n;
    EXPECT_EQ(r.text("NOTES"), "备注" + std::to_string(n)) << n;
    EXPECT_EQ(r.deleted(), n == 3) << n;
  }
  // Another handle reads what was stored.
  EXPECT_EQ(Table::open(file()).read(4).text("CODE"), "C4");
}

// A run reaching past the end, starting at 0, or whose patch fails writes
// nothing; a run past the end or from 0 is not handed over at all.
TEST_F(PatchRun, ARunThatCannotBeWrittenWritesNothing) {
  Table t = Table::open(file());
  const std::string before = fileBytes(file());
  int calls = 0;
  const auto scribble = [&](char* bytes, std::uint32_t) {
    ++calls;
    std::memset(bytes + 1, 'X', 4);
  };
  for (const auto& [first, n] : {std::pair<std::uint32_t, std::uint32_t>{5, 3}, {0, 2}, {7, 1}})
    EXPECT_THROW(t.patchRun(first, n, scribble), TableError) << first << "+" << n;
  EXPECT_EQ(calls, 0);
  EXPECT_THROW(t.patchRun(1, 6,
                          [&](char* bytes, std::uint32_t recno) {
                            scribble(bytes, recno);
                            if (recno == 4) throw std::runtime_error("stop");
                          }),
               std::runtime_error);
  EXPECT_EQ(fileBytes(file()), before);
  t.patchRun(1, 0, scribble);
  EXPECT_EQ(fileBytes(file()), before);
}

// Several runs in one call: only their records are handed over, once each
// and in order, and only they change, their deletion flags kept; a run
// reaching past the end writes nothing, not even the runs before it.
TEST_F(PatchRun, SeveralRunsChangeOnlyTheirRecords) {
  Table t = Table::open(file());
  t.setDeleted(5, true);
  const Field& code = t.fields()[static_cast<std::size_t>(t.fieldIndex("CODE"))];
  const std::size_t length = t.blank().bytes().size();
  std::vector<std::uint32_t> seen;
  const auto mark = [&](char* records, std::uint32_t first, std::uint32_t n) {
    for (std::uint32_t k = 0; k < n; ++k) {
      char* bytes = records + k * length;
      seen.push_back(first + k);
      const std::string value = "R" + std::to_string(first + k);
      std::memcpy(bytes + code.offset, value.data(), value.size());
      bytes[0] = bytes[0] == '*' ? ' ' : '*';  // stays as stored
    }
  };
  t.patchRuns({{1, 2}, {4, 0}, {5, 2}}, mark);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2, 5, 6}));
  for (std::uint32_t n = 1; n <= 6; ++n) {
    const Record r = t.read(n);
    const bool changed = n == 1 || n == 2 || n == 5 || n == 6;
    EXPECT_EQ(r.text("CODE"), changed ? "R" + std::to_string(n) : "") << n;
    EXPECT_EQ(r.text("NOTES"), "备注" + std::to_string(n)) << n;
    EXPECT_EQ(r.deleted(), n == 5) << n;
  }
  const std::string before = fileBytes(file());
  seen.clear();
  EXPECT_THROW(t.patchRuns({{3, 1}, {6, 2}}, mark), TableError);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(fileBytes(file()), before);
}

// In the append turn its handle holds, a run goes in the turn and leaves
// it held: another handle's rewrite still waits, then fails.
TEST_F(PatchRun, GoesInTheHoldersTurnAndLeavesItHeld) {
  const auto kept = lockWait();
  setLockWait(std::chrono::milliseconds(50));
  Table mine = Table::open(file());
  Table other = Table::open(file());
  const Field& code = mine.fields()[static_cast<std::size_t>(mine.fieldIndex("CODE"))];
  {
    const Table::AppendTurn turn(mine);
    mine.patchRun(1, 2, [&](char* bytes, std::uint32_t) { std::memcpy(bytes + code.offset, "T", 1); });
    Record r = other.read(3);
    r.setText("CODE", "OTHER");
    EXPECT_THROW(other.write(r), TableError) << "the run let the holder's turn go";
  }
  EXPECT_EQ(mine.read(2).text("CODE"), "T");
  Record r = other.read(3);
  r.setText("CODE", "OTHER");
  other.write(r);
  EXPECT_EQ(mine.read(3).text("CODE"), "OTHER");
  setLockWait(kept);
}

// A run longer than the engine moves at a time hands each record over
// once with its own number and keeps every flag, at the joins of its
// pieces too.
TEST(PatchRunLong, EveryRecordOnceAndEveryFlagKept) {
  TempDir dir;
  const Structure wide = {{"ID", FieldType::Character, 18}, {"TEXT", FieldType::Character, 200}};
  constexpr std::uint32_t kCount = 6000;  // about 1.3 MB
  {
    Table t = Table::create(dir.path() / "WIDE.DBF", wide);
    std::vector<Record> all;
    for (std::uint32_t n = 1; n <= kCount; ++n) {
      all.push_back(t.blank());
      all.back().setText("ID", std::to_string(n));
    }
    t.appendMany(all);
  }
  Table t = Table::open(dir.path() / "WIDE.DBF");
  for (std::uint32_t n = 1; n <= kCount; n += 7) t.setDeleted(n, true);
  const Field& text = t.fields()[1];
  const Field& id = t.fields()[0];
  std::uint32_t expected = 2;
  t.patchRun(2, kCount - 1, [&](char* bytes, std::uint32_t recno) {
    ASSERT_EQ(recno, expected++);
    // The bytes handed over are the record's own.
    ASSERT_EQ(std::string(bytes + id.offset, std::to_string(recno).size()), std::to_string(recno));
    const std::string value = "changed " + std::to_string(recno);
    std::memcpy(bytes + text.offset, value.data(), value.size());
  });
  EXPECT_EQ(expected, kCount + 1);
  for (std::uint32_t n = 1; n <= kCount; ++n) {
    const Record r = t.read(n);
    ASSERT_EQ(r.deleted(), (n - 1) % 7 == 0) << n;
    ASSERT_EQ(r.text("TEXT"), n == 1 ? "" : "changed " + std::to_string(n)) << n;
    ASSERT_EQ(r.text("ID"), std::to_string(n)) << n;
  }
}

// Runs longer than the engine moves at a time come in pieces that follow
// each other: every record once, with its own number, every flag kept.
TEST(PatchRunsLong, EveryRecordOnceInPiecesThatFollowEachOther) {
  TempDir dir;
  const Structure wide = {{"ID", FieldType::Character, 18}, {"TEXT", FieldType::Character, 200}};
  constexpr std::uint32_t kCount = 6000;  // about 1.3 MB
  {
    Table t = Table::create(dir.path() / "WIDE.DBF", wide);
    std::vector<Record> all;
    for (std::uint32_t n = 1; n <= kCount; ++n) {
      all.push_back(t.blank());
      all.back().setText("ID", std::to_string(n));
    }
    t.appendMany(all);
  }
  Table t = Table::open(dir.path() / "WIDE.DBF");
  for (std::uint32_t n = 1; n <= kCount; n += 7) t.setDeleted(n, true);
  const Field& text = t.fields()[1];
  const Field& id = t.fields()[0];
  const std::size_t length = t.blank().bytes().size();
  std::uint32_t expected = 2;
  int pieces = 0;
  t.patchRuns({{2, 2999}, {3001, 0}, {3500, kCount - 3499}},
              [&](char* records, std::uint32_t first, std::uint32_t n) {
                ++pieces;
                if (expected == 3001) expected = 3500;  // the gap between the runs
                ASSERT_EQ(first, expected);
                for (std::uint32_t k = 0; k < n; ++k) {
                  char* bytes = records + k * length;
                  const std::string number = std::to_string(first + k);
                  ASSERT_EQ(std::string(bytes + id.offset, number.size()), number);
                  const std::string value = "changed " + number;
                  std::memcpy(bytes + text.offset, value.data(), value.size());
                  bytes[0] = 'X';
                }
                expected = first + n;
              });
  EXPECT_EQ(expected, kCount + 1);
  EXPECT_GT(pieces, 2) << "the runs did not come in pieces";
  for (std::uint32_t n = 1; n <= kCount; ++n) {
    const Record r = t.read(n);
    const bool changed = (n >= 2 && n <= 3000) || n >= 3500;
    ASSERT_EQ(r.deleted(), (n - 1) % 7 == 0) << n;
    ASSERT_EQ(r.text("TEXT"), changed ? "changed " + std::to_string(n) : "") << n;
    ASSERT_EQ(r.text("ID"), std::to_string(n)) << n;
  }
}

}  // namespace
}  // namespace lanshan::table

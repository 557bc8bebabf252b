/*
 * Checks a single table at its base: the bytes of new files, the way values are stored in fields
 * and read back, deletion marks, and the locks between handles and processes. A record from
 * blank() or read() is a copy in memory; setters change that copy, and only append or write brings
 * it to the file. Failures arrive as TableError, and the tests look at its kind to tell one cause
 * from another. The process tests fork children, which report back through their exit codes alone.
 * Each test works in a temporary directory of its own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::fileBytes;
using lanshan::testing::TempDir;

// One field of each type used here. There are eight, a number the header checks below rely on.
const Structure kPeople = {
    {"ID", FieldType::Character, 18},
    {"NAME", FieldType::Character, 8},
    {"SALARY", FieldType::Numeric, 9, 2},
    {"AGE", FieldType::Numeric, 3},
    {"RATE", FieldType::Float, 10, 4},
    {"BIRTH", FieldType::Date, 8},
    {"ACTIVE", FieldType::Logical, 1},
    {"NOTES", FieldType::Memo, 10},
};

TEST(TableCore, CreatedTableHasFoxProMemoLayoutAndGbkMark) {
  TempDir dir;
  Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
  EXPECT_EQ(t.format(), Format::FoxPro2);
  EXPECT_EQ(t.codePageMark(), 0x7A);
  EXPECT_EQ(t.access(), Access::Exclusive);
  EXPECT_EQ(t.recordCount(), 0u);
  t.close();
  std::string dbf = fileBytes(dir / "PEOPLE.DBF");
  // The least size is a 32-byte header, 32 bytes for each of the eight fields, the byte that ends
  // the field list and the end mark: 290 bytes.
  ASSERT_GE(dbf.size(), 32u + 32 * 8 + 2);
  // The cast is needed where char is signed: 0xF5 would otherwise be read as a negative number and
  // not match.
  EXPECT_EQ(static_cast<unsigned char>(dbf[0]), 0xF5);
  EXPECT_EQ(dbf[28] & 0x01, 0);
  EXPECT_EQ(static_cast<unsigned char>(dbf[29]), 0x7A);
  // The field list ends right after the last description, at 32 + 32 * 8 = 288.
  EXPECT_EQ(dbf[32 + 32 * 8], 0x0D);
  EXPECT_EQ(dbf.back(), 0x1A);
  std::string fpt = fileBytes(dir / "PEOPLE.FPT");
  ASSERT_EQ(fpt.size(), 512u);
  EXPECT_EQ(fpt[6], 0);
  EXPECT_EQ(fpt[7], 64);  // block size, big-endian
  // Blocks are counted from the start of the file, so the 512-byte header takes up blocks 0 to 7
  // and the first memo goes to block 8.
  EXPECT_EQ(fpt[3], 8);   // next free block: 512 / 64
}

TEST(TableCore, TableWithoutMemoIsDbase3) {
  TempDir dir;
  Table t = Table::create(dir / "CODES.DBF", {{"CODE", FieldType::Character, 4}});
  EXPECT_EQ(t.format(), Format::Dbase3);
  EXPECT_FALSE(std::filesystem::exists(dir / "CODES.FPT"));
}

TEST(TableCore, EveryTypeRoundTripsThroughTheFile) {
  TempDir dir;
  {
    // The block closes the table, so the checks after it read what reached the files and not what
    // a handle still held.
    Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
    Record r = t.blank();
    r.setText("ID", "110101199001011234");
    r.setText("name", "张三丰");
    r.setNumber("SALARY", 12345.678);
    r.setNumber("AGE", 42);
    r.setNumber("RATE", -0.5);
    r.setDate("BIRTH", text::Date{1990, 1, 1});
    r.setLogical("ACTIVE", true);
    r.setText("NOTES", "备注第一行\r\n第二行：高级工程师");
    EXPECT_EQ(t.append(r), 1u);
    Record b = t.blank();
    EXPECT_EQ(t.append(b), 2u);
  }
  Table t = Table::open(dir / "PEOPLE.DBF");
  ASSERT_EQ(t.recordCount(), 2u);
  Record r = t.read(1);
  EXPECT_EQ(r.text("ID"), "110101199001011234");
  EXPECT_EQ(r.text("NAME"), "张三丰");
  // Three characters take six GBK bytes, and two spaces fill the field to eight; text() leaves
  // that padding off.
  EXPECT_EQ(r.raw("NAME"), "\xD5\xC5\xC8\xFD\xB7\xE1  ");
  // Rounded to the field's two decimals, 12345.678 becomes the eight characters 12345.68, with one
  // space before them to fill nine places.
  EXPECT_EQ(r.raw("SALARY"), " 12345.68");
  EXPECT_DOUBLE_EQ(r.number("SALARY"), 12345.68);
  EXPECT_EQ(r.text("AGE"), "42");
  EXPECT_EQ(r.raw("RATE"), "   -0.5000");
  EXPECT_EQ(r.date("BIRTH"), (text::Date{1990, 1, 1}));
  EXPECT_EQ(r.text("BIRTH"), "19900101");
  EXPECT_EQ(r.logical("ACTIVE"), std::optional<bool>(true));
  EXPECT_EQ(r.text("NOTES"), "备注第一行\r\n第二行：高级工程师");
  EXPECT_FALSE(r.deleted());

  Record b = t.read(2);
  EXPECT_TRUE(b.isBlank("NAME"));
  EXPECT_TRUE(b.isBlank("NOTES"));
  // A record without a memo has spaces here, not a block number of zero.
  EXPECT_EQ(b.raw("NOTES"), "          ");
  EXPECT_EQ(b.text("NOTES"), "");
  // A blank number reads as 0, so only isBlank tells it from a stored zero; a blank logical is
  // nullopt and stays distinct from false.
  EXPECT_EQ(b.number("SALARY"), 0.0);
  EXPECT_TRUE(b.date("BIRTH").isBlank());
  EXPECT_EQ(b.text("BIRTH"), "");
  EXPECT_EQ(b.logical("ACTIVE"), std::nullopt);
}

TEST(TableCore, WriteChangesFieldsAndStoresNewMemo) {
  TempDir dir;
  Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
  Record r = t.blank();
  r.setText("NAME", "李四");
  r.setText("NOTES", "旧的");
  t.append(r);
  Record again = t.read(1);
  again.setText("NAME", "王五");
  // 304 bytes in GBK, too many for the one 64-byte block that held the old text, so the record
  // must end up pointing at a longer stretch.
  again.setText("NOTES", std::string(300, 'x') + "新的");
  t.write(again);
  Record back = t.read(1);
  EXPECT_EQ(back.text("NAME"), "王五");
  EXPECT_EQ(back.text("NOTES"), std::string(300, 'x') + "新的");
  // Empty text clears the reference in the record, so the field becomes blank again instead of
  // pointing at an empty memo.
  again.setText("NOTES", "");
  t.write(again);
  EXPECT_TRUE(t.read(1).isBlank("NOTES"));
}

TEST(TableCore, TextIsCutAtAWholeCharacter) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", {{"NAME", FieldType::Character, 5}});
  Record r = t.blank();
  r.setText("NAME", "张三丰");  // 6 GBK bytes into 5
  EXPECT_EQ(r.raw("NAME"), "\xD5\xC5\xC8\xFD ");
  EXPECT_EQ(r.text("NAME"), "张三");
  // The cut goes by bytes but spares characters: ab and 张 take four, and the fifth place would
  // hold only half of 三, so it stays a space.
  r.setText("NAME", "ab张三");
  EXPECT_EQ(r.text("NAME"), "ab张");
}

TEST(TableCore, CharacterGbkCannotHoldIsRefused) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", {{"NAME", FieldType::Character, 10},
                                          {"NOTES", FieldType::Memo, 10}});
  Record r = t.blank();
  r.setText("NAME", "好");
  // Both fields refuse in setText, before anything is appended, although a memo's text goes to
  // another file. The message names the table, and NAME keeps its old value.
  for (const char* field : {"NAME", "NOTES"}) {
    try {
      r.setText(field, "emoji 😀");
      FAIL() << field;
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Encoding);
      EXPECT_NE(std::string(e.what()).find("T.DBF"), std::string::npos);
    }
  }
  EXPECT_EQ(r.text("NAME"), "好");
}

TEST(TableCore, NumberTooWideIsRefused) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", {{"N", FieldType::Numeric, 5, 1}});
  Record r = t.blank();
  r.setNumber("N", 999.94);
  EXPECT_EQ(r.raw("N"), "999.9");
  try {
    // With one decimal this becomes 10000.0, seven characters for a field of five. It is refused
    // rather than cut, and the earlier value stays.
    r.setNumber("N", 9999.96);
    FAIL();
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::WrongType);
  }
  EXPECT_EQ(r.raw("N"), "999.9");
}

// Whole numbers take a shorter way to their digits than numbers with
// decimals: both must write what "%.0f" writes, right-aligned.
TEST(TableCore, WholeNumbersAreWrittenAsTheirRoundedDigits) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", {{"N", FieldType::Numeric, 16}, {"F", FieldType::Float, 4}});
  // The cases sit at the edges. Halves go away from zero, so 2.5 gives 3 and -0.5 gives -1; a
  // result of zero has no sign. 9999.4 still fits four places, while 9999.5 becomes 10000 and does
  // not. The sign takes a place too: fifteen nines with a minus fill all sixteen.
  const struct {
    double value;
    const char* n;  // as N(16) holds it
    const char* f;  // as F(4) holds it; nullptr: too wide
  } cases[] = {
      {0, "               0", "   0"},        {-0.0, "               0", "   0"},
      {-0.4, "               0", "   0"},     {0.5, "               1", "   1"},
      {-0.5, "              -1", "  -1"},     {2.5, "               3", "   3"},
      {7, "               7", "   7"},        {-123, "            -123", "-123"},
      {9999.4, "            9999", "9999"},   {9999.5, "           10000", nullptr},
      {123456789012345, " 123456789012345", nullptr},
      {-999999999999999, "-999999999999999", nullptr},
      {1e15, "1000000000000000", nullptr},
  };
  for (const auto& c : cases) {
    Record r = t.blank();
    r.setNumber("N", c.value);
    EXPECT_EQ(r.raw("N"), c.n) << c.value;
    if (c.f) {
      r.setNumber("F", c.value);
      EXPECT_EQ(r.raw("F"), c.f) << c.value;
    } else {
      EXPECT_THROW(r.setNumber("F", c.value), TableError) << c.value;
      EXPECT_EQ(r.raw("F"), "    ") << "a refused number leaves the field as it was";
    }
  }
}

TEST(TableCore, UnknownFieldNameThrowsAndLookupIgnoresCase) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", kPeople);
  // Indexes start at 0, so the third field is 2. Here an unknown name gives -1, while asking a
  // record for such a field throws.
  EXPECT_EQ(t.fieldIndex("salary"), 2);
  EXPECT_EQ(t.fieldIndex("nope"), -1);
  Record r = t.blank();
  EXPECT_TRUE(r.hasField("Birth"));
  try {
    r.text("NOPE");
    FAIL();
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::NoSuchField);
  }
}

TEST(TableCore, DeletedRecordsAreInvisibleExceptToRead) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", kPeople);
  for (int i = 1; i <= 5; ++i) {
    Record r = t.blank();
    r.setNumber("AGE", i);
    t.append(r);
  }
  t.setDeleted(2, true);
  t.setDeleted(4, true);
  EXPECT_EQ(t.recordCount(), 5u);
  EXPECT_EQ(t.count(), 3u);
  EXPECT_EQ(t.select(), (std::vector<std::uint32_t>{1, 3, 5}));
  // Record 2 would match but is deleted, so the first hit is 3.
  EXPECT_EQ(t.locate([](const Record& r) { return r.number("AGE") >= 2; }), 3u);
  // The second argument is the record after which the search goes on: from 3 it passes the deleted
  // 4 and finds 5, and after 5 nothing is left.
  EXPECT_EQ(t.locate([](const Record&) { return true; }, 3), 5u);
  EXPECT_EQ(t.locate([](const Record&) { return true; }, 5), std::nullopt);
  std::vector<std::uint32_t> seen;
  t.forEach([&](const Record& r) { seen.push_back(r.recno()); });
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 3, 5}));
  EXPECT_TRUE(t.read(2).deleted());
  EXPECT_EQ(t.read(2).number("AGE"), 2);
  t.setDeleted(2, false);
  EXPECT_EQ(t.count(), 4u);
  // With record 2 restored the live ages are 1, 2, 3 and 5, and two of them are above 2.
  EXPECT_EQ(t.count([](const Record& r) { return r.number("AGE") > 2; }), 2u);
}

TEST(TableCore, WriteLeavesTheDeletionMarkAlone) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", kPeople);
  t.appendBlank();
  // This copy was read while the record was live, so it still says so when it is written; write
  // must leave the mark in the file as it is.
  Record r = t.read(1);
  t.setDeleted(1, true);
  r.setText("NAME", "赵");
  t.write(r);
  EXPECT_TRUE(t.read(1).deleted());
  EXPECT_EQ(t.read(1).text("NAME"), "赵");
}

TEST(TableCore, ReadPastTheEndIsOutOfRange) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", kPeople);
  t.appendBlank();
  // The numbers on either side of the one valid record, 1.
  for (std::uint32_t recno : {0u, 2u}) {
    try {
      t.read(recno);
      FAIL() << recno;
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::OutOfRange);
    }
  }
}

TEST(TableCore, OpenFindsTheFileWhateverTheCaseOfItsName) {
  TempDir dir;
  Table::create(dir / "perbase.dbf", kPeople).close();
  ASSERT_TRUE(std::filesystem::exists(dir / "perbase.fpt"));
  Table t = Table::open(dir / "PERBASE.DBF");
  // The path is that of the file found, not the name asked for; the memo file in lower case has to
  // be found the same way, as the text below shows.
  EXPECT_EQ(t.path().filename(), "perbase.dbf");
  Record r = t.blank();
  r.setText("NOTES", "小写的备注文件");
  t.read(t.append(r));
  EXPECT_EQ(t.read(1).text("NOTES"), "小写的备注文件");
}

TEST(TableCore, MissingTableIsNotFound) {
  TempDir dir;
  try {
    Table::open(dir / "NONE.DBF");
    FAIL();
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::NotFound);
    EXPECT_NE(std::string(e.what()).find("NONE.DBF"), std::string::npos);
  }
}

TEST(TableCore, SharedReaderSeesAnotherHandlesAppends) {
  TempDir dir;
  Table::create(dir / "T.DBF", kPeople).close();
  Table a = Table::open(dir / "T.DBF");
  Table b = Table::open(dir / "T.DBF");
  // Asked before the append, so the later 1 shows that the count is taken from the file again and
  // not kept from the time of opening.
  EXPECT_EQ(a.recordCount(), 0u);
  Record r = b.blank();
  r.setText("NAME", "甲");
  r.setText("NOTES", "乙的备注");
  b.append(r);
  EXPECT_EQ(a.recordCount(), 1u);
  EXPECT_EQ(a.read(1).text("NOTES"), "乙的备注");
  EXPECT_EQ(a.count(), 1u);
}

// The opened table is a temporary that closes at the end of its statement, so a successful try
// leaves no lock behind for the next one.
ErrorKind openKind(const std::filesystem::path& p, Access access) {
  try {
    Table::open(p, access);
  } catch (const TableError& e) {
    return e.kind();
  }
  return ErrorKind::Io;  // stands for "opened"
}

TEST(TableLocks, ExclusiveExcludesOtherHandlesInThisProcess) {
  TempDir dir;
  const auto p = dir / "T.DBF";
  Table::create(p, kPeople).close();
  {
    Table shared1 = Table::open(p);
    Table shared2 = Table::open(p);  // shared never blocks shared
    EXPECT_EQ(openKind(p, Access::Exclusive), ErrorKind::Locked);
  }
  {
    Table ex = Table::open(p, Access::Exclusive);
    EXPECT_EQ(openKind(p, Access::Shared), ErrorKind::Locked);
    EXPECT_EQ(openKind(p, Access::Exclusive), ErrorKind::Locked);
    // The lock goes with close(), though the object itself lives on to the end of the block.
    ex.close();
    EXPECT_EQ(openKind(p, Access::Exclusive), ErrorKind::Io);
  }
}

TEST(TableLocks, ClosingReleasesTheLockWhileRecordsLiveOn) {
  TempDir dir;
  const auto p = dir / "T.DBF";
  Table::create(p, kPeople).close();
  Table t = Table::open(p, Access::Exclusive);
  // The record outlives its table's handle. It must still know its fields, yet must not hold the
  // file open, or the exclusive open below would be refused.
  Record kept = t.blank();
  t = Table::create(dir / "OTHER.DBF", kPeople);  // the handle of T.DBF goes
  EXPECT_EQ(openKind(p, Access::Exclusive), ErrorKind::Io);
  EXPECT_EQ(kept.text("NAME"), "");
}

// The child's exit code: 0 opened, 1 locked, 2 other failure.
int openInChild(const std::filesystem::path& p, Access access) {
  pid_t pid = fork();
  if (pid == 0) {
    int code = 2;
    try {
      Table::open(p, access);
      code = 0;
    } catch (const TableError& e) {
      code = e.kind() == ErrorKind::Locked ? 1 : 2;
    }
    // _exit ends the child at once, without running the test program's exit handlers or writing
    // out buffers it shares with the parent.
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST(TableLocks, ExclusiveExcludesAnotherProcess) {
  TempDir dir;
  const auto p = dir / "T.DBF";
  Table::create(p, kPeople).close();
  {
    Table shared = Table::open(p);
    EXPECT_EQ(openInChild(p, Access::Shared), 0);
    EXPECT_EQ(openInChild(p, Access::Exclusive), 1);
  }
  {
    Table ex = Table::open(p, Access::Exclusive);
    EXPECT_EQ(openInChild(p, Access::Shared), 1);
  }
  EXPECT_EQ(openInChild(p, Access::Exclusive), 0);
}

TEST(TableLocks, CreateRefusesToReplaceATableOpenElsewhere) {
  TempDir dir;
  const auto p = dir / "T.DBF";
  Table::create(p, kPeople).close();
  Table shared = Table::open(p);
  try {
    // The refusal has to come before the file is touched, since the shared handle still uses it.
    Table::create(p, kPeople);
    FAIL();
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Locked);
  }
}

TEST(TableLocks, ConcurrentAppendsFromSeveralProcessesLoseNothing) {
  TempDir dir;
  const auto p = dir / "T.DBF";
  Table::create(p, kPeople).close();
  constexpr int kChildren = 4;
  constexpr int kEach = 500;
  std::vector<pid_t> pids;
  for (int c = 0; c < kChildren; ++c) {
    pid_t pid = fork();
    if (pid == 0) {
      int code = 0;
      try {
        // Each child opens the table itself after the fork, so the four have handles of their own
        // and must take turns through the file locks.
        Table t = Table::open(p);
        for (int i = 0; i < kEach; ++i) {
          Record r = t.blank();
          // Process and counter make the ID unique, as in 2-37, and the memo repeats both numbers,
          // so a record that points at another one's memo can be recognised.
          r.setText("ID", std::to_string(c) + "-" + std::to_string(i));
          r.setText("NOTES", "第" + std::to_string(c) + "号进程的第" + std::to_string(i) + "条");
          t.append(r);
        }
      } catch (const std::exception& e) {
        std::fprintf(stderr, "child %d: %s\n", c, e.what());
        code = 1;
      }
      _exit(code);
    }
    pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Table t = Table::open(p);
  ASSERT_EQ(t.recordCount(), static_cast<std::uint32_t>(kChildren * kEach));
  std::set<std::string> ids;
  t.forEach([&](const Record& r) {
    std::string id = r.text("ID");
    auto dash = id.find('-');
    // Builds the expected memo from the record's own ID, whatever order the processes appended in.
    EXPECT_EQ(r.text("NOTES"), "第" + id.substr(0, dash) + "号进程的第" + id.substr(dash + 1) + "条");
    ids.insert(id);
  });
  // The set drops duplicates, so 4 * 500 = 2000 different IDs mean that no record was overwritten
  // by another process.
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kChildren * kEach));
}

}  // namespace
}  // namespace lanshan::table

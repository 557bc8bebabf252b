// The bulk forms of reading, appending and writing records: the records
// and files they leave are those of the single forms, record by record,
// memos, deletion flags and layouts included; a number past the end
// writes nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::fileBytes;
using lanshan::testing::TempDir;

const Structure kPeople = {
    {"ID", FieldType::Character, 18},
    {"NAME", FieldType::Character, 8},
    {"AGE", FieldType::Numeric, 3},
    {"NOTES", FieldType::Memo, 10},
};

// Everything in the record follows from n, so a later check can work out what record n must hold:
// 6 gives ID6, 李四, age 26 and the memo 备注6. Other numbers than multiples of 3 leave the memo
// blank.
Record person(const Table& t, int n) {
  Record r = t.blank();
  r.setText("ID", "ID" + std::to_string(n));
  r.setText("NAME", n % 2 ? "张三" : "李四");
  r.setNumber("AGE", 20 + n);
  if (n % 3 == 0) r.setText("NOTES", "备注" + std::to_string(n));
  return r;
}

// Two tables made the same way, one record at a time and in one call,
// are the same bytes.
TEST(TableBulk, AppendManyWritesWhatAppendsOneByOneWrite) {
  TempDir dir;
  {
    // Both handles live in this block so that they are closed before the files are read as bytes
    // and opened again.
    Table one = Table::create(dir / "ONE.DBF", kPeople);
    Table many = Table::create(dir / "MANY.DBF", kPeople);
    std::vector<Record> records;
    for (int n = 1; n <= 7; ++n) {
      one.append(person(one, n));
      records.push_back(person(many, n));
    }
    // The result is the number of the first record added: 1 in an empty table, 8 after seven
    // records. An empty list adds nothing and gives 0, which is no record's number.
    EXPECT_EQ(many.appendMany(records), 1u);
    EXPECT_EQ(many.appendMany({}), 0u);
    EXPECT_EQ(many.appendMany({person(many, 8)}), 8u);
    one.append(person(one, 8));
  }
  // Each table carries a mark of its own; the records, their memo blocks
  // and the files' lengths are the same.
  const std::string one = fileBytes(dir / "ONE.DBF"), many = fileBytes(dir / "MANY.DBF");
  EXPECT_EQ(one.size(), many.size());
  EXPECT_EQ(one.back(), '\x1A');
  EXPECT_EQ(many.back(), '\x1A');
  EXPECT_EQ(fileBytes(dir / "ONE.FPT").size(), fileBytes(dir / "MANY.FPT").size());
  const Table a = Table::open(dir / "ONE.DBF");
  const Table t = Table::open(dir / "MANY.DBF");
  ASSERT_EQ(t.recordCount(), 8u);
  for (std::uint32_t n = 1; n <= 8; ++n) {
    // The bytes hold the memo's block number, not its text, so equal bytes mean the memos lie in
    // the same blocks; the next check follows that number to the text.
    EXPECT_EQ(t.read(n).bytes(), a.read(n).bytes()) << n;
    EXPECT_EQ(t.read(n).text("NOTES"), a.read(n).text("NOTES")) << n;
  }
  EXPECT_EQ(t.read(6).text("NOTES"), "备注6");
  EXPECT_EQ(t.read(7).text("NAME"), "张三");
}

TEST(TableBulk, AppendManyConvertsRecordsOfAnotherLayout) {
  TempDir dir;
  Table other = Table::create(dir / "OTHER.DBF", {{"NAME", FieldType::Character, 8},
                                                  {"EXTRA", FieldType::Character, 3}});
  Record r = other.blank();
  r.setText("NAME", "王五");
  r.setText("EXTRA", "x");
  Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
  t.append(person(t, 1));
  // One call mixes a foreign record with one of the table's own. NAME is carried over by field
  // name, ID has no source and stays blank, EXTRA has no target and is dropped. The result is 2
  // since record 1 was there before.
  EXPECT_EQ(t.appendMany({r, person(t, 2)}), 2u);
  EXPECT_EQ(t.read(2).text("NAME"), "王五");
  EXPECT_EQ(t.read(2).text("ID"), "");
  EXPECT_EQ(t.read(3).text("ID"), "ID2");
}

TEST(TableBulk, ReadManyGivesTheRecordsInTheOrderAsked) {
  TempDir dir;
  {
    Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
    for (int n = 1; n <= 9; ++n) t.append(person(t, n));
    t.setDeleted(4, true);
  }
  const Table t = Table::open(dir / "PEOPLE.DBF");
  // A stretch (2 to 5), a jump to 9 and a step back to 1: the results must follow the list, not
  // the file. Record 4, at index 2, is deleted and still has to come back.
  const std::vector<std::uint32_t> wanted = {2, 3, 4, 5, 9, 1, 7, 8};
  const std::vector<Record> got = t.readMany(wanted);
  ASSERT_EQ(got.size(), wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Record one = t.read(wanted[i]);
    EXPECT_EQ(got[i].recno(), wanted[i]);
    EXPECT_EQ(got[i].bytes(), one.bytes()) << wanted[i];
    EXPECT_EQ(got[i].text("NOTES"), one.text("NOTES")) << wanted[i];
  }
  EXPECT_TRUE(got[2].deleted());
  EXPECT_TRUE(t.readMany({}).empty());
  // In the first list 8 and 9 exist but 10 does not, and the whole call must fail; in the second,
  // 0 lies before the first record, as numbers start at 1.
  for (const std::vector<std::uint32_t>& beyond :
       {std::vector<std::uint32_t>{8, 9, 10}, std::vector<std::uint32_t>{0}}) {
    try {
      (void)t.readMany(beyond);
      ADD_FAILURE() << "a number past the end was read";
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::OutOfRange);
    }
  }
}

TEST(TableBulk, WriteManyKeepsDeletionFlagsAndWritesNothingPastTheEnd) {
  TempDir dir;
  {
    Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
    for (int n = 1; n <= 6; ++n) t.append(person(t, n));
  }
  Table t = Table::open(dir / "PEOPLE.DBF");
  std::vector<Record> changed = t.readMany({2, 3, 5, 1});
  t.setDeleted(3, true);  // after the read: the flag as stored now stays
  for (Record& r : changed) {
    r.setNumber("AGE", 99);
    r.setText("NOTES", "改" + r.text("ID"));
  }
  t.writeMany(changed);
  for (std::uint32_t n : {1u, 2u, 3u, 5u}) {
    const Record r = t.read(n);
    EXPECT_EQ(r.number("AGE"), 99) << n;
    EXPECT_EQ(r.text("NOTES"), "改ID" + std::to_string(n)) << n;
    EXPECT_EQ(r.deleted(), n == 3) << n;
  }
  EXPECT_EQ(t.read(4).number("AGE"), 24);
  EXPECT_EQ(t.read(6).number("AGE"), 26);

  const std::string before = fileBytes(dir / "PEOPLE.DBF");
  Record first = t.read(1);
  first.setNumber("AGE", 1);
  Record beyond = t.blank();
  beyond.setNumber("AGE", 2);
  try {
    // With the good record first, an unchanged file shows that the numbers are checked before any
    // record is written. The blank was not appended, so it has no place in the table.
    t.writeMany({first, beyond});
    ADD_FAILURE() << "a record past the end was written";
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::OutOfRange);
  }
  EXPECT_EQ(fileBytes(dir / "PEOPLE.DBF"), before);
}

TEST(TableBulk, WriteRunOverwritesWholeRecordsAndKeepsTheirFlags) {
  TempDir dir;
  {
    Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
    for (int n = 1; n <= 5; ++n) t.append(person(t, n));
  }
  Table t = Table::open(dir / "PEOPLE.DBF");
  std::string run;
  for (std::uint32_t n = 2; n <= 4; ++n) {
    Record r = t.read(n);
    r.setNumber("AGE", 70 + n);
    run += r.bytes();
  }
  // The run was copied before this, so its bytes call record 3 undeleted; the flag in the file
  // must win over them.
  t.setDeleted(3, true);
  t.writeRun(2, run);
  for (std::uint32_t n = 2; n <= 4; ++n) {
    EXPECT_EQ(t.read(n).number("AGE"), 70 + n) << n;
    EXPECT_EQ(t.read(n).deleted(), n == 3) << n;
    // Of records 2 to 4 only 3 was given a memo. The run carries its block number unchanged, so
    // the old text is still found.
    EXPECT_EQ(t.read(n).text("NOTES"), n == 3 ? "备注3" : "") << n;
  }
  EXPECT_EQ(t.read(1).number("AGE"), 21);
  EXPECT_EQ(t.read(5).number("AGE"), 25);

  // A run reaching past the end, or not of whole records, writes nothing.
  const std::string before = fileBytes(dir / "PEOPLE.DBF");
  // Three records from 4 on would reach 6 in a table of five; a third of the run is one whole
  // record, but at number 0; without its first byte the run is no longer a multiple of the record
  // length.
  for (const auto& [first, bytes] :
       {std::pair<std::uint32_t, std::string>{4, run}, {0, run.substr(0, run.size() / 3)},
        {2, run.substr(1)}}) {
    EXPECT_THROW(t.writeRun(first, bytes), TableError) << first;
  }
  EXPECT_EQ(fileBytes(dir / "PEOPLE.DBF"), before);
}

// A run longer than the engine writes at a time (half a megabyte) keeps
// every record's flag, at the joins of its pieces too.
TEST(TableBulk, ALongRunKeepsEveryFlag) {
  TempDir dir;
  const Structure wide = {{"ID", FieldType::Character, 18}, {"TEXT", FieldType::Character, 200}};
  // A record takes 1 + 18 + 200 = 219 bytes, so the run of 5999 records has 1,313,781 bytes and
  // needs at least three pieces.
  constexpr std::uint32_t kCount = 6000;  // about 1.3 MB
  {
    Table t = Table::create(dir / "WIDE.DBF", wide);
    std::vector<Record> all;
    for (std::uint32_t n = 1; n <= kCount; ++n) {
      all.push_back(t.blank());
      all.back().setText("ID", std::to_string(n));
    }
    t.appendMany(all);
  }
  Table t = Table::open(dir / "WIDE.DBF");
  std::string run;
  for (std::uint32_t n = 2; n <= kCount; ++n) {
    Record r = t.read(n);
    r.setText("TEXT", "changed " + std::to_string(n));
    run += r.bytes();
  }
  // Marks 1, 8, 15 and so on after the run was copied, so the run itself calls its records
  // undeleted. Record 1 lies outside the run and keeps its empty TEXT.
  for (std::uint32_t n = 1; n <= kCount; n += 7) t.setDeleted(n, true);
  t.writeRun(2, run);
  for (std::uint32_t n = 1; n <= kCount; ++n) {
    const Record r = t.read(n);
    ASSERT_EQ(r.deleted(), (n - 1) % 7 == 0) << n;
    ASSERT_EQ(r.text("TEXT"), n == 1 ? "" : "changed " + std::to_string(n)) << n;
    ASSERT_EQ(r.text("ID"), std::to_string(n)) << n;
  }
}

}  // namespace
}  // namespace lanshan::table

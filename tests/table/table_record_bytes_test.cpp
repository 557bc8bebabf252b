// Records moved as their bytes: readManyBytes gives what readMany gives,
// record after record; appendRun leaves the file appendMany leaves, every
// record live, and a run that is no whole number of records writes nothing;
// beginning the writeback of what was written changes nothing.
#include <gtest/gtest.h>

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
    {"PASSED", FieldType::Logical, 1},
};

Record person(const Table& t, int n) {
  Record r = t.blank();
  r.setText("ID", "ID" + std::to_string(n));
  r.setText("NAME", n % 2 ? "张三" : "欧阳修远");
  r.setNumber("AGE", 20 + n);
  r.setLogical("PASSED", n % 3 == 0);
  return r;
}

// The header's date of last change (bytes 1-3) is the day's.
std::string withoutDate(std::string bytes) {
  for (std::size_t i = 1; i < 4 && i < bytes.size(); ++i) bytes[i] = '\0';
  return bytes;
}

TEST(TableRecordBytes, ReadManyBytesIsReadManyRecordAfterRecord) {
  TempDir dir;
  {
    Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
    for (int n = 1; n <= 9; ++n) t.append(person(t, n));
    t.setDeleted(4, true);
  }
  const Table t = Table::open(dir / "PEOPLE.DBF");
  for (const std::vector<std::uint32_t>& wanted :
       {std::vector<std::uint32_t>{2, 3, 4, 5, 9, 1, 7, 8}, std::vector<std::uint32_t>{9, 8, 7},
        std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}, std::vector<std::uint32_t>{5, 5},
        std::vector<std::uint32_t>{}}) {
    std::string expected;
    for (const Record& r : t.readMany(wanted)) expected += r.bytes();
    EXPECT_EQ(t.readManyBytes(wanted), expected) << wanted.size();
  }
  EXPECT_EQ(t.readManyBytes({4}).at(0), '*') << "the deletion flag as stored";
  for (const std::vector<std::uint32_t>& beyond :
       {std::vector<std::uint32_t>{8, 9, 10}, std::vector<std::uint32_t>{0},
        std::vector<std::uint32_t>{10, 1}}) {
    try {
      (void)t.readManyBytes(beyond);
      ADD_FAILURE() << "a number past the end was read";
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::OutOfRange);
    }
  }
}

TEST(TableRecordBytes, AppendRunWritesWhatAppendManyWrites) {
  TempDir dir;
  {
    Table many = Table::create(dir / "MANY.DBF", kPeople);
    Table run = Table::create(dir / "RUN.DBF", kPeople);
    many.append(person(many, 1));
    run.append(person(run, 1));
    std::vector<Record> records;
    std::string bytes;
    for (int n = 2; n <= 8; ++n) {
      records.push_back(person(many, n));
      std::string one = person(run, n).bytes();
      if (n % 2) one[0] = '*';  // stored live all the same
      bytes += one;
    }
    EXPECT_EQ(many.appendMany(records), 2u);
    EXPECT_EQ(run.appendRun(bytes), 2u);
    EXPECT_EQ(run.appendRun({}), 0u);
    EXPECT_EQ(run.appendRun(person(run, 9).bytes()), 9u);
    many.append(person(many, 9));
  }
  const std::string many = fileBytes(dir / "MANY.DBF"), run = fileBytes(dir / "RUN.DBF");
  EXPECT_EQ(run.back(), '\x1A');
  EXPECT_TRUE(withoutDate(run) == withoutDate(many)) << "the files differ";
  const Table t = Table::open(dir / "RUN.DBF");
  ASSERT_EQ(t.recordCount(), 9u);
  EXPECT_EQ(t.count(), 9u) << "every record appended is live";
  EXPECT_EQ(t.read(8).text("NAME"), "欧阳修远");
}

TEST(TableRecordBytes, AnAppendRunOfNoWholeRecordsWritesNothing) {
  TempDir dir;
  Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
  t.append(person(t, 1));
  const std::string before = fileBytes(dir / "PEOPLE.DBF");
  const std::string one = person(t, 2).bytes();
  for (const std::string& bytes : {one.substr(1), one + one.substr(0, 5)}) {
    try {
      t.appendRun(bytes);
      ADD_FAILURE() << "a part of a record was appended";
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::WrongType);
    }
  }
  EXPECT_EQ(t.recordCount(), 1u);
  EXPECT_EQ(fileBytes(dir / "PEOPLE.DBF"), before);
}

// The writeback only starts the writing: the file and the open table are
// as they were, and a closed table is told as closed.
TEST(TableRecordBytes, BeginningTheWritebackChangesNothing) {
  TempDir dir;
  Table t = Table::create(dir / "PEOPLE.DBF", kPeople);
  t.appendRun(person(t, 1).bytes() + person(t, 2).bytes());
  const std::string before = fileBytes(dir / "PEOPLE.DBF");
  t.beginWriteback();
  EXPECT_EQ(fileBytes(dir / "PEOPLE.DBF"), before);
  EXPECT_EQ(t.append(person(t, 3)), 3u);
  EXPECT_EQ(t.read(2).text("NAME"), "欧阳修远");
  t.close();
  EXPECT_THROW(t.beginWriteback(), TableError);
}

}  // namespace
}  // namespace lanshan::table

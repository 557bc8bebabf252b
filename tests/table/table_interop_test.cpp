// Tables exchanged with programs no one here wrote: the dbf module writes
// one the engine must read, dbfread reads the ones the engine writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/command.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;

const char* kPython = lanshan::testing::kSystemPython;

// Gives the full path of a helper script in the source tree, so the tests don't depend on the
// folder they are run from.
std::string script(const char* name) {
  return std::string(LANSHAN_SOURCE_DIR) + "/tests/table/" + name;
}

// A function pointer carries no default arguments, so every call through it has to pass the status
// pointer too.
constexpr auto run = &lanshan::testing::runCommand;
// Paths go through a shell command line, where a space or special character would otherwise split
// or change them.
std::string quote(const std::filesystem::path& p) {
  return lanshan::testing::shellQuoted(p.string());
}

// Each test here needs the system's Python. A skip in SetUp keeps the test body from running, so a
// machine without it reports skipped tests, not failed ones.
class TableInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
  }
};

// The script fills the folder with a table of three records, the second deleted. The test checks
// that each field type is read, that deleted records remain readable by number, and that blanks
// differ from real values.
TEST_F(TableInterop, ReadsFoxProTableWrittenByTheDbfModule) {
  TempDir dir;
  int status = 0;
  run(std::string(kPython) + " " + script("write_foxpro_table.py") + " " + quote(dir.path()),
      &status);
  ASSERT_EQ(status, 0);
  Table t = Table::open(dir / "FOREIGN.DBF");
  EXPECT_EQ(t.format(), Format::FoxPro2);
  // recordCount includes the deleted record, count leaves it out: 3 against 2.
  ASSERT_EQ(t.recordCount(), 3u);
  EXPECT_EQ(t.count(), 2u);
  Record a = t.read(1);
  EXPECT_EQ(a.text("NAME"), "张三丰");
  EXPECT_EQ(a.number("AGE"), 42);
  // raw keeps the field's full width, leading spaces and all, where number would give 1234.5.
  EXPECT_EQ(a.raw("PAY"), "  1234.50");
  EXPECT_EQ(a.date("BIRTH"), (text::Date{1990, 1, 31}));
  EXPECT_EQ(a.logical("OK"), std::optional<bool>(true));
  EXPECT_EQ(a.text("NOTES"), "高级工程师\r\n第二行：职称评审");
  Record deleted = t.read(2);
  EXPECT_TRUE(deleted.deleted());
  EXPECT_EQ(deleted.text("NOTES"), "不该看见");
  EXPECT_EQ(deleted.logical("OK"), std::optional<bool>(false));
  Record c = t.read(3);
  EXPECT_EQ(c.text("NAME"), "Li Si");
  EXPECT_EQ(c.number("PAY"), -7.25);
  EXPECT_TRUE(c.date("BIRTH").isBlank());
  // A logical field has three states: a blank one is nullopt, not false as in the deleted record.
  EXPECT_EQ(c.logical("OK"), std::nullopt);
  EXPECT_EQ(c.text("NOTES"), "");
  EXPECT_EQ(t.select(), (std::vector<std::uint32_t>{1, 3}));

  // Its copy keeps its layout and is read the same way.
  EXPECT_EQ(t.copyTo(dir / "COPY.DBF"), 2u);
  // The deleted record was not copied, so the copy holds two records and the first is still number
  // 1.
  Table copy = Table::open(dir / "COPY.DBF");
  EXPECT_EQ(copy.read(1).text("NOTES"), "高级工程师\r\n第二行：职称评审");
}

// Covers two layouts the engine reads but the other tests don't create: a Visual FoxPro table with
// binary fields, and a dBASE III table whose memos are in a DBT file.
TEST_F(TableInterop, ReadsLaterFoxProAndDbase3MemoTablesWrittenByTheDbfModule) {
  TempDir dir;
  int status = 0;
  run(std::string(kPython) + " " + script("write_other_layouts.py") + " " + quote(dir.path()),
      &status);
  ASSERT_EQ(status, 0);
  {
    Table v = Table::open(dir / "VISUAL.DBF");
    EXPECT_EQ(v.format(), Format::VisualFoxPro);
    Record a = v.read(1);
    EXPECT_EQ(a.text("NAME"), "赵六");
    // Binary values come back as decimal text: the integer as -7, the currency with its four
    // decimals, the date and time as fourteen digits, of which date takes the first eight.
    EXPECT_EQ(a.text("COUNT"), "-7");
    EXPECT_EQ(a.number("COUNT"), -7);
    EXPECT_EQ(a.number("RATIO"), 2.5);
    EXPECT_EQ(a.text("MONEY"), "12.5000");
    EXPECT_EQ(a.text("STAMP"), "20200102030405");
    EXPECT_EQ(a.date("STAMP"), (text::Date{2020, 1, 2}));
    EXPECT_EQ(a.text("NOTES"), "视觉备注");
    Record b = v.read(2);
    EXPECT_EQ(b.text("STAMP"), "");
    EXPECT_EQ(b.text("NOTES"), "");
    EXPECT_TRUE(b.isBlank("NOTES"));
    // The attempt is made on a copy of the record, and nothing is written to the table.
    Record w = b;
    EXPECT_THROW(w.setNumber("COUNT", 3), TableError);  // read only
    // A copy with every field keeps the layout, binary memo pointers and all.
    EXPECT_EQ(v.copyTo(dir / "VCOPY.DBF"), 2u);
    Table c = Table::open(dir / "VCOPY.DBF");
    EXPECT_EQ(c.format(), Format::VisualFoxPro);
    EXPECT_EQ(c.read(1).text("NOTES"), "视觉备注");
    EXPECT_EQ(c.read(1).text("MONEY"), "12.5000");
  }
  Table d = Table::open(dir / "DB3MEMO.DBF");
  EXPECT_EQ(d.format(), Format::Dbase3Memo);
  EXPECT_EQ(d.read(1).text("NOTES"), "老式备注文件");
  EXPECT_EQ(d.read(2).text("NOTES"), "");
  Record r = d.blank();
  r.setText("NAME", "新");
  r.setText("NOTES", "追加到DBT");
  // append returns the new record's number, here 3, which must be readable at once.
  d.read(d.append(r));
  EXPECT_EQ(d.read(3).text("NOTES"), "追加到DBT");
  // Reads the old memo again to show that the new text did not land on it.
  EXPECT_EQ(d.read(1).text("NOTES"), "老式备注文件");
}

// Writes one record of values, one deleted and one blank, and compares the whole output of
// dbfread, so a wrong value in any field shows up.
TEST_F(TableInterop, DbfreadReadsEveryFieldOfTablesTheEngineWrote) {
  TempDir dir;
  {
    Table t = Table::create(dir / "OURS.DBF", {{"NAME", FieldType::Character, 8},
                                               {"AGE", FieldType::Numeric, 3},
                                               {"PAY", FieldType::Numeric, 9, 2},
                                               {"BIRTH", FieldType::Date, 8},
                                               {"OK", FieldType::Logical, 1},
                                               {"NOTES", FieldType::Memo, 10}});
    Record r = t.blank();
    r.setText("NAME", "欧阳修远");
    r.setNumber("AGE", 42);
    r.setNumber("PAY", 1234.5);
    r.setDate("BIRTH", text::Date{1990, 1, 31});
    r.setLogical("OK", true);
    r.setText("NOTES", "第一行\n第二行");
    t.append(r);
    // The same record object is changed and appended again, so AGE, PAY and BIRTH carry over; that
    // is why the deleted line below also shows 42, 1234.5 and 1990-01-31.
    r.setText("NAME", "删掉的");
    r.setLogical("OK", false);
    r.setText("NOTES", "删掉的备注");
    t.append(r);
    t.appendBlank();
    t.setDeleted(2, true);
  }
  int status = 0;
  std::string out = run(std::string(kPython) + " " + script("read_with_dbfread.py") + " " +
                            quote(dir / "OURS.DBF"),
                        &status);
  ASSERT_EQ(status, 0) << out;
  // The script lists live records first and deleted ones after them, so record 3 comes before
  // record 2.
  EXPECT_EQ(out,
            "VERSION=f5\n"
            "LIVE|NAME=欧阳修远|AGE=42|PAY=1234.5|BIRTH=1990-01-31|OK=True|NOTES=第一行\\n第二行\n"
            "LIVE|NAME=|AGE=None|PAY=None|BIRTH=None|OK=None|NOTES=None\n"
            "DELETED|NAME=删掉的|AGE=42|PAY=1234.5|BIRTH=1990-01-31|OK=False|NOTES=删掉的备注\n");

  // A packed, sorted copy is just as readable.
  Table t = Table::open(dir / "OURS.DBF");
  // Sorts by the stored bytes of NAME. The blank name is all spaces and comes before the Chinese
  // one, and the deleted record is left out.
  t.sortTo(dir / "SORTED.DBF", [](const Record& r) { return std::string(r.raw("NAME")); });
  out = run(std::string(kPython) + " " + script("read_with_dbfread.py") + " " +
                quote(dir / "SORTED.DBF"),
            &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out,
            "VERSION=f5\n"
            "LIVE|NAME=|AGE=None|PAY=None|BIRTH=None|OK=None|NOTES=None\n"
            "LIVE|NAME=欧阳修远|AGE=42|PAY=1234.5|BIRTH=1990-01-31|OK=True|NOTES=第一行\\n第二行\n");
}

// The pair mark in the header and the memo file's is nothing to the dbf
// module: it reads and appends to the engine's memo tables, and the engine
// still reads them as one pair, after a pack and a copy too.
TEST_F(TableInterop, TheDbfModuleReadsAndAppendsToMemoTablesTheEngineWrote) {
  TempDir dir;
  {
    Table t = Table::create(dir / "PAIR.DBF", {{"NAME", FieldType::Character, 8},
                                               {"NOTES", FieldType::Memo, 10}});
    for (const char* name : {"甲", "乙"}) {
      Record r = t.blank();
      r.setText("NAME", name);
      r.setText("NOTES", std::string(name) + "的备注");
      t.append(r);
    }
  }
  // Runs the script that prints the records already in the table and then appends one. The name
  // goes into the command unquoted, so it must hold no shell characters. EXPECT is used because
  // ASSERT can't return from a lambda that yields a string.
  auto appendWithModule = [&](const char* table, const char* name) {
    int status = 0;
    std::string out = run(std::string(kPython) + " " + script("append_with_dbf_module.py") + " " +
                              quote(dir / table) + " " + name + " " + name + "的外来备注",
                          &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  };
  EXPECT_EQ(appendWithModule("PAIR.DBF", "丙"), "甲=甲的备注\n乙=乙的备注\n");
  {
    // Opened exclusively for the pack further down; the inner block closes the table before the
    // module appends to its copy.
    Table t = Table::open(dir / "PAIR.DBF", Access::Exclusive);
    ASSERT_EQ(t.recordCount(), 3u);
    EXPECT_EQ(t.read(3).text("NAME"), "丙");
    EXPECT_EQ(t.read(3).text("NOTES"), "丙的外来备注");
    t.setDeleted(1, true);
    // The pack removes record 1 and renumbers the rest: 乙 becomes 1 and 丙 becomes 2, so the
    // module's next append to the copy is record 3.
    t.pack();
    t.copyTo(dir / "COPY.DBF");
  }
  EXPECT_EQ(appendWithModule("COPY.DBF", "丁"), "乙=乙的备注\n丙=丙的外来备注\n");
  Table c = Table::open(dir / "COPY.DBF");
  EXPECT_EQ(c.read(3).text("NOTES"), "丁的外来备注");
  EXPECT_EQ(c.read(1).text("NOTES"), "乙的备注");
}

// Without a memo field the engine writes the plain version byte 03, not f5, and a character code
// such as 0101 keeps its leading zero.
TEST_F(TableInterop, DbfreadReadsPlainDbase3Tables) {
  TempDir dir;
  {
    Table t = Table::create(dir / "CODES.DBF", {{"CODE", FieldType::Character, 4},
                                                {"TITLE", FieldType::Character, 20}});
    Record r = t.blank();
    r.setText("CODE", "0101");
    r.setText("TITLE", "高级会计师");
    t.append(r);
  }
  int status = 0;
  std::string out = run(std::string(kPython) + " " + script("read_with_dbfread.py") + " " +
                            quote(dir / "CODES.DBF"),
                        &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out, "VERSION=03\nLIVE|CODE=0101|TITLE=高级会计师\n");
}

}  // namespace
}  // namespace lanshan::table

/*
 * Checks the operations that rebuild a table or make a new one from it: packing, emptying,
 * copying, sorting and appending from another table. Most tests start from the same five records,
 * two of them deleted, so a result of three records means the deleted ones were left out. Results
 * are mostly read back through a newly opened handle, and memo texts are compared as well, because
 * a memo lives in a second file that has to be carried along. Handles matter throughout: packing
 * and emptying need an exclusive one, and a file open elsewhere cannot be replaced.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;

const Structure kApplicants = {
    {"ID", FieldType::Character, 18},
    {"NAME", FieldType::Character, 8},
    {"COMPANY", FieldType::Character, 20},
    {"SCORE", FieldType::Numeric, 6, 1},
    {"BIRTH", FieldType::Date, 8},
    {"PASSED", FieldType::Logical, 1},
    {"RESUME", FieldType::Memo, 10},
};

struct Person {
  const char* id;
  const char* name;
  double score;
  const char* resume;
};

// Five records, the second and fourth deleted.
Table makeTable(const std::filesystem::path& p) {
  Table t = Table::create(p, kApplicants);
  // The rows are chosen for the tests below. The IDs are out of order, so sorting moves records;
  // records 1 and 5 tie at 80.5; 李四 has no memo; the deleted rows have low scores and texts of
  // their own, which would show up if a copy took them.
  const Person people[] = {{"3", "张三", 80.5, "张三的简历"},
                           {"9", "删除甲", 10, "不该出现"},
                           {"1", "李四", 92, ""},
                           {"7", "删除乙", 20, "也不该出现"},
                           {"5", "王五", 80.5, "王五的简历，较长。" }};
  for (const Person& p : people) {
    Record r = t.blank();
    r.setText("ID", p.id);
    r.setText("NAME", p.name);
    r.setText("COMPANY", "澜杉职称办");
    r.setNumber("SCORE", p.score);
    r.setDate("BIRTH", text::Date{1980, 2, 29});
    r.setLogical("PASSED", p.score > 50);
    r.setText("RESUME", p.resume);
    t.append(r);
  }
  t.setDeleted(2, true);
  t.setDeleted(4, true);
  // The handle is still the exclusive one from create, which pack and zap need; a test that wants
  // shared access closes it and opens the file again.
  return t;
}

// forEach passes over deleted records, so this lists the live ones in record order.
std::vector<std::string> names(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](const Record& r) { out.push_back(r.text("NAME")); });
  return out;
}

// Reads by number in the order given, which lets a test check the result of order() without
// writing a table.
std::vector<std::string> names(const Table& t, const std::vector<std::uint32_t>& recnos) {
  std::vector<std::string> out;
  for (auto n : recnos) out.push_back(t.read(n).text("NAME"));
  return out;
}

TEST(TablePack, PackDropsDeletedRecordsAndStaysUsableAndExclusive) {
  TempDir dir;
  const auto p = dir / "APPL.DBF";
  Table t = makeTable(p);
  t.pack();
  EXPECT_EQ(t.recordCount(), 3u);
  // The live records 1, 3 and 5 have closed up to 1, 2 and 3, so record 3 is now 王五 and must still
  // lead to its own memo.
  EXPECT_EQ(names(t), (std::vector<std::string>{"张三", "李四", "王五"}));
  EXPECT_EQ(t.read(3).text("RESUME"), "王五的简历，较长。");
  Record r = t.blank();
  r.setText("NAME", "新人");
  r.setText("RESUME", "包装后追加");
  // Appending through the same handle shows that it now works on the packed table and memo file,
  // not on the files it had before.
  EXPECT_EQ(t.append(r), 4u);
  EXPECT_EQ(t.read(4).text("RESUME"), "包装后追加");
  EXPECT_THROW(Table::open(p), TableError);  // still exclusive
  t.close();
  Table again = Table::open(p);
  EXPECT_EQ(again.recordCount(), 4u);
  EXPECT_EQ(again.read(1).text("RESUME"), "张三的简历");
  // No temporary file left beside the table.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
}

TEST(TablePack, PackAndZapNeedAnExclusiveOpen) {
  TempDir dir;
  makeTable(dir / "APPL.DBF").close();
  Table t = Table::open(dir / "APPL.DBF");
  for (auto op : {&Table::pack, &Table::zap}) {
    try {
      (t.*op)();
      FAIL();
    } catch (const TableError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::NotExclusive);
    }
  }
  EXPECT_EQ(t.recordCount(), 5u);
}

TEST(TablePack, ZapEmptiesTableAndMemoAndStaysUsable) {
  TempDir dir;
  const auto p = dir / "APPL.DBF";
  Table t = makeTable(p);
  t.zap();
  EXPECT_EQ(t.recordCount(), 0u);
  EXPECT_EQ(t.count(), 0u);
  // What is left is the memo file's header alone, the size a newly created one has.
  EXPECT_EQ(std::filesystem::file_size(dir / "APPL.FPT"), 512u);
  Record r = t.blank();
  r.setText("RESUME", "清空后的第一条");
  t.append(r);
  t.close();
  Table again = Table::open(p);
  EXPECT_EQ(again.recordCount(), 1u);
  EXPECT_EQ(again.read(1).text("RESUME"), "清空后的第一条");
}

TEST(TableCopy, CopyWithEveryFieldKeepsLayoutAndCopiesMemoText) {
  TempDir dir;
  Table t = makeTable(dir / "APPL.DBF");
  EXPECT_EQ(t.copyTo(dir / "COPY.DBF"), 3u);
  Table c = Table::open(dir / "COPY.DBF");
  EXPECT_EQ(c.format(), Format::FoxPro2);
  EXPECT_EQ(c.structure().size(), kApplicants.size());
  EXPECT_EQ(names(c), (std::vector<std::string>{"张三", "李四", "王五"}));
  EXPECT_EQ(c.read(1).text("RESUME"), "张三的简历");
  EXPECT_TRUE(c.read(2).isBlank("RESUME"));
  EXPECT_EQ(c.read(3).text("RESUME"), "王五的简历，较长。");
  EXPECT_EQ(c.read(3).date("BIRTH"), (text::Date{1980, 2, 29}));
  // The copy's memo file holds only the live records' texts.
  EXPECT_LT(std::filesystem::file_size(dir / "COPY.FPT"), std::filesystem::file_size(dir / "APPL.FPT"));
}

TEST(TableCopy, CopyWithSubsetAndPredicate) {
  TempDir dir;
  Table t = makeTable(dir / "APPL.DBF");
  CopyOptions options;
  options.fields = {"name", "RESUME"};
  // Among the live records this drops only 李四 with 92. The deleted rows, with 10 and 20, would
  // pass, so a count of 2 also shows that they are skipped.
  options.where = [](const Record& r) { return r.number("SCORE") < 90; };
  EXPECT_EQ(t.copyTo(dir / "SUB.DBF", options), 2u);
  Table c = Table::open(dir / "SUB.DBF");
  ASSERT_EQ(c.fields().size(), 2u);
  EXPECT_EQ(c.fields()[0].name, "NAME");
  EXPECT_EQ(names(c), (std::vector<std::string>{"张三", "王五"}));
  EXPECT_EQ(c.read(2).text("RESUME"), "王五的简历，较长。");

  options.fields = {"ID", "SCORE"};
  t.copyTo(dir / "NOMEMO.DBF", options);
  Table n = Table::open(dir / "NOMEMO.DBF");
  // The filter is still set, so two records are copied; without a memo field the new table takes
  // the plain format. 80.5 fills four of the six places and is padded on the left.
  EXPECT_EQ(n.format(), Format::Dbase3);
  EXPECT_EQ(n.read(2).raw("SCORE"), "  80.5");
}

TEST(TableCopy, CopyStructureMakesAnEmptyTableOfTheFields) {
  TempDir dir;
  Table t = makeTable(dir / "APPL.DBF");
  t.copyStructureTo(dir / "EMPTY.DBF");
  t.copyStructureTo(dir / "TWO.DBF", {"ID", "score"});
  Table e = Table::open(dir / "EMPTY.DBF");
  EXPECT_EQ(e.recordCount(), 0u);
  EXPECT_EQ(e.structure().size(), kApplicants.size());
  EXPECT_TRUE(std::filesystem::exists(dir / "EMPTY.FPT"));
  Table two = Table::open(dir / "TWO.DBF");
  ASSERT_EQ(two.fields().size(), 2u);
  EXPECT_EQ(two.fields()[1].name, "SCORE");
  EXPECT_EQ(two.fields()[1].decimals, 1);
}

TEST(TableCopy, AppendFromCopiesByFieldName) {
  TempDir dir;
  Table from = makeTable(dir / "APPL.DBF");
  Table to = Table::create(dir / "OTHER.DBF", {
                                                  {"SCORE", FieldType::Numeric, 8, 3},
                                                  {"NAME", FieldType::Character, 3},
                                                  {"EXTRA", FieldType::Character, 4},
                                                  {"ID", FieldType::Numeric, 4},
                                                  {"RESUME", FieldType::Memo, 10},
                                              });
  // The filter drops only 李四; the deleted rows have IDs 9 and 7 and are kept out by their marks
  // alone. The result counts the records added, unlike append, which gives a record number.
  EXPECT_EQ(to.appendFrom(from, [](const Record& r) { return r.text("ID") != "1"; }), 2u);
  Record a = to.read(1);
  EXPECT_EQ(a.raw("SCORE"), "  80.500");  // reformatted to the new decimals
  EXPECT_EQ(a.text("NAME"), "张");        // cut at a whole character
  EXPECT_TRUE(a.isBlank("EXTRA"));
  EXPECT_EQ(a.number("ID"), 3);           // numeric text into a number field
  EXPECT_EQ(a.text("RESUME"), "张三的简历");
  EXPECT_EQ(to.read(2).text("RESUME"), "王五的简历，较长。");
}

TEST(TableCopy, AppendFromWritesNothingWhenOneRecordCannotBeConverted) {
  TempDir dir;
  Table from = makeTable(dir / "APPL.DBF");
  Table to = Table::create(dir / "NARROW.DBF", {{"NAME", FieldType::Character, 8},
                                                {"SCORE", FieldType::Numeric, 3}});
  // This blank is record 1, so the copies start at 2 and the table holds 1 + 3 = 4 records.
  to.appendBlank();
  EXPECT_EQ(to.appendFrom(from), 3u);
  EXPECT_EQ(to.read(2).raw("SCORE"), " 81");  // halves round away from zero
  EXPECT_EQ(to.recordCount(), 4u);
  Record big = from.read(1);
  // 1234.5 just fills the six places of the source field, but rounds to 1235, which needs four
  // places where the target has three.
  big.setNumber("SCORE", 1234.5);
  from.write(big);
  try {
    to.appendFrom(from);
    FAIL();
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::WrongType);
  }
  EXPECT_EQ(to.recordCount(), 4u);
}

TEST(TableCopy, AppendingARecordOfAnotherTableCopiesItsMemo) {
  TempDir dir;
  Table from = makeTable(dir / "APPL.DBF");
  from.copyStructureTo(dir / "SAME.DBF");
  Table to = Table::open(dir / "SAME.DBF");
  to.append(from.read(5));
  // A memo field holds a block number that is valid only in its own memo file. With the source
  // closed, the text can come only from the target's file, so append must have copied it.
  from.close();
  EXPECT_EQ(to.read(1).text("RESUME"), "王五的简历，较长。");
}

TEST(TableOrder, OrderSortsByGbkBytesAndKeepsTiesInRecordOrder) {
  TempDir dir;
  Table t = Table::create(dir / "T.DBF", {{"NAME", FieldType::Character, 8},
                                          {"GROUP", FieldType::Character, 2}});
  // GBK puts 啊 (B0A1) before 张 (D5C5) before 赵 (D5D4); Unicode would not.
  const std::pair<const char*, const char*> rows[] = {
      {"赵", "b"}, {"张", "a"}, {"啊", "b"}, {"张", "b"}, {"Zed", "a"}, {"张", "a"}};
  for (auto [n, g] : rows) {
    Record r = t.blank();
    r.setText("NAME", n);
    r.setText("GROUP", g);
    t.append(r);
  }
  t.setDeleted(6, true);
  auto byName = [](const Record& r) { return std::string(r.raw("NAME")); };
  // Zed comes first, as ASCII bytes are below the GBK ones. The two 张 of records 2 and 4 have
  // equal keys and stay in record order; record 6, a third one, is deleted and left out.
  EXPECT_EQ(t.order(byName), (std::vector<std::uint32_t>{5, 3, 2, 4, 1}));
  auto inA = [](const Record& r) { return r.text("GROUP") == "a"; };
  EXPECT_EQ(t.order(byName, inA), (std::vector<std::uint32_t>{5, 2}));
  auto byGroup = [](const Record& r) { return std::string(r.raw("GROUP")); };
  EXPECT_EQ(t.order(byGroup), (std::vector<std::uint32_t>{2, 5, 1, 3, 4}));
}

TEST(TableOrder, SortToWritesLiveRecordsInKeyOrder) {
  TempDir dir;
  Table t = makeTable(dir / "APPL.DBF");
  auto byId = [](const Record& r) { return std::string(r.raw("ID")); };
  EXPECT_EQ(t.sortTo(dir / "SORTED.DBF", byId), 3u);
  {
    // This handle has to be gone before the second sortTo, since a table open elsewhere cannot be
    // replaced.
    Table s = Table::open(dir / "SORTED.DBF");
    EXPECT_EQ(names(s), (std::vector<std::string>{"李四", "张三", "王五"}));
    EXPECT_EQ(s.read(3).text("RESUME"), "王五的简历，较长。");
  }
  auto passed = [](const Record& r) { return r.logical("PASSED").value_or(false); };
  // Raw numbers are right-aligned to one width, so for values that are not negative byte order is
  // number order: "  80.5" comes before "  92.0".
  auto byScore = [](const Record& r) { return std::string(r.raw("SCORE")); };
  EXPECT_EQ(t.sortTo(dir / "SORTED.DBF", byScore, passed), 3u);
  Table s2 = Table::open(dir / "SORTED.DBF");
  EXPECT_EQ(names(s2), (std::vector<std::string>{"张三", "王五", "李四"}));
  EXPECT_EQ(names(t, t.order(byScore)), names(s2));
}

TEST(TableCopy, CopyRefusesToReplaceATableOpenElsewhere) {
  TempDir dir;
  Table t = makeTable(dir / "APPL.DBF");
  t.copyTo(dir / "COPY.DBF");
  // Even a shared handle must block the replacement, and it must still see its three records after
  // the refusal.
  Table reader = Table::open(dir / "COPY.DBF");
  EXPECT_THROW(t.copyTo(dir / "COPY.DBF"), TableError);
  EXPECT_EQ(reader.recordCount(), 3u);
}

}  // namespace
}  // namespace lanshan::table

// Memo files whose header or blocks claim more than the file holds: the
// engine never grows the file past what a write needs, never allocates or
// scans what a damaged length claims, and says which file is damaged.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <new>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::fileBytes;
using lanshan::testing::TempDir;
namespace fs = std::filesystem;

// T.DBF: NAME C10, NOTES M; a header of 97 bytes, records of 21 bytes, the
// first record's memo pointer at 108.
constexpr std::size_t kPointer = 97 + 11;

void save(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Writes bytes at an offset of an existing file, growing it (sparse) when
// the offset lies past its end.
void patch(const fs::path& p, std::uint64_t offset, const std::string& bytes) {
  std::FILE* f = std::fopen(p.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(::fseeko(f, static_cast<off_t>(offset), SEEK_SET), 0);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::string le32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}

std::string pointer(std::uint32_t block) {
  char text[16];
  std::snprintf(text, sizeof text, "%10u", block);
  return text;
}

class MemoBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Table t = Table::create(table(), {{"NAME", FieldType::Character, 10},
                                      {"NOTES", FieldType::Memo, 10}});
    Record r = t.blank();
    r.setText("NAME", "甲");
    r.setText("NOTES", "第一条备注");
    t.append(r);
  }

  // The same table as dBASE III with a .DBT memo file holding one text.
  void makeDbt() {
    std::string dbf = fileBytes(table());
    dbf[0] = '\x83';
    dbf.replace(kPointer, 10, pointer(1));
    save(table(), dbf);
    fs::remove(dir_ / "T.FPT");
    std::string dbt(512, '\0');
    dbt.replace(0, 4, le32(2));
    dbt += "dBASE III memo\x1A\x1A";
    dbt.resize(1024, '\0');
    save(dir_ / "T.DBT", dbt);
  }

  fs::path table() const { return dir_ / "T.DBF"; }

  // Appending a record with memo text is refused, naming the memo file,
  // and neither file changes.
  void expectAppendRefused(const fs::path& memo) {
    const std::string dbf = fileBytes(table());
    const std::string before = fileBytes(memo);
    {
      Table t = Table::open(table());
      Record r = t.blank();
      r.setText("NOTES", "新的备注");
      try {
        t.append(r);
        FAIL() << "appended";
      } catch (const TableError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Corrupt) << e.what();
        EXPECT_EQ(e.file().filename(), memo.filename());
        EXPECT_NE(std::string(e.what()).find("“" + memo.filename().string() + "”"),
                  std::string::npos)
            << e.what();
      }
      EXPECT_EQ(t.recordCount(), 1u);
    }
    EXPECT_EQ(fs::file_size(memo), before.size());
    EXPECT_EQ(fileBytes(memo), before);
    EXPECT_EQ(fileBytes(table()), dbf);
  }

  TempDir dir_;
};

TEST_F(MemoBoundsTest, FptWhoseNextFreeBlockLiesFarPastItsEndIsNotGrown) {
  patch(dir_ / "T.FPT", 0, be32(0x40000000));  // 64 GiB in blocks of 64
  expectAppendRefused(dir_ / "T.FPT");
}

TEST_F(MemoBoundsTest, DbtWhoseNextFreeBlockLiesFarPastItsEndIsNotGrown) {
  makeDbt();
  EXPECT_EQ(Table::open(table()).read(1).text("NOTES"), "dBASE III memo");
  patch(dir_ / "T.DBT", 0, le32(0x00400000));  // 2 GiB in blocks of 512
  expectAppendRefused(dir_ / "T.DBT");
}

TEST_F(MemoBoundsTest, AnAppendGrowsTheMemoFileByTheBlocksOfItsTextOnly) {
  const auto before = fs::file_size(dir_ / "T.FPT");
  Table t = Table::open(table());
  Record r = t.blank();
  r.setText("NOTES", std::string(100, 'x'));  // 8 + 100 bytes: two blocks of 64
  t.append(r);
  EXPECT_EQ(fs::file_size(dir_ / "T.FPT"), before + 128);
  EXPECT_EQ(t.read(2).text("NOTES"), std::string(100, 'x'));
}

// Reads the first record's memo in a child whose address space is 1 GiB;
// the status says what came of it: 0 a TableError naming `memo`, 1 a
// std::bad_alloc, 2 another exception, 3 text read.
int readMemoWithLittleMemory(const fs::path& table, const fs::path& memo) {
  pid_t pid = ::fork();
  if (pid == 0) {
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = rlim_t(1) << 30;
    ::setrlimit(RLIMIT_AS, &limit);
    try {
      Table t = Table::open(table);
      (void)t.read(1).text("NOTES");
      ::_exit(3);
    } catch (const TableError& e) {
      ::_exit(e.file().filename() == memo.filename() ? 0 : 4);
    } catch (const std::bad_alloc&) {
      ::_exit(1);
    } catch (...) {
      ::_exit(2);
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A pointer into a sparse hole of 4 GiB whose block claims 3.4 GB: the
// claim fits the file, but no memo is that long.
TEST_F(MemoBoundsTest, FptBlockInAHoleClaimingGigabytesIsRefusedWithoutAllocating) {
  const std::uint64_t block = (std::uint64_t(256) << 20) / 64;
  patch(dir_ / "T.FPT", block * 64, be32(1) + be32(3400000000u));
  patch(dir_ / "T.FPT", (std::uint64_t(4) << 30) - 1, std::string(1, '\0'));
  std::string dbf = fileBytes(table());
  dbf.replace(kPointer, 10, pointer(static_cast<std::uint32_t>(block)));
  save(table(), dbf);
  EXPECT_EQ(readMemoWithLittleMemory(table(), dir_ / "T.FPT"), 0);
}

// A dBASE III text runs to its end mark; in a hole of 3 GiB there is none.
TEST_F(MemoBoundsTest, DbtPointerIntoAHoleWithoutAnEndMarkIsRefusedWithoutScanningIt) {
  makeDbt();
  patch(dir_ / "T.DBT", 0, le32(0x00600000));
  patch(dir_ / "T.DBT", (std::uint64_t(3) << 30) - 1, std::string(1, '\0'));
  std::string dbf = fileBytes(table());
  dbf.replace(kPointer, 10, pointer(4));
  save(table(), dbf);
  EXPECT_EQ(readMemoWithLittleMemory(table(), dir_ / "T.DBT"), 0);
}

}  // namespace
}  // namespace lanshan::table

namespace lanshan::table {
namespace {

// A text longer than any memo the engine reads back is refused when it is
// stored, so that the engine never writes what it would later refuse.
TEST_F(MemoBoundsTest, AMemoLongerThanTheEngineReadsIsNeverStored) {
  const std::string dbf = fileBytes(table());
  const std::string fpt = fileBytes(dir_ / "T.FPT");
  {
    Table t = Table::open(table());
    Record r = t.blank();
    r.setText("NOTES", std::string((64u << 20) + 1, 'x'));
    EXPECT_THROW(t.append(r), TableError);
    EXPECT_EQ(t.recordCount(), 1u);
  }
  EXPECT_EQ(fileBytes(table()), dbf);
  EXPECT_EQ(fileBytes(dir_ / "T.FPT"), fpt);
}

}  // namespace
}  // namespace lanshan::table

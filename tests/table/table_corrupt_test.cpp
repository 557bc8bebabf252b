// Files from other offices are untrusted: every damaged form is refused
// with a TableError that names the file, never a crash, and the file is
// left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::table {
namespace {

using lanshan::testing::fileBytes;
using lanshan::testing::TempDir;

// Replaces the whole file with the given bytes; binary mode matters because a table is raw bytes,
// and truncation because many damages make the file shorter than it was.
void save(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// T.DBF: NAME C10, N N5, NOTES M; header 129 bytes, records of 26 bytes,
// the first record's memo in block 8 of T.FPT.
constexpr std::size_t kHeader = 129;
// One deletion flag byte, then the widths 10 + 5 + 10.
constexpr std::size_t kRecord = 26;
// The first record's memo pointer, after the flag byte, NAME and N: 129 + 1 + 10 + 5 = 145.
constexpr std::size_t kNotes = kHeader + 16;

// One way of spoiling a good pair of files. The change is made to copies of the bytes in memory,
// and kind and file say which refusal must follow.
struct Damage {
  const char* name;
  std::function<void(std::string& dbf, std::string& fpt)> apply;
  ErrorKind kind;
  const char* file;  // named in the message
  // Deleting a file can't be expressed as a change to its bytes, so it has its own flag; entries
  // that leave it out keep the memo file.
  bool removeFpt = false;
};

class TableCorruptTest : public ::testing::TestWithParam<Damage> {};

// Builds a good table, spoils its bytes, then opens it and reads everything. The damage may be
// noticed at the open, in the scan or at a single read, so all three stand in one try block and
// any of them may throw.
TEST_P(TableCorruptTest, RefusedWithMessageNamingTheFile) {
  const Damage& d = GetParam();
  TempDir dir;
  {
    // The inner block ends the table's life before its files are read back as bytes.
    Table t = Table::create(dir / "T.DBF", {{"NAME", FieldType::Character, 10},
                                            {"N", FieldType::Numeric, 5},
                                            {"NOTES", FieldType::Memo, 10}});
    for (const char* name : {"甲", "乙"}) {
      Record r = t.blank();
      r.setText("NAME", name);
      r.setNumber("N", 1);
      r.setText("NOTES", std::string("备注") + name);
      t.append(r);
    }
  }
  std::string dbf = fileBytes(dir / "T.DBF");
  std::string fpt = fileBytes(dir / "T.FPT");
  // Guards the offsets used by the damages: 129 + 2 * 26 + 1 closing byte = 182, and the first
  // memo pointer right-aligned in its ten bytes. If the layout changes, the test stops here
  // instead of spoiling the wrong byte.
  ASSERT_EQ(dbf.size(), kHeader + 2 * kRecord + 1);
  ASSERT_EQ(dbf.substr(kNotes, 10), "         8");
  d.apply(dbf, fpt);
  save(dir / "T.DBF", dbf);
  save(dir / "T.FPT", fpt);
  // Has to follow the saves, which would create the file again.
  if (d.removeFpt) std::filesystem::remove(dir / "T.FPT");

  try {
    Table t = Table::open(dir / "T.DBF");
    t.forEach([](const Record& r) {
      for (int i = 0; i < static_cast<int>(r.fields().size()); ++i) r.text(i);
    });
    // Reads each record by number as well, since forEach is a separate way to the same bytes;
    // record numbers start at 1.
    for (std::uint32_t n = 1; n <= t.recordCount(); ++n) t.read(n).text("NOTES");
    FAIL() << "accepted";
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), d.kind) << e.what();
    EXPECT_NE(std::string(e.what()).find(std::string("“") + d.file + "”"), std::string::npos)
        << e.what();
    EXPECT_EQ(e.file().filename(), d.file);
  }
  // The strings hold the damaged bytes as saved, so equality shows that the refused open and reads
  // repaired or rewrote nothing.
  EXPECT_EQ(fileBytes(dir / "T.DBF"), dbf);
  if (!d.removeFpt) {
    EXPECT_EQ(fileBytes(dir / "T.FPT"), fpt);
  }
}

// Stores v low byte first, as the DBF header keeps its lengths: 60000 is 0xEA60 and becomes 60 EA.
// Both at and at + 1 must lie inside s, and v must fit 16 bits.
void putLe16(std::string& s, std::size_t at, unsigned v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

// Offsets follow the DBF and FPT layouts. The record count is at bytes 4 to 7, so 7F in byte 7
// turns 2 into 2130706434; header length is at 8, record length at 10. Descriptors start at 32,
// with the type at +11 and the width at +16. Memo block 8 of 64 bytes starts at 512: a big-endian
// length at +4, text at +8. Block 2 would be byte 128, inside the 512-byte FPT header. A missing
// memo file and bad memo text are reported under T.DBF, other memo file damage under T.FPT.
const Damage kDamages[] = {
    {"TruncatedHeader", [](std::string& dbf, std::string&) { dbf.resize(20); }, ErrorKind::Corrupt,
     "T.DBF"},
    {"EmptyFile", [](std::string& dbf, std::string&) { dbf.clear(); }, ErrorKind::Corrupt, "T.DBF"},
    {"TruncatedInsideDescriptors", [](std::string& dbf, std::string&) { dbf.resize(100); },
     ErrorKind::Corrupt, "T.DBF"},
    {"CountPastEndOfFile",
     [](std::string& dbf, std::string&) { dbf.resize(kHeader + kRecord + 3); }, ErrorKind::Corrupt,
     "T.DBF"},
    {"HugeCount", [](std::string& dbf, std::string&) { dbf[7] = '\x7F'; }, ErrorKind::Corrupt,
     "T.DBF"},
    {"HeaderLengthTooSmall", [](std::string& dbf, std::string&) { putLe16(dbf, 8, 40); },
     ErrorKind::Corrupt, "T.DBF"},
    {"HeaderLengthNotMatchingFields", [](std::string& dbf, std::string&) { putLe16(dbf, 8, 100); },
     ErrorKind::Corrupt, "T.DBF"},
    {"HeaderLengthPastFile", [](std::string& dbf, std::string&) { putLe16(dbf, 8, 60000); },
     ErrorKind::Corrupt, "T.DBF"},
    {"WidthsNotAddingToRecordLength",
     [](std::string& dbf, std::string&) { putLe16(dbf, 10, kRecord + 1); }, ErrorKind::Corrupt,
     "T.DBF"},
    {"FieldWidthZero", [](std::string& dbf, std::string&) { dbf[32 + 16] = 0; }, ErrorKind::Corrupt,
     "T.DBF"},
    {"NoDescriptorTerminator", [](std::string& dbf, std::string&) { dbf[kHeader - 1] = 'X'; },
     ErrorKind::Corrupt, "T.DBF"},
    {"UnknownVersionByte", [](std::string& dbf, std::string&) { dbf[0] = '\x42'; },
     ErrorKind::Corrupt, "T.DBF"},
    {"UnknownFieldType", [](std::string& dbf, std::string&) { dbf[32 + 11] = 'Z'; },
     ErrorKind::Corrupt, "T.DBF"},
    {"MemoPointerNotDigits",
     [](std::string& dbf, std::string&) { dbf.replace(kNotes, 10, "   abc    "); },
     ErrorKind::Corrupt, "T.DBF"},
    {"MemoBlockPastEndOfFpt",
     [](std::string& dbf, std::string&) { dbf.replace(kNotes, 10, "     99999"); },
     ErrorKind::Corrupt, "T.FPT"},
    {"MemoBlockInsideFptHeader",
     [](std::string& dbf, std::string&) { dbf.replace(kNotes, 10, "         2"); },
     ErrorKind::Corrupt, "T.FPT"},
    {"MemoLengthPastEndOfFpt", [](std::string&, std::string& fpt) { fpt[8 * 64 + 4] = '\x10'; },
     ErrorKind::Corrupt, "T.FPT"},
    {"FptTruncated", [](std::string&, std::string& fpt) { fpt.resize(100); }, ErrorKind::Corrupt,
     "T.FPT"},
    {"FptBlockSizeZero",
     [](std::string&, std::string& fpt) { fpt[6] = 0, fpt[7] = 0; }, ErrorKind::Corrupt, "T.FPT"},
    {"MissingFpt", [](std::string&, std::string&) {}, ErrorKind::NotFound, "T.DBF", true},
    {"NonGbkBytesInText",
     [](std::string& dbf, std::string&) { dbf[kHeader + kRecord + 1] = '\xFF'; },
     ErrorKind::Encoding, "T.DBF"},
    {"NonGbkBytesInMemo", [](std::string&, std::string& fpt) { fpt[8 * 64 + 8] = '\x80'; },
     ErrorKind::Encoding, "T.DBF"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Damages, TableCorruptTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A next free block of 0 would send the new memo over the FPT header and on towards the first memo
// at 512. The append must still succeed and leave both texts readable.
TEST(TableCorrupt, FptHeaderPointingIntoStoredMemosDoesNotOverwriteThem) {
  TempDir dir;
  {
    Table t = Table::create(dir / "M.DBF", {{"NOTES", FieldType::Memo, 10}});
    Record r = t.blank();
    r.setText("NOTES", "第一条备注");
    t.append(r);
  }
  std::string fpt = fileBytes(dir / "M.FPT");
  fpt[0] = fpt[1] = fpt[2] = fpt[3] = 0;  // next free block: 0
  save(dir / "M.FPT", fpt);
  // Opened only after the spoiled header is saved, so the append has to cope with it.
  Table t = Table::open(dir / "M.DBF");
  Record r = t.blank();
  r.setText("NOTES", "第二条备注");
  t.append(r);
  EXPECT_EQ(t.read(1).text("NOTES"), "第一条备注");
  EXPECT_EQ(t.read(2).text("NOTES"), "第二条备注");
}

TEST(TableCorrupt, BadDateIsReportedNotGuessed) {
  TempDir dir;
  {
    Table t = Table::create(dir / "D.DBF", {{"BIRTH", FieldType::Date, 8}});
    Record r = t.blank();
    // setRaw puts the eight characters in as they are, which gets a 31 February into the file.
    r.setRaw("BIRTH", "20230231");
    t.append(r);
  }
  Table t = Table::open(dir / "D.DBF");
  try {
    t.read(1).date("BIRTH");
    FAIL();
  } catch (const TableError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Corrupt);
    EXPECT_NE(std::string(e.what()).find("D.DBF"), std::string::npos);
  }
  // Only the reading as a date is refused; the stored characters stay available as text, and the
  // table is still usable after the error.
  EXPECT_EQ(t.read(1).text("BIRTH"), "20230231");
}

}  // namespace
}  // namespace lanshan::table

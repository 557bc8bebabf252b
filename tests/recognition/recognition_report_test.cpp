/*
 * Runs the recognition report against a throwaway installation and reads back what it leaves
 * behind: the PERBRT table and memo file, the photo folder, the questions asked and the end
 * message. The fixture fills the register, calls the report with a fixed clock and a scripted
 * answer to the overwrite question, and keeps the questions for the tests to inspect. Later tests
 * hand the file to a separate reader, carry it into a second installation through
 * RecognitionReceipt, and kill the writer at named points. Register handles are opened per call
 * and dropped again, since the report is given the register opened for exclusive use.
 */
#include "recognition/recognition_report.h"
#include "recognition/recognition_receipt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/perb.h"
#include "data/table_catalogue.h"
#include "support/command.h"
#include "support/forked.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

namespace fs = std::filesystem;
using C = data::TableCatalogue;
using data::ExchangePlace;
using lanshan::testing::runCommand;
using lanshan::testing::shellQuoted;

// Fixed so that folder names can be foreseen. Month and day go into the name without a leading
// zero, while hour, minute and second take two digits: 2026, 3, 5, 09, 07, 03 gives 20263509
// followed by 0703.
const data::ClockReading kMarch5{2026, 3, 5, 9, 7, 3};

class ReportTest : public ::testing::Test {
 protected:
  // Opens the register anew on each call, so a test reads what is on disk and not a handle left
  // over from before the report.
  table::Table perb(table::Access a = table::Access::Shared) {
    return C::open(inst.places(), folders, C::kPerb, a);
  }
  // Returns the record number that write() takes. The code must have at least six characters, or
  // substr throws; positions 6 and 7 supply class and level, so "810   24" gives CLASS 2 and LEVEL
  // 4.
  std::uint32_t add(const char* name, const char* id, const char* code) {
    auto t = perb();
    auto r = t.blank();
    r.setText("NAME", name);
    r.setText("ID", id);
    r.setText("CODE", code);
    r.setText("CLASS", std::string(code).substr(6, 1));
    r.setText("LEVEL", std::string(code).substr(7, 1));
    r.setText("COMPANY", "西郊区第一中学");
    r.setLogical("SEX", true);
    return t.append(r);
  }
  fs::path email() { return inst.path(folders.email_path); }
  fs::path driveA() { return inst.places().driveA(); }
  // The file name is the ID directly followed by the name, which is how the report finds a
  // person's picture. The content is plain text, so these tests rely on copying by name and not on
  // a readable image.
  void photo(const char* id, const char* name) {
    fs::create_directories(inst.path(folders.p_path));
    std::ofstream(inst.path(folders.p_path) / (std::string(id) + name + ".JPG")) << "jpeg " << id;
  }
  // The report writes the records in the order of recnos. The callback stands for the user: it
  // notes the question and gives the prepared answer, so an empty questions list means that
  // nothing was asked.
  ReportOutcome write(const std::string& unit, const std::vector<std::uint32_t>& recnos,
                      ExchangePlace place, bool overwrite = true) {
    const RecognitionReport report(inst.places(), folders, unit, [] { return kMarch5; });
    // Held only until this method returns; the tests can then open the register again through
    // perb().
    const auto held = perb(table::Access::Exclusive);
    return report.write(held, recnos, place, [&](const std::string& q) {
      questions.push_back(q);
      return overwrite;
    });
  }
  // NAME|CODE of each record, in file order.
  static std::vector<std::string> rows(const fs::path& file) {
    std::vector<std::string> out;
    table::Table::open(file).forEach(
        [&](const table::Record& r) { out.push_back(r.text("NAME") + "|" + r.text("CODE")); });
    return out;
  }
  std::size_t liveInPerb() { return perb().count(); }

  lanshan::testing::Installation inst;
  data::FolderSettings folders;
  // Collects over all write() calls of one test; it is not cleared between them.
  std::vector<std::string> questions;
};

TEST(RecognitionReportNames, PhotoFolderAndCodes) {
  EXPECT_EQ(RecognitionReport::photoFolderName("810", kMarch5), "810_20263509" "0703认定照片");
  EXPECT_EQ(RecognitionReport::photoFolderName("810203", {2026, 12, 25, 23, 0, 0}),
            "810_2026122523" "0000认定照片");
  // A unit with a letter among its first three characters, or an empty one, yields no name at all.
  EXPECT_FALSE(RecognitionReport::photoFolderName("8a0", kMarch5));
  EXPECT_FALSE(RecognitionReport::photoFolderName("", kMarch5));

  // Characters four to six decide: missing or 000 means top level, whatever comes after. So
  // 810000123 is top level, but 810203000 is not, because its 203 names a department.
  struct Case {
    const char* unit;
    bool top;
  } cases[] = {{"810", true}, {"810000", true}, {"810203", false}, {"810203000", false},
               {"810000123", true}};
  for (const Case& c : cases) EXPECT_EQ(RecognitionReport::isTopLevel(c.unit), c.top) << c.unit;
  // The first six characters are replaced by the unit padded with zeros to six, and the last two
  // are kept: 810 becomes 810000, and with 24 that makes 81000024. The blanks in the old code
  // disappear with the part replaced.
  EXPECT_EQ(RecognitionReport::reportedCode("810   24", "810"), "81000024");
  EXPECT_EQ(RecognitionReport::reportedCode("81020313", "810000"), "81000013");
}

TEST_F(ReportTest, TopLevelRewritesEveryUnitPartAndKeepsClassAndLevel) {
  // One code has blanks in its unit part and the other a department's 203, so both forms must come
  // out as 810000.
  const auto own = add("甲", "110101198001010011", "810   24");
  const auto dept = add("乙", "110101198001010022", "81020313");
  // The numbers are passed in the reverse of the order in which the records were added, so a
  // report that followed the register's order would fail the comparison below.
  const auto out = write("810", {dept, own}, ExchangePlace::Email);
  ASSERT_EQ(out.kind, ReportOutcome::Kind::Written) << out.message;
  // In the order given (the grid's), both with the unit part 810000.
  EXPECT_EQ(rows(email() / "PERBRT.DBF"),
            (std::vector<std::string>{"乙|81000013", "甲|81000024"}));
  EXPECT_TRUE(fs::exists(email() / "PERBRT.FPT"));
  // The register itself is untouched.
  EXPECT_EQ(perb().read(own).text("CODE"), "810   24");
  EXPECT_EQ(perb().read(dept).text("CODE"), "81020313");
}

TEST_F(ReportTest, DepartmentCopiesCodesUnchangedAndOnlyTheChosen) {
  // The chosen person stands between two others, so a report that took the first, the last or all
  // of the records would show.
  add("甲", "110101198001010011", "81020324");
  const auto b = add("乙", "110101198001010022", "81020313");
  add("丙", "110101198001010033", "81020311");
  const auto out = write("810203", {b}, ExchangePlace::DriveA);
  ASSERT_EQ(out.kind, ReportOutcome::Kind::Written) << out.message;
  EXPECT_EQ(rows(driveA() / "PERBRT.DBF"), (std::vector<std::string>{"乙|81020313"}));
  // Sending a person must neither remove nor mark the record in the register, so all three are
  // still counted and none is deleted.
  EXPECT_EQ(liveInPerb(), 3u);
  EXPECT_EQ(perb().count([](const table::Record& r) { return r.deleted(); }), 0u);
}

TEST_F(ReportTest, PhotosGoUnderEmailEvenWhenTheFileGoesToDriveA) {
  const auto a = add("甲", "110101198001010011", "81020324");
  const auto b = add("乙", "110101198001010022", "81020313");
  photo("110101198001010011", "甲");  // 乙 has none: passed over
  const auto out = write("810203", {a, b}, ExchangePlace::DriveA);
  ASSERT_EQ(out.kind, ReportOutcome::Kind::Written) << out.message;
  ASSERT_TRUE(out.photoFolder);
  EXPECT_EQ(out.photoFolder->parent_path(), email());
  // Only the first three digits of unit 810203 enter the folder name.
  EXPECT_EQ(out.photoFolder->filename().string(), "810_20263509" "0703认定照片");
  EXPECT_TRUE(fs::exists(*out.photoFolder / "110101198001010011甲.JPG"));
  // Counts pictures copied, not persons reported: two persons went out and one had a picture.
  EXPECT_EQ(out.photos, 1u);
  EXPECT_FALSE(fs::exists(driveA() / out.photoFolder->filename()));
  // The end message names the EMAIL folder for the photos, whatever the place.
  EXPECT_NE(out.message.find("位于本系统所在目录下EMAIL文件夹内。"), std::string::npos);
  EXPECT_EQ(out.message.find("软盘"), std::string::npos);
  // A second report in the same second makes its own folder.
  const auto again = write("810203", {a}, ExchangePlace::DriveA);
  ASSERT_EQ(again.kind, ReportOutcome::Kind::Written) << again.message;
  // The clock is fixed, so both reports start from the same folder name; the second has to pick
  // another or it would mix its pictures with the first one's.
  EXPECT_NE(*again.photoFolder, *out.photoFolder);
}

TEST_F(ReportTest, CancelledOverwriteLeavesTheEarlierFileAlone) {
  const auto a = add("甲", "110101198001010011", "81020324");
  const auto b = add("乙", "110101198001010022", "81020313");
  ASSERT_EQ(write("810203", {a}, ExchangePlace::Email).kind, ReportOutcome::Kind::Written);
  // Nothing is asked when no earlier report lies at the place, so the single question counted
  // below belongs to the second write.
  EXPECT_TRUE(questions.empty());
  const auto out = write("810203", {b}, ExchangePlace::Email, false);
  EXPECT_EQ(out.kind, ReportOutcome::Kind::Cancelled);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "本系统所在目录下EMAIL文件夹内以前已存在此类数据，\n\n"
            "文件名为 PERBRT.DBF  和 PERBRT.FPT ， 是否覆盖？");
  // The refused report had chosen 乙, so finding 甲 shows that the old rows were kept.
  EXPECT_EQ(rows(email() / "PERBRT.DBF"), (std::vector<std::string>{"甲|81020324"}));
  // No photo folder for a report not written.
  int folders = 0;
  for (const auto& e : fs::directory_iterator(email()))
    if (e.path().filename().string().find("认定照片") != std::string::npos) ++folders;
  // The one folder is the first report's, made although 甲 has no picture. The refused report must
  // not add a second, which means the question has to be settled before the folder is made.
  EXPECT_EQ(folders, 1);
}

// Reads the table with a Python script, so a mistake shared by this program's own writer and
// reader cannot hide itself. Without the interpreter the test is skipped, not failed.
TEST_F(ReportTest, AnotherProgramReadsTheReportFile) {
  if (!fs::exists(lanshan::testing::kSystemPython)) GTEST_SKIP() << "no python";
  // The four-character name and the ID ending in X check the text encoding and that the ID is
  // stored as characters. The code is expected rewritten, as 81000024.
  const auto a = add("欧阳修远", "11010119850715003X", "810   24");
  ASSERT_EQ(write("810", {a}, ExchangePlace::Email).kind, ReportOutcome::Kind::Written);
  int status = 0;
  const std::string read = runCommand(
      std::string(lanshan::testing::kSystemPython) + " " + LANSHAN_SOURCE_DIR +
          "/tests/exchange/read_exchange_file.py " + shellQuoted((email() / "PERBRT.DBF").string()),
      &status);
  ASSERT_EQ(status, 0) << read;
  EXPECT_NE(read.find("dbfread|CODE=81000024|"), std::string::npos) << read;
  EXPECT_NE(read.find("NAME=欧阳修远"), std::string::npos) << read;
  EXPECT_NE(read.find("ID=11010119850715003X"), std::string::npos) << read;
  EXPECT_NE(read.find("COMPANY=西郊区第一中学"), std::string::npos) << read;
  EXPECT_NE(read.find("PBMEMO="), std::string::npos) << read;
}

// A department's report, carried to the installation above and received
// there person by person.
TEST_F(ReportTest, TheInstallationAboveReceivesTheReport) {
  const auto a = add("甲", "110101198001010011", "81000124");
  const auto b = add("乙", "110101198001010022", "81000113");
  // Writes 乙 before 甲, against the register's order, so the final comparison also shows that the
  // receipt keeps the order of the file.
  ASSERT_EQ(write("810001", {b, a}, ExchangePlace::DriveA).kind, ReportOutcome::Kind::Written);

  lanshan::testing::Installation above;
  {
    // The block closes this exclusive handle before the receipt is opened. The table is emptied
    // first, so 810001 is the one unit the upper installation knows.
    auto sub = C::open(above.places(), folders, C::kSubcomp, table::Access::Exclusive);
    sub.zap();
    auto r = sub.blank();
    r.setText("CODE", "810001");
    r.setText("NAME", "东岭市第一局");
    sub.append(r);
  }
  // The table and its memo file travel together: a DBF with memo fields holds only references into
  // the FPT.
  for (const char* f : {"PERBRT.DBF", "PERBRT.FPT"})
    fs::copy_file(driveA() / f, above.places().driveA() / f, fs::copy_options::overwrite_existing);
  bool busy = false;
  auto receipt = RecognitionReceipt::open(above.places(), folders,
                                          above.places().driveA() / "PERBRT.DBF", &busy);
  ASSERT_TRUE(receipt);
  ASSERT_EQ(receipt->total(), 2u);
  // Goes person by person: check() judges the current one, and accept() takes the person in and
  // moves on. The loop ends only because accept() advances, so a refused person stops the test at
  // the assertion.
  while (!receipt->finished()) {
    ASSERT_TRUE(receipt->check().acceptable) << receipt->check().message;
    receipt->accept();
  }
  // Ends the receipt, with whatever it still holds open, before the register is read back.
  receipt.reset();
  std::vector<std::string> got;
  C::open(above.places(), folders, C::kPerb).forEach([&](const table::Record& r) {
    got.push_back(r.text("NAME") + "|" + r.text("ID") + "|" + r.text("CODE"));
  });
  EXPECT_EQ(got, (std::vector<std::string>{"乙|110101198001010022|81000113",
                                           "甲|110101198001010011|81000124"}));
}

// A report broken off at any moment of its write: the register keeps every
// person unmarked, and the report file is the earlier one or the new one,
// whole.
TEST_F(ReportTest, CrashWhileWritingLosesNobody) {
  const auto a = add("甲", "110101198001010011", "81020324");
  const auto b = add("乙", "110101198001010022", "81020313");
  for (const char* point : {"new-files-written", "new-files-synced", "intent-written",
                            "memo-replaced", "table-replaced"}) {
    // Puts the one-row file back before each point, so the earlier state (one row) and the new one
    // (two rows) can be told apart. From the second round on, it also shows that a report can be
    // written after one that was broken off.
    ASSERT_EQ(write("810203", {a}, ExchangePlace::Email).kind, ReportOutcome::Kind::Written);
    const int status = lanshan::testing::runDyingAt(point, [&] { write("810203", {b, a}, ExchangePlace::Email); });
    // Proves that the writer really died at the named point; a point that was not reached would
    // otherwise pass the checks below without testing anything.
    EXPECT_EQ(status, lanshan::testing::kDiedAtPoint) << point;
    EXPECT_EQ(liveInPerb(), 2u) << point;
    EXPECT_EQ(perb().read(a).deleted() || perb().read(b).deleted(), false) << point;
    const auto now = rows(email() / "PERBRT.DBF");
    // Either list is accepted, because the point decides whether the old or the new file wins. A
    // mixture, an empty table or a file that cannot be opened is not.
    EXPECT_TRUE(now == (std::vector<std::string>{"甲|81020324"}) ||
                now == (std::vector<std::string>{"乙|81020313", "甲|81020324"}))
        << point << ": " << now.size();
  }
}

}  // namespace
}  // namespace lanshan::recognition

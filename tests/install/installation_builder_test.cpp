/*
 * Checks how a folder of text sources becomes an installation of tables, reports and pictures. The
 * fixture writes a small kit and a report into a temporary folder, each test changes what it
 * needs, and the builder then makes the installation in a folder that does not exist yet. Results
 * are read back through the table engine or byte by byte. The failure tests share one rule: a
 * faulty or missing source must throw before the target folder appears. A derived fixture adds the
 * login tables, so that the demo's users can be built and checked with the real login rules.
 */
#include "kit/installation_builder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "admin/login_rules.h"
#include "admin/password_hash.h"
#include "kit/source_error.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace fs = std::filesystem;

namespace lanshan::kit {
namespace {

// Creates the parent folders and replaces a file of the same name. The stream is a temporary, so
// the content is flushed and closed before the function returns.
void write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a comparison with real content still fails.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small kit of its own, so that these tests do not depend on the tables
// the project ships.
class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The doubled backslash puts a backslash and an n into the source, which the builder must turn
    // into a line break in the memo. The second row leaves its last four fields empty to test
    // blanks.
    write(kit_ / "tables/CODE/LEVEL.txt",
          "FIELD CODE C 2\nFIELD NAME C 10\nFIELD RATE N 6 2\nFIELD DAY D 8\nFIELD OK L 1\nFIELD NOTE M 10\n"
          "ROWS\n"
          "01|高级|1.5|20240105|T|first line\\nsecond line\n"
          "02|中级||||\n");
    write(kit_ / "tables/CODE/KEEP.txt", "FIELD A C 1\nROWS\nx\n");
    // Without a ROWS part the source still makes a table, with no records.
    write(kit_ / "tables/DBF/PERBASE.txt", "FIELD ID C 18\n");
    write(kit_ / "tables/README.md", "notes\n");
    // The lower-case name is deliberate: it must replace LEVEL.txt when the demo is built.
    write(kit_ / "demo/CODE/level.txt", "FIELD CODE C 2\nROWS\n09\n");
    write(kit_ / "demo/EMAIL/照片库/1-张三.JPG", "jpeg bytes");
    for (const auto& p : InstallationBuilder::pictures()) write(kit_ / "pictures" / p, "picture " + p);
    write(reports_ / "DETAIL-1.json", "{}");
  }

  KitSources sources(bool demo) const { return KitSources{kit_, reports_, demo}; }

  testing::TempDir dir_;
  fs::path kit_ = dir_ / "kit";
  fs::path reports_ = dir_ / "reports";
  // Not created here, so a test can prove that a failed build wrote nothing by checking that it
  // does not exist.
  fs::path root_ = dir_ / "inst";
};

TEST_F(Builder, MakesEveryFolderOfAnInstallation) {
  InstallationBuilder(sources(false)).build(root_);
  for (const auto& folder : {"CODE", "DBF", "DEGREE", "EXP", "PRINT", "TEMP", "EMAIL", "EMAIL/照片库", "A"})
    EXPECT_TRUE(fs::is_directory(root_ / folder)) << folder;
}

TEST_F(Builder, WritesTheTablesThroughTheEngineInGbk) {
  const auto made = InstallationBuilder(sources(false)).build(root_);
  auto t = table::Table::open(root_ / "CODE/LEVEL.DBF");
  EXPECT_EQ(t.codePageMark(), 0x7A);
  EXPECT_EQ(t.format(), table::Format::FoxPro2);  // a memo field: with its .FPT
  EXPECT_TRUE(fs::exists(root_ / "CODE/LEVEL.FPT"));
  ASSERT_EQ(t.recordCount(), 2u);
  const auto first = t.read(1);
  EXPECT_EQ(first.text("CODE"), "01");
  EXPECT_EQ(first.text("NAME"), "高级");
  // The raw field is padded to its width: two characters of two bytes each make 4 bytes, and six
  // spaces fill it to 10.
  EXPECT_EQ(first.raw("NAME"), std::string("\xB8\xDF\xBC\xB6      ", 10));
  // N 6 2 means six characters with two decimals, so 1.5 is stored as 1.50 with two spaces before
  // it.
  EXPECT_EQ(first.raw("RATE"), "  1.50");
  EXPECT_EQ(first.date("DAY"), (text::Date{2024, 1, 5}));
  EXPECT_EQ(first.logical("OK"), true);
  EXPECT_EQ(first.text("NOTE"), "first line\nsecond line");
  const auto second = t.read(2);
  EXPECT_TRUE(second.isBlank("RATE"));
  EXPECT_TRUE(second.isBlank("DAY"));
  // An empty logical field reads as no value, which is different from false.
  EXPECT_EQ(second.logical("OK"), std::nullopt);
  EXPECT_EQ(second.text("NOTE"), "");

  auto empty = table::Table::open(root_ / "DBF/PERBASE.DBF");
  EXPECT_EQ(empty.recordCount(), 0u);
  // With no memo field the table takes the plain format and gets no .FPT beside it.
  EXPECT_EQ(empty.format(), table::Format::Dbase3);
  EXPECT_FALSE(fs::exists(root_ / "DBF/PERBASE.FPT"));

  const auto level = std::find_if(made.begin(), made.end(), [](const Made& m) { return m.path == "CODE/LEVEL.DBF"; });
  ASSERT_NE(level, made.end());
  EXPECT_EQ(level->what, "table");
  EXPECT_EQ(level->records, 2u);
}

TEST_F(Builder, CopiesReportsAndPicturesIntoTheProgramFolderAndSkipsNotes) {
  InstallationBuilder(sources(false)).build(root_);
  EXPECT_EQ(readAll(root_ / "DETAIL-1.json"), "{}");
  // Each picture holds its own name, so a copy under the wrong name would show.
  for (const auto& p : InstallationBuilder::pictures()) EXPECT_EQ(readAll(root_ / p), "picture " + p);
  EXPECT_FALSE(fs::exists(root_ / "README.md"));
  EXPECT_FALSE(fs::exists(root_ / "EMAIL/照片库/1-张三.JPG"));  // demo only
}

TEST_F(Builder, TheDemoReplacesSameNamedTablesWhateverTheCase) {
  InstallationBuilder(sources(true)).build(root_);
  auto t = table::Table::open(root_ / "CODE/LEVEL.DBF");
  ASSERT_EQ(t.recordCount(), 1u);
  EXPECT_EQ(t.read(1).text("CODE"), "09");
  // The demo's table replaces the other one whole: its fields are not merged. KEEP has no
  // counterpart in the demo and stays.
  EXPECT_FALSE(t.hasField("NAME"));
  EXPECT_EQ(table::Table::open(root_ / "CODE/KEEP.DBF").recordCount(), 1u);
  EXPECT_EQ(readAll(root_ / "EMAIL/照片库/1-张三.JPG"), "jpeg bytes");
  // One table file, not two differing in case.
  int levels = 0;
  // Where file names are case-sensitive, LEVEL.DBF and level.DBF could lie side by side. Both
  // spellings are counted, and the .FPT is left out.
  for (const auto& e : fs::directory_iterator(root_ / "CODE"))
    if (e.path().stem().string() == "LEVEL" || e.path().stem().string() == "level") levels += e.path().extension() == ".DBF";
  EXPECT_EQ(levels, 1);
}

TEST_F(Builder, AFaultySourceStopsTheBuildBeforeAnythingIsWritten) {
  write(kit_ / "tables/DBF/BAD.txt", "FIELD A D 8\nROWS\n20240101\n2024013\n");
  try {
    InstallationBuilder(sources(false)).build(root_);
    FAIL() << "built a faulty source";
  } catch (const SourceError& e) {
    // The file is named relative to the kit, not by its full path.
    EXPECT_EQ(e.file(), "tables/DBF/BAD.txt");
    EXPECT_EQ(e.line(), 4);
  }
  EXPECT_FALSE(fs::exists(root_));
}

TEST_F(Builder, AMissingPictureStopsTheBuild) {
  fs::remove(kit_ / "pictures/scrlck.bmp");
  EXPECT_THROW(InstallationBuilder(sources(false)).build(root_), std::runtime_error);
  EXPECT_FALSE(fs::exists(root_));
}

TEST_F(Builder, AMissingFolderOfSourcesStopsTheBuildBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    fs::path missing;
    bool demo;
  };
  // The demo case asks for the demo, because demo/ is required only then. Each case hides one
  // folder and leaves the others in place.
  for (const auto& c : {Case{"tables", kit_ / "tables", false}, Case{"demo", kit_ / "demo", true},
                        Case{"reports", reports_, false}}) {
    SCOPED_TRACE(c.name);
    const fs::path aside = dir_ / "aside";
    fs::rename(c.missing, aside);
    try {
      InstallationBuilder(sources(c.demo)).build(root_);
      // Unlike FAIL, this does not leave the test, so the folder is still put back for the next
      // case.
      ADD_FAILURE() << "built without " << c.missing;
    } catch (const SourceError& e) {
      // A missing folder is reported by its full path, unlike a faulty table source.
      EXPECT_EQ(e.file(), c.missing.string());
      EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(root_));
    fs::rename(aside, c.missing);
  }
  // Without --demo a kit need not have demo/.
  fs::remove_all(kit_ / "demo");
  EXPECT_NO_THROW(InstallationBuilder(sources(false)).build(root_));
}

class BuilderWithUsers : public Builder {
 protected:
  void SetUp() override {
    Builder::SetUp();
    // The hash cost is set outside the fixture and outlives a test, so TearDown must restore it.
    // The minimum keeps hashing quick.
    admin::setHashCost(admin::minimumHashCost());
    write(kit_ / "tables/CODE/PASS1.txt", "FIELD WORD C 128\n");
    write(kit_ / "tables/CODE/PASS2.txt",
          "FIELD CODE C 3\nFIELD NAME C 8\nFIELD WORD C 128\nFIELD RIGHT C 128\n");
    write(kit_ / "tables/CODE/ZC_PASS.txt", "FIELD WORD C 128\n");
    write(kit_ / "tables/TEMP/000.txt", "FIELD CODE C 10\nFIELD NAME C 8\n");
  }
  void TearDown() override { admin::setHashCost(admin::interactiveHashCost()); }
};

TEST_F(BuilderWithUsers, AddsTheUsersOfTheDemoAsTheAdministrationAddsThem) {
  // The line starting with # is not a user, so two users are expected from three lines.
  write(kit_ / "demo/users.txt", "# the demo's users\n7|录入员|123456|1\n8|签收员|654321|2,5\n");
  const auto made = InstallationBuilder(sources(true)).build(root_);
  const auto users = std::find_if(made.begin(), made.end(), [](const Made& m) { return m.what == "users"; });
  ASSERT_NE(users, made.end());
  EXPECT_EQ(users->records, 2u);

  auto pass2 = table::Table::open(root_ / "CODE/PASS2.DBF");
  ASSERT_EQ(pass2.recordCount(), 2u);
  EXPECT_EQ(pass2.read(1).text("WORD").find("123456"), std::string::npos) << "stored in the clear";
  admin::LoginFiles files;
  files.pass1 = root_ / "CODE/PASS1.DBF";
  files.pass2 = root_ / "CODE/PASS2.DBF";
  EXPECT_TRUE(admin::checkCredentials(files, "7", "123456").accepted);
  EXPECT_TRUE(admin::checkCredentials(files, "8", "654321").accepted);
  // Rights are numbered from 1 and flags from 0: the list 2,5 sets the flags at index 1 and 4.
  EXPECT_EQ(admin::rightsOfUser(files.pass2, "8").flags, (std::array<int, 8>{0, 1, 0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(fs::exists(root_ / "TEMP/7.DBF")) << "right 1 has its receipt list";
  EXPECT_FALSE(fs::exists(root_ / "TEMP/8.DBF"));
  // The list is neither a table nor a file of the installation.
  EXPECT_FALSE(fs::exists(root_ / "users.txt"));
  EXPECT_FALSE(fs::exists(root_ / "USERS.DBF"));
}

TEST_F(BuilderWithUsers, TheUsersOfTheDemoAreNotAddedWithoutIt) {
  write(kit_ / "demo/users.txt", "7|录入员|123456|1\n");
  InstallationBuilder(sources(false)).build(root_);
  EXPECT_EQ(table::Table::open(root_ / "CODE/PASS2.DBF").recordCount(), 0u);
}

TEST_F(BuilderWithUsers, AFaultyUserStopsTheBuildBeforeAnythingIsWritten) {
  // The first user is valid and the second has the administrator's code. The whole list must be
  // checked before the first user is written.
  write(kit_ / "demo/users.txt", "7|录入员|123456|1\n000|管理员|1|1\n");
  try {
    InstallationBuilder(sources(true)).build(root_);
    FAIL() << "built with the administrator's code among the users";
  } catch (const SourceError& e) {
    EXPECT_EQ(e.file(), "demo/users.txt");
    EXPECT_EQ(e.line(), 2);
  }
  EXPECT_FALSE(fs::exists(root_));
}

}  // namespace
}  // namespace lanshan::kit

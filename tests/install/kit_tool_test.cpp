// The tool lanshan-kit as an office runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "kit/installation_builder.h"
#include "kit_tool.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace fs = std::filesystem;

namespace lanshan::kit {
namespace {

using testing::quoted;
using testing::Run;

Run run(const std::string& arguments) { return testing::runKit(arguments); }
const fs::path& tool = testing::kitTool();

// Tests run the real program and judge it by its exit status, its output and what it leaves on
// disk. folder_ is not created beforehand, so leftovers() shows whether the tool made it.
class KitTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(tool)) GTEST_SKIP() << "lanshan-kit is not built";
  }
  // Nothing but what the test made itself is left beside the installation.
  std::vector<std::string> leftovers() const {
    // Only the top level is listed, in no fixed order. The tests expect one name at most, so they
    // need no sorting.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
    return names;
  }
  testing::TempDir dir_;
  fs::path folder_ = dir_ / "office";
};

TEST_F(KitTool, MakesAnInstallationAndStoresBothPasswordsHashed) {
  const auto r = run("--admin-password 123456 --gate-password 1234567890 " + quoted(folder_));
  ASSERT_EQ(r.status, 0) << r.output;
  for (const auto& f : InstallationBuilder::folders()) EXPECT_TRUE(fs::is_directory(folder_ / f)) << f;
  EXPECT_NE(r.output.find("CODE/PASS1.DBF"), std::string::npos) << r.output;
  // The first element fixes the pair type, and the second braced list converts to it. Each
  // password must leave one record whose WORD is filled but does not contain the password.
  for (const auto& [table, password] : {std::pair{"CODE/PASS1.DBF", "123456"}, {"CODE/ZC_PASS.DBF", "1234567890"}}) {
    auto t = table::Table::open(folder_ / table);
    ASSERT_EQ(t.count(), 1u) << table;
    const auto word = t.read(1).text("WORD");
    EXPECT_FALSE(word.empty()) << table;
    EXPECT_EQ(word.find(password), std::string::npos) << table << " holds the password in the clear";
  }
  EXPECT_EQ(leftovers(), std::vector<std::string>{"office"});
}

TEST_F(KitTool, RefusesAFolderThatIsNotEmptyUnlessForced) {
  fs::create_directories(folder_);
  // This file makes the folder non-empty. It must survive the forced run as well, since --force
  // adds the installation beside what is there.
  std::ofstream(folder_ / "mine.txt") << "keep";
  const auto refused = run("--admin-password 1 --gate-password 1234567890 " + quoted(folder_));
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.output.find("--force"), std::string::npos) << refused.output;
  // The refusal must come before the first folder is made.
  EXPECT_FALSE(fs::exists(folder_ / "CODE"));

  const auto forced = run("--force --admin-password 1 --gate-password 1234567890 " + quoted(folder_));
  EXPECT_EQ(forced.status, 0) << forced.output;
  EXPECT_TRUE(fs::is_directory(folder_ / "CODE"));
  EXPECT_TRUE(fs::exists(folder_ / "mine.txt"));
}

struct PasswordCase {
  const char* name;
  const char* arguments;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }

class KitToolPasswords : public KitTool, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(KitToolPasswords, AreRefusedBeforeAnythingIsMade) {
  const auto r = run(std::string(GetParam().arguments) + " " + quoted(folder_));
  EXPECT_NE(r.status, 0) << r.output;
  // Not even the empty target folder may be left behind.
  EXPECT_TRUE(leftovers().empty());
}

// The cases sit at the edges of the rules: seven digits are too many for the administrator, while
// six pass elsewhere, and the gate password takes ten, so nine and eleven fail. The last two cases
// leave a password out, and with input from /dev/null the tool meets the end of input instead of
// an answer.
INSTANTIATE_TEST_SUITE_P(
    KitTool, KitToolPasswords,
    ::testing::Values(PasswordCase{"admin_seven_digits", "--admin-password 1234567 --gate-password 1234567890"},
                      PasswordCase{"admin_letters", "--admin-password 12a --gate-password 1234567890"},
                      PasswordCase{"admin_empty", "--admin-password '' --gate-password 1234567890"},
                      PasswordCase{"gate_nine_digits", "--admin-password 1 --gate-password 123456789"},
                      PasswordCase{"gate_eleven_digits", "--admin-password 1 --gate-password 12345678901"},
                      PasswordCase{"none_given_none_typed", ""},
                      PasswordCase{"gate_not_typed", "--admin-password 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder of sources that the kit is told to read and that is not there
// is an error, before any password is asked for and before anything is made.
struct MissingFolderCase {
  const char* name;
  const char* arguments;  // "KIT" stands for a kit without demo/, "NONE" for a missing folder
};
void PrintTo(const MissingFolderCase& c, std::ostream* os) { *os << c.name; }

class KitToolMissingFolders : public KitTool, public ::testing::WithParamInterface<MissingFolderCase> {};

TEST_P(KitToolMissingFolders, AreRefusedWithAMessageAndNothingIsMade) {
  const fs::path kit = dir_ / "kit";
  // This kit has a valid table and all its pictures, so the folder named by the case is the only
  // thing missing.
  fs::create_directories(kit / "tables/CODE");
  std::ofstream(kit / "tables/CODE/ONE.txt") << "FIELD A C 1\nROWS\nx\n";
  fs::create_directories(kit / "pictures");
  for (const auto& p : InstallationBuilder::pictures()) std::ofstream(kit / "pictures" / p) << "picture";
  std::string arguments = GetParam().arguments;
  // Puts quoted paths in place of the words: "--sources KIT --reports NONE" gets the path of kit
  // and then that of nowhere. The search starts again from the front after each replacement, so it
  // ends only if the inserted path does not contain the word itself. The lower-case folder name
  // kit matters for that.
  for (const auto& [word, path] : {std::pair{std::string("KIT"), kit}, {std::string("NONE"), dir_ / "nowhere"}})
    for (auto at = arguments.find(word); at != std::string::npos; at = arguments.find(word))
      arguments.replace(at, word.size(), quoted(path));

  const auto r = run(arguments + " --admin-password 1 --gate-password 1234567890 " + quoted(folder_));
  EXPECT_NE(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("the folder of sources does not exist"), std::string::npos) << r.output;
  // The tool must also say that nothing was made, and the folder listing below confirms it.
  EXPECT_NE(r.output.find("nothing was made"), std::string::npos) << r.output;
  EXPECT_EQ(leftovers(), std::vector<std::string>{"kit"});
}

// KIT exists but has no demo/, so it fails only together with --demo. In the last case no sources
// are named, so the tool uses its own and only the reports are missing.
INSTANTIATE_TEST_SUITE_P(
    KitTool, KitToolMissingFolders,
    ::testing::Values(MissingFolderCase{"sources_missing", "--sources NONE"},
                      MissingFolderCase{"demo_missing_from_the_sources", "--demo --sources KIT"},
                      MissingFolderCase{"reports_missing", "--sources KIT --reports NONE"},
                      MissingFolderCase{"reports_missing_with_the_shipped_sources", "--demo --reports NONE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitTool, ReadsThePasswordsFromAPipeWhenNotGiven) {
  // runKit ties the input to /dev/null, so this test builds its own command. printf turns each \n
  // into a line end, giving the administrator's password on the first line and the gate password
  // on the second.
  const std::string command = "printf '42\\n1234567890\\n' | '" + tool.string() + "' " + quoted(folder_) + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(table::Table::open(folder_ / "CODE/PASS1.DBF").count(), 1u);
  EXPECT_EQ(table::Table::open(folder_ / "CODE/ZC_PASS.DBF").count(), 1u);
}

TEST_F(KitTool, AFaultySourceNamesFileAndLineAndLeavesNothing) {
  const fs::path kit = dir_ / "kit";
  fs::create_directories(kit / "tables/CODE");
  std::ofstream(kit / "tables/CODE/BAD.txt") << "FIELD A L 1\nROWS\nX\n";
  const auto r = run("--sources " + quoted(kit) + " --admin-password 1 --gate-password 1234567890 " + quoted(folder_));
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("tables/CODE/BAD.txt:3:"), std::string::npos) << r.output;
  // Only the kit made by the test may remain; the target folder must not appear.
  EXPECT_EQ(leftovers(), std::vector<std::string>{"kit"});
}

}  // namespace
}  // namespace lanshan::kit

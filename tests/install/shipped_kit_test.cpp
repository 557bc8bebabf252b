// Every table source the project ships must build, and every table built
// must open through the engine with the records of its source.
#include <gtest/gtest.h>

#include <fstream>

#include "kit/demo_uploads.h"
#include "kit/installation_builder.h"
#include "kit/table_source.h"
#include "kit/user_source.h"
#include "support/installation.h"
#include "table/table.h"

namespace fs = std::filesystem;

namespace lanshan::kit {
namespace {

using testing::Installation;

std::string head(const fs::path& file, std::size_t n) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The table sources of the kit, demo's replacing tables' by target, whatever
// the case; the offices below the demo are not tables of it.
std::map<std::string, fs::path> shippedSources(bool demo) {
  std::map<std::string, fs::path> out;
  const auto add = [&](const fs::path& dir) {
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      auto ext = e.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      if (!e.is_regular_file() || ext != ".txt" || e.path().filename().string()[0] == '.') continue;
      auto rel = fs::relative(e.path(), dir);
      if (rel == UserSource::kFileName) continue;  // the list of users, not a table
      if (*rel.begin() == DemoUploads::kFolder) continue;
      auto key = (rel.parent_path() / (rel.stem().string() + ".DBF")).generic_string();
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
      out[key] = e.path();
    }
  };
  add(defaultSources().kit / "tables");
  if (demo) add(defaultSources().kit / "demo");
  return out;
}

std::size_t demoUsers() {
  return UserSource::read(defaultSources().kit / "demo" / UserSource::kFileName, "demo/users.txt").users().size();
}

class ShippedKit : public ::testing::TestWithParam<Installation::Tables> {};

TEST_P(ShippedKit, BuildsAndEveryTableOpensWithTheRecordsOfItsSource) {
  const bool demo = GetParam() == Installation::Tables::Demo;
  std::unique_ptr<Installation> inst;
  ASSERT_NO_THROW(inst = std::make_unique<Installation>(GetParam()));
  for (const auto& folder : InstallationBuilder::folders())
    EXPECT_TRUE(fs::is_directory(inst->root() / folder)) << folder;
  for (const auto& [file, source] : shippedSources(demo)) {
    const std::string& target = file;  // a name the record walk below can capture
    SCOPED_TRACE(source.string());
    const auto expected = TableSource::read(source, source.filename().string());
    auto t = table::Table::open(inst->path(".\\" + target));
    // The users of demo/users.txt are added to PASS2.DBF beside its rows.
    const std::size_t users = demo && target == "CODE/PASS2.DBF" ? demoUsers() : 0;
    EXPECT_EQ(t.recordCount(), expected.rows().size() + users);
    ASSERT_EQ(t.fields().size(), expected.fields().size());
    for (std::size_t i = 0; i < expected.fields().size(); ++i) {
      EXPECT_EQ(t.fields()[i].name, expected.fields()[i].name);
      EXPECT_EQ(t.fields()[i].type, expected.fields()[i].type);
      EXPECT_EQ(t.fields()[i].length, expected.fields()[i].length);
    }
    t.forEach([&](const table::Record& r) {
      for (std::size_t i = 0; i < r.fields().size(); ++i) {
        // The rights word holds bytes, not text.
        if (target == "CODE/PASS2.DBF" && r.fields()[i].name == "RIGHT") continue;
        (void)r.text(static_cast<int>(i));
      }
    });
  }
}

TEST_P(ShippedKit, CarriesThePicturesOfTheProgramFolder) {
  const Installation inst(GetParam());
  EXPECT_EQ(head(inst.root() / "WALL.BMP", 2), "BM");
  EXPECT_EQ(head(inst.root() / "scrlck.bmp", 2), "BM");
  EXPECT_EQ(head(inst.root() / "disk08.ico", 4), std::string("\0\0\1\0", 4));
}

INSTANTIATE_TEST_SUITE_P(Kit, ShippedKit,
                         ::testing::Values(Installation::Tables::Sample, Installation::Tables::Demo),
                         [](const auto& info) {
                           return info.param == Installation::Tables::Demo ? std::string("Demo") : std::string("Sample");
                         });

}  // namespace
}  // namespace lanshan::kit

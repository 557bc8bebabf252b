// The watch of a folder hears every change to its entries and to the
// folder's own permissions, and not those of the folders beside it.
#include "data/folder_watch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/temp_dir.h"

namespace lanshan::data {
namespace {

namespace fs = std::filesystem;

// One thing done to a watched folder, and whether the watch should report it. `make` gets the
// folder's path and reaches its neighbours through the parent.
struct Change {
  const char* name;
  std::function<void(const fs::path& folder)> make;
  bool heard;
  // GoogleTest finds this by argument-dependent lookup and prints the name rather than the raw
  // bytes of the struct.
  friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

const Change kChanges[] = {
    {"Nothing", [](const fs::path&) {}, false},
    {"FileMade", [](const fs::path& f) { std::ofstream(f / "new.jpg"); }, true},
    {"FileRemoved", [](const fs::path& f) { fs::remove(f / "old.jpg"); }, true},
    {"FileRenamed", [](const fs::path& f) { fs::rename(f / "old.jpg", f / "OLD.JPG"); }, true},
    {"FileReplacedByALink",
     [](const fs::path& f) {
       // The old file has to go first, as create_symlink fails on a name already taken; the link's
       // target need not exist.
       fs::remove(f / "old.jpg");
       fs::create_symlink("/etc/hostname", f / "old.jpg");
     },
     true},
    {"FolderPermissionsChanged",
     [](const fs::path& f) { fs::permissions(f, fs::perms::owner_write, fs::perm_options::remove); },
     true},
    {"ParentPermissionsChanged",
     [](const fs::path& f) {
       fs::permissions(f.parent_path(), fs::perms::owner_exec, fs::perm_options::remove);
     },
     true},
    {"FolderRenamed", [](const fs::path& f) { fs::rename(f, f.parent_path() / "elsewhere"); },
     true},
    {"FolderBesideItChanged",
     [](const fs::path& f) {
       fs::permissions(f.parent_path() / "beside", fs::perms::owner_write,
                       fs::perm_options::remove);
       std::ofstream(f.parent_path() / "beside" / "x.jpg");
     },
     false},
};

class FolderWatchChanges : public ::testing::TestWithParam<Change> {};

TEST_P(FolderWatchChanges, HeardWhenTheFolderChanged) {
  testing::TempDir dir;
  const fs::path folder = dir / "照片库";
  fs::create_directories(folder);
  fs::create_directories(dir / "beside");
  std::ofstream(folder / "old.jpg") << "x";
  // The watch starts after old.jpg and both folders are made, so that the setup itself is not
  // heard as a change.
  auto watch = FolderWatch::of(folder);
  ASSERT_TRUE(watch.has_value());
  EXPECT_FALSE(watch->changed());

  GetParam().make(folder);
  EXPECT_EQ(watch->changed(), GetParam().heard);
  EXPECT_EQ(watch->changed(), GetParam().heard) << "the answer stays";
  // Permissions come back only after both answers, since restoring them is itself a change. The
  // parent goes first: without its execute bit an ordinary user cannot look up the folder, and
  // fs::exists would throw. After FolderRenamed the old path is gone, hence the check.
  fs::permissions(dir.path(), fs::perms::owner_all);
  if (fs::exists(folder)) fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(dir / "beside", fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Folder, FolderWatchChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::data

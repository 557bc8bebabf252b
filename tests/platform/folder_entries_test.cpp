// The entries of a folder with their own kinds: a link is a link whatever
// it leads to (a file, a folder, nowhere), never taken for its target.
#include "platform/folder_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace lanshan::platform {
namespace {

namespace fs = std::filesystem;
using Kind = FolderEntries::Kind;

// Gathers the callbacks into a map, so the comparison does not depend on the order in which the
// file system returns entries. The name arrives as a view and is copied into a string that the map
// owns.
std::map<std::string, Kind> listed(const fs::path& folder) {
  std::map<std::string, Kind> out;
  const bool whole = FolderEntries::each(
      folder, [&](std::string_view name, Kind kind) { out.emplace(std::string(name), kind); });
  EXPECT_TRUE(whole);
  return out;
}

TEST(FolderEntries, EachEntryWithItsOwnKind) {
  testing::TempDir dir;
  testing::TempDir outside;
  std::ofstream(dir / "110101198507150031张三.JPG") << "x";
  std::ofstream(outside / "shadow.jpg") << "x";
  fs::create_directory(dir / "子目录");
  fs::create_symlink(outside / "shadow.jpg", dir / "link.jpg");
  fs::create_directory_symlink(outside.path(), dir / "linked folder");
  // gone.jpg is never created, so this link dangles; following it to learn the kind would fail.
  fs::create_symlink(dir / "gone.jpg", dir / "nowhere.jpg");
  // A named pipe is neither file, folder nor link, which makes it the example of Other. It is only
  // listed, never opened.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

  const std::map<std::string, Kind> expected = {
      {"110101198507150031张三.JPG", Kind::Regular}, {"子目录", Kind::Folder},
      {"link.jpg", Kind::Link},     {"linked folder", Kind::Link},
      {"nowhere.jpg", Kind::Link},  {"pipe", Kind::Other},
  };
  // Equality of the whole maps also shows what must not appear: shadow.jpg behind the linked
  // folder, and the entries "." and "..".
  EXPECT_EQ(listed(dir.path()), expected);
}

TEST(FolderEntries, EmptyFolderHasNoEntries) {
  testing::TempDir dir;
  EXPECT_TRUE(listed(dir.path()).empty());
}

// False tells an unreadable folder from an empty one, which gives true and no calls either. A
// plain file in place of the folder counts as unreadable too.
TEST(FolderEntries, FolderThatCannotBeReadIsSaid) {
  testing::TempDir dir;
  std::ofstream(dir / "file") << "x";
  int calls = 0;
  const auto count = [&](std::string_view, Kind) { ++calls; };
  EXPECT_FALSE(FolderEntries::each(dir / "missing", count));
  EXPECT_FALSE(FolderEntries::each(dir / "file", count));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace lanshan::platform

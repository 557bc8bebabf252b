/*
 * Checks that the single photo look-up accepts an ordinary file in the library but gives neither a
 * path nor a photo for a link that leads out of the installation.
 */
#include "data/photo_lookup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace lanshan::data {
namespace {

namespace fs = std::filesystem;

TEST(PhotoLookup, APhotoThatIsALinkOutOfTheInstallationIsNoPhoto) {
  testing::TempDir inst;
  testing::TempDir outside;
  const platform::Places places(inst.path());
  const FolderSettings folders;
  fs::create_directories(inst / "EMAIL" / "照片库");
  std::ofstream(outside / "shadow") << "x";
  std::ofstream(inst / "EMAIL" / "照片库" / "110101198507150031张三.JPG") << "x";
  fs::create_symlink(outside / "shadow", inst / "EMAIL" / "照片库" / "110101199203040042李四.JPG");

  // The ordinary photo shows that the folder and the naming are right, so the refusal below is due
  // to the link alone.
  const Photo own = PhotoLookup::find(places, folders, "110101198507150031", "张三");
  EXPECT_TRUE(own.exists);
  ASSERT_TRUE(own.path.has_value());
  const Photo linked = PhotoLookup::find(places, folders, "110101199203040042", "李四");
  EXPECT_FALSE(linked.path.has_value());
  EXPECT_FALSE(linked.exists);
}

}  // namespace
}  // namespace lanshan::data

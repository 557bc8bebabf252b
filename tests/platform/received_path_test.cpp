/*
 * Checks receivedPath, which maps a logical path as Places does but also looks at where symbolic
 * links lead. The fixture sets up an installation with a photo library and a separate folder
 * outside it; the tests then plant files and links and ask for a path through at(). A path that is
 * accepted comes back as its place in the installation, and a refused one as an empty optional.
 */
#include "platform/received_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace lanshan::platform {
namespace {

namespace fs = std::filesystem;

// An installation with its photo library, and a folder outside it.
class ReceivedPath : public ::testing::Test {
 protected:
  ReceivedPath() {
    fs::create_directories(library());
    fs::create_directories(inst_ / "CODE");
    std::ofstream(inst_ / "CODE" / "PASS1.DBF") << "x";
    std::ofstream(outside_ / "secret") << "x";
  }
  fs::path library() const { return inst_ / "EMAIL" / "照片库"; }
  std::optional<fs::path> at(std::string_view logical) const {
    return receivedPath(places_, logical);
  }

  // The order of these members matters: places_ is built from the path of inst_, so inst_ must be
  // declared first.
  testing::TempDir inst_;
  testing::TempDir outside_;
  Places places_{inst_.path()};
};

TEST_F(ReceivedPath, AFileInsideTheInstallationIsItsOwnPath) {
  std::ofstream(library() / "1张三.JPG") << "x";
  EXPECT_EQ(at(".\\EMAIL\\照片库\\1张三.JPG"), library() / "1张三.JPG");
  EXPECT_EQ(at(".\\EMAIL\\照片库\\2李四.JPG"), library() / "2李四.JPG") << "not there yet";
}

TEST_F(ReceivedPath, ALinkThatLeadsOutOfTheInstallationIsRefused) {
  // The first link is the file itself, the second further down a folder on the way to it; checking
  // only the last component would miss the second.
  fs::create_symlink(outside_ / "secret", library() / "1张三.JPG");
  EXPECT_FALSE(at(".\\EMAIL\\照片库\\1张三.JPG"));
  fs::create_directory_symlink(outside_.path(), inst_ / "EMAIL" / "外面");
  EXPECT_FALSE(at(".\\EMAIL\\外面\\secret")) << "a folder on the way that is a link out";
}

TEST_F(ReceivedPath, ALinkThatLeadsNowhereIsRefused) {
  // The target does not exist, so this must not be mistaken for a plain file that is "not there
  // yet", which the first test accepts.
  fs::create_symlink(outside_ / "not-yet", library() / "1张三.JPG");
  EXPECT_FALSE(at(".\\EMAIL\\照片库\\1张三.JPG")) << "a file written there would land outside";
}

TEST_F(ReceivedPath, ALinkThatStaysInsideIsFollowed) {
  std::ofstream(library() / "real.JPG") << "x";
  // The target is relative and so is read from the library folder. The result is the path of the
  // link, not that of real.JPG.
  fs::create_symlink("real.JPG", library() / "1张三.JPG");
  EXPECT_EQ(at(".\\EMAIL\\照片库\\1张三.JPG"), library() / "1张三.JPG");
}

// For drive A the medium takes the place of the root: the folder A itself may be a link, but a
// link on the medium must not lead off it. That holds even when it leads back into the
// installation, as PASS1.DBF does.
TEST_F(ReceivedPath, FolderAMayBeALinkToAMediumButNothingOnItLeadsOff) {
  testing::TempDir medium;
  std::ofstream(medium / "PER000.DBF") << "x";
  fs::create_directory_symlink(medium.path(), inst_ / "A");
  EXPECT_EQ(at("A:\\PER000.DBF"), inst_ / "A" / "PER000.DBF");
  EXPECT_EQ(at("A:\\NEW.DBF"), inst_ / "A" / "NEW.DBF");
  fs::create_symlink(outside_ / "secret", medium / "SUBCOMP.DBF");
  EXPECT_FALSE(at("A:\\SUBCOMP.DBF"));
  fs::create_symlink(inst_ / "CODE" / "PASS1.DBF", medium / "PASS1.DBF");
  EXPECT_FALSE(at("A:\\PASS1.DBF")) << "a file on the medium that is the installation's own table";
}

TEST_F(ReceivedPath, WhatResolveRefusesIsRefused) {
  EXPECT_FALSE(at("..\\x"));
  using namespace std::string_literals;
  // The s suffix keeps the characters after the NUL; a plain literal would be cut there and name a
  // proper table.
  EXPECT_FALSE(at(".\\CODE\\PASS1.DBF\0.JPG"s));
}

}  // namespace
}  // namespace lanshan::platform

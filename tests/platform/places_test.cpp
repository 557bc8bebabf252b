/*
 * Checks how Places turns logical paths in DOS style into native paths under an installation's
 * root, and how file names and codes are vetted before use. resolve reports a refused path by an
 * empty result, while native throws std::invalid_argument. The tests that need a root create a
 * fresh temporary folder and build Places on it.
 */
#include "platform/places.h"
#include "platform/safe_names.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

using namespace lanshan::platform;
namespace fs = std::filesystem;

TEST(Places, ResolvesLogicalFoldersWhateverTheCase) {
  lanshan::testing::TempDir dir;
  // The folder and file are in lower case and the request in upper case, so the match has to come
  // back in the spelling found on disk.
  fs::create_directories(dir / "code");
  std::ofstream(dir / "code" / "perbase.dbf") << "x";
  Places places(dir.path());
  EXPECT_EQ(places.native(".\\CODE\\PERBASE.DBF"), dir / "code" / "perbase.dbf");
  // A file not there yet keeps the case given, in the existing folder.
  EXPECT_EQ(places.native(".\\CODE\\NEW.DBF"), dir / "code" / "NEW.DBF");
  // Neither folder exists here, so both keep the spelling given, and the trailing backslash adds
  // no empty last component.
  EXPECT_EQ(places.native(".\\EMAIL\\照片库\\"), dir / "EMAIL" / "照片库");
}

TEST(Places, DriveAIsTheInstallationsFolderA) {
  lanshan::testing::TempDir dir;
  Places places(dir.path());
  EXPECT_EQ(places.native("A:\\PER000.DBF"), dir / "A" / "PER000.DBF");
  EXPECT_EQ(places.native("a:\\"), dir / "A");
}

TEST(Places, RefusesPathsThatLeaveTheInstallation) {
  lanshan::testing::TempDir dir;
  Places places(dir.path());
  // The second path enters CODE before climbing out, so looking only at how a path begins would
  // not catch it. A colon is refused inside a name as well as after a drive letter.
  for (const char* bad : {"..\\x.dbf", ".\\CODE\\..\\..\\x", "C:\\WINDOWS\\x", "\\etc\\passwd",
                          "/etc/passwd", ".\\a:b"})
    EXPECT_FALSE(places.resolve(bad)) << bad;
  EXPECT_THROW(places.native("..\\x"), std::invalid_argument);
}

TEST(Places, RefusesPathsWithANulOrAControlCharacter) {
  lanshan::testing::TempDir dir;
  fs::create_directories(dir / "CODE");
  std::ofstream(dir / "CODE" / "PASS1.DBF") << "x";
  Places places(dir.path());
  using namespace std::string_literals;
  // The system call would stop at the NUL and open PASS1.DBF.
  for (const std::string& bad : {".\\CODE\\PASS1.DBF\0.txt"s, ".\\CODE\\PASS1.DBF\n"s,
                                 "A:\\\x01.DBF"s, ".\\CODE\\\x7F"s, "\tCODE"s})
    EXPECT_FALSE(places.resolve(bad)) << bad;
  // The same path without the extra character resolves, so the refusals above come from that
  // character alone.
  EXPECT_TRUE(places.resolve(".\\CODE\\PASS1.DBF"));
}

TEST(SafeNames, PhotoNamesNeverCarryAPath) {
  // Trailing blanks, such as fixed-width table fields carry, are cut from both parts before they
  // are joined.
  EXPECT_EQ(photoFileName("110101196504090011 ", "张三 "), "110101196504090011张三.JPG");
  for (const char* name : {"../x", "a/b", "a\\b", "c:", "a\nb", ""})
    EXPECT_FALSE(photoFileName("110101196504090011", name)) << name;
  EXPECT_FALSE(photoFileName("..", "张三"));
  EXPECT_TRUE(isSafeCode("724"));
  EXPECT_FALSE(isSafeCode("7/4"));
}

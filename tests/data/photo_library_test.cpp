// The photo library listed once for many look-ups: every answer is the one
// the single look-up gives (names in any case, links that lead out or
// nowhere, names that are not safe, files made after the listing).
#include "data/photo_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/temp_dir.h"

namespace lanshan::data {
namespace {

namespace fs = std::filesystem;

constexpr const char* kId = "110101198507150031";
constexpr const char* kName = "张三";
// The exact name the look-up builds, with the extension in capitals. Cases that write .jpg test
// the match that ignores case.
const std::string kFile = std::string(kId) + kName + ".JPG";

// A temporary installation with a second folder beside it for links that lead out. The member
// sequence matters, since places is built from the path of inst.
struct Office {
  testing::TempDir inst;
  testing::TempDir outside;
  platform::Places places{inst.path()};
  FolderSettings folders;
  fs::path library() const { return inst / "EMAIL" / "照片库"; }
  void touch(const fs::path& p) { std::ofstream(p) << "x"; }
  // The folder's time moved on, as a file made a moment later leaves it.
  void laterChange() {
    // Adding to the folder's present time, rather than setting the clock's, makes a difference
    // even when the listing and the change fall within one tick of the file system.
    fs::last_write_time(library(), fs::last_write_time(library()) + std::chrono::seconds(5));
  }
  // A library last changed long before the listing, as an office's is.
  void settled() {
    fs::last_write_time(library(), fs::file_time_type::clock::now() - std::chrono::hours(3));
  }
};

// One state of the folder and the answer due. The test runs before, makes the listing, runs after
// and then asks; either step may be null. A path without a photo is a valid answer, so hasPath and
// exists are separate.
struct Case {
  const char* name;
  std::function<void(Office&)> before;  // the folder as it is listed
  std::function<void(Office&)> after;   // changes after the listing
  const char* id;
  const char* person;
  bool hasPath;
  bool exists;
  const char* fileName;  // the name the path ends in, when there is one
  // googletest finds this by argument type and prints the case name in its messages instead of the
  // bytes of the struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

void library(Office& o) { fs::create_directories(o.library()); }

const Case kCases[] = {
    {"ExactName", [](Office& o) { library(o); o.touch(o.library() / kFile); }, nullptr, kId, kName,
     true, true, "110101198507150031张三.JPG"},
    {"NameInLowerCase",
     [](Office& o) { library(o); o.touch(o.library() / "110101198507150031张三.jpg"); }, nullptr,
     kId, kName, true, true, "110101198507150031张三.jpg"},
    {"PaddedIdAndName", [](Office& o) { library(o); o.touch(o.library() / kFile); }, nullptr,
     " 110101198507150031 ", "张三 ", true, true, "110101198507150031张三.JPG"},
    {"Missing", [](Office& o) { library(o); o.touch(o.library() / "110101199203040042李四.JPG"); },
     nullptr, kId, kName, true, false, "110101198507150031张三.JPG"},
    {"FolderOfThatName", [](Office& o) { fs::create_directories(o.library() / kFile); }, nullptr,
     kId, kName, true, false, "110101198507150031张三.JPG"},
    {"TwoNamesDifferingInCase",
     [](Office& o) {
       library(o);
       o.touch(o.library() / kFile);
       // Two files only where names are case-sensitive. The exact name wins over the one that
       // differs in case.
       o.touch(o.library() / "110101198507150031张三.jpg");
     },
     nullptr, kId, kName, true, true, "110101198507150031张三.JPG"},
    {"LinkWithinTheInstallation",
     [](Office& o) {
       library(o);
       o.touch(o.inst / "kept.jpg");
       // The target stays inside the installation, so the photo counts, and the path returned is
       // that of the link, not of kept.jpg.
       fs::create_symlink(o.inst / "kept.jpg", o.library() / kFile);
     },
     nullptr, kId, kName, true, true, "110101198507150031张三.JPG"},
    {"LinkOutOfTheInstallation",
     [](Office& o) {
       library(o);
       o.touch(o.outside / "shadow");
       // The lower-case name makes the look-up reach the link through the match that ignores case,
       // where the check for links leading out must hold as well.
       fs::create_symlink(o.outside / "shadow", o.library() / "110101198507150031张三.jpg");
     },
     nullptr, kId, kName, false, false, nullptr},
    {"LinkLeadingNowhere",
     [](Office& o) {
       library(o);
       // A link without a target gives no path at all, whereas a photo that is simply missing
       // still gets the path where it would be.
       fs::create_symlink(o.inst / "gone.jpg", o.library() / kFile);
     },
     nullptr, kId, kName, false, false, nullptr},
    {"LibraryLinkedOutOfTheInstallation",
     [](Office& o) {
       // Only the parent is made, because the library itself is to be the link. The photo does
       // exist behind it, and still there must be no path.
       fs::create_directories(o.inst / "EMAIL");
       o.touch(o.outside / kFile);
       fs::create_directory_symlink(o.outside.path(), o.library());
     },
     nullptr, kId, kName, false, false, nullptr},
    {"NameWithAPathSeparator", library, nullptr, kId, "../张三", false, false, nullptr},
    {"BlankName", library, nullptr, kId, "  ", false, false, nullptr},
    {"MadeAfterTheListing", library, [](Office& o) { o.touch(o.library() / kFile); }, kId, kName,
     true, true, "110101198507150031张三.JPG"},
    {"MadeAfterTheListingInAnotherCase", library,
     [](Office& o) {
       o.touch(o.library() / "110101198507150031张三.jpg");
       // The name differs from the exact one, so an old listing does not reveal it; the moved time
       // marks that listing as out of date.
       o.laterChange();
     },
     kId, kName, true, true, "110101198507150031张三.jpg"},
    {"LinkOutMadeAfterTheListing", library,
     [](Office& o) {
       o.touch(o.outside / "shadow");
       fs::create_symlink(o.outside / "shadow", o.library() / kFile);
     },
     kId, kName, false, false, nullptr},
    {"PhotoReplacedByALinkOutAfterTheListing",
     [](Office& o) { library(o); o.touch(o.library() / kFile); },
     [](Office& o) {
       o.touch(o.outside / "shadow");
       // The name has to be free before the link is made, since create_symlink throws on an
       // existing file. The listing still remembers an ordinary photo here, and the answer must
       // come from the folder as it is now.
       fs::remove(o.library() / kFile);
       fs::create_symlink(o.outside / "shadow", o.library() / kFile);
     },
     kId, kName, false, false, nullptr},
    {"PhotoReplacedByAFolderAfterTheListing",
     [](Office& o) { library(o); o.touch(o.library() / kFile); },
     [](Office& o) {
       fs::remove(o.library() / kFile);
       // The name is still there but no longer a file, so the path remains and exists turns false.
       fs::create_directory(o.library() / kFile);
     },
     kId, kName, true, false, "110101198507150031张三.JPG"},
    {"PhotoRemovedAfterTheListing",
     [](Office& o) { library(o); o.touch(o.library() / kFile); },
     [](Office& o) { fs::remove(o.library() / kFile); },
     kId, kName, true, false, "110101198507150031张三.JPG"},
    {"LibraryMadeAfterTheListing", nullptr,
     [](Office& o) {
       library(o);
       o.touch(o.library() / "110101198507150031张三.jpg");
     },
     kId, kName, true, true, "110101198507150031张三.jpg"},
    {"MissingFromASettledLibrary",
     [](Office& o) {
       library(o);
       o.touch(o.library() / "110101199203040042李四.JPG");
       // Comes last, because making a file in the folder sets its time to the present again.
       o.settled();
     },
     nullptr, kId, kName, true, false, "110101198507150031张三.JPG"},
    {"MadeAfterTheListingOfASettledLibrary",
     [](Office& o) {
       library(o);
       o.settled();
     },
     [](Office& o) { o.touch(o.library() / "110101198507150031张三.jpg"); }, kId, kName, true,
     true, "110101198507150031张三.jpg"},
    {"LinkMadeAfterTheListingOfASettledLibrary",
     [](Office& o) {
       library(o);
       o.settled();
     },
     [](Office& o) {
       o.touch(o.outside / "shadow");
       // The link carries the exact name, so it must be refused although the listing was made
       // before it.
       fs::create_symlink(o.outside / "shadow", o.library() / kFile);
     },
     kId, kName, false, false, nullptr},
    {"NoLibrary", nullptr, nullptr, kId, kName, true, false, "110101198507150031张三.JPG"},
};

class PhotoLibraryCases : public ::testing::TestWithParam<Case> {};

TEST_P(PhotoLibraryCases, AnswersAsTheSingleLookUp) {
  const Case& c = GetParam();
  Office o;
  if (c.before) c.before(o);
  PhotoLibrary photos(o.places, o.folders);
  // A look-up of another photo before the change: the listing is made and used.
  (void)photos.find("110101199203040042", "李四");
  if (c.after) c.after(o);

  const Photo listed = photos.find(c.id, c.person);
  // The single look-up runs after the change, on the same folder, and serves as the reference.
  const Photo alone = PhotoLookup::find(o.places, o.folders, c.id, c.person);
  EXPECT_EQ(listed.path, alone.path);
  EXPECT_EQ(listed.exists, alone.exists);
  // Comparing with the fixed expectation as well catches the case where both look-ups are wrong in
  // the same way.
  EXPECT_EQ(listed.exists, c.exists);
  // Must end the test on a mismatch, since the path is dereferenced below wherever a file name is
  // expected.
  ASSERT_EQ(listed.path.has_value(), c.hasPath);
  if (c.fileName) {
    EXPECT_EQ(listed.path->filename().string(), c.fileName);
  }
  if (listed.path) {
    EXPECT_EQ(listed.path->parent_path(), alone.path->parent_path());
  }
}

// Whether there is a photo, asked without its path: the same answer.
TEST_P(PhotoLibraryCases, ExistsAnswersAsFind) {
  const Case& c = GetParam();
  Office o;
  if (c.before) c.before(o);
  PhotoLibrary photos(o.places, o.folders);
  (void)photos.exists("110101199203040042", "李四");
  if (c.after) c.after(o);

  // Asked twice, once against the expectation and once against the single look-up, so a repeated
  // question must give the same answer.
  EXPECT_EQ(photos.exists(c.id, c.person), c.exists);
  EXPECT_EQ(photos.exists(c.id, c.person), PhotoLookup::find(o.places, o.folders, c.id, c.person).exists);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Folders, PhotoLibraryCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Many people against one listing: each is answered from it, those without
// a photo too.
TEST(PhotoLibrary, ManyPeopleOneListing) {
  Office o;
  library(o);
  // Makes 25 photos, for the even values of i. Adding 10 keeps the ending at two digits, so each
  // ID has 18 characters.
  for (int i = 0; i < 50; i += 2)
    o.touch(o.library() / ("1101011985071500" + std::to_string(10 + i) + "张三.JPG"));
  PhotoLibrary photos(o.places, o.folders);
  for (int i = 0; i < 50; ++i) {
    const std::string id = "1101011985071500" + std::to_string(10 + i);
    const Photo p = photos.find(id, kName);
    EXPECT_EQ(p.exists, i % 2 == 0) << id;
    // The odd half has no photo, yet its path must equal the one the single look-up gives.
    EXPECT_EQ(p.path, PhotoLookup::find(o.places, o.folders, id, kName).path) << id;
  }
}

// A folder changed between every two look-ups (another clerk adding photos
// while the list is made): every answer is still the single look-up's,
// after the library has stopped listing it again, too.
TEST(PhotoLibrary, AFolderThatKeepsChangingKeepsItsAnswers) {
  Office o;
  library(o);
  PhotoLibrary photos(o.places, o.folders);
  for (int i = 0; i < 12; ++i) {
    const std::string id = "1101011985071500" + std::to_string(10 + i);
    o.touch(o.library() / (id + "张三.JPG"));
    // Every third round also removes a photo: round 0 removes the one just made, ending in 10, and
    // rounds 3, 6 and 9 remove those ending in 11, 13 and 14. Known photos thus vanish while new
    // ones appear.
    if (i % 3 == 0) fs::remove(o.library() / ("1101011985071500" + std::to_string(10 + i / 2) + "张三.JPG"));
    o.laterChange();
    // Asks again for everyone so far, so an answer that was right in an earlier round and has
    // since changed is noticed.
    for (int j = 0; j <= i; ++j) {
      const std::string asked = "1101011985071500" + std::to_string(10 + j);
      const Photo alone = PhotoLookup::find(o.places, o.folders, asked, kName);
      EXPECT_EQ(photos.find(asked, kName).exists, alone.exists) << i << " " << asked;
      EXPECT_EQ(photos.exists(asked, kName), alone.exists) << i << " " << asked;
    }
  }
}

}  // namespace
}  // namespace lanshan::data

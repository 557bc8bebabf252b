// The deletion of the person list made whole or not at all: a pack that
// fails takes the deletion mark back, so the table is as it was. The photo
// mark of a row: a photo reached through a link that leads out of the
// installation, or nowhere, is no photo.
#include "applicants/person_list.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "selection_fixture.h"

namespace lanshan::applicants {
namespace {

class PersonListTest : public SelectionTest {
 protected:
  // The raw file, so that a comparison also covers the deletion marks and the header, which
  // reading records one by one would not show.
  std::string bytes() {
    std::ifstream in(perbase(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(PersonListTest, PackThatFailsTakesTheMarkBack) {
  // Eight records make the file larger than the 4096 bytes required below, while the first record
  // stays near its start.
  for (int i = 0; i < 8; ++i)
    addApplicant({{"NAME", "甲"}, {"ID", std::to_string(100 + i).c_str()}});
  const PersonList people(inst.places(), state.folders);
  data::ApplicantCondition unnumbered;
  unnumbered.setNumbering(data::ApplicantCondition::Numbering::Unnumbered);
  const auto rows = people.rows(unnumbered);
  ASSERT_EQ(rows.size(), 8u);
  const PersonRow first = rows.front();
  ASSERT_EQ(first.recno, 1u);
  const std::string before = bytes();
  // The first record's mark lies within the first 2 KB of the file; the
  // packed copy would not fit in them.
  ASSERT_GT(before.size(), 4096u);

  // The size limit is set in a child process because it lasts as long as the process does. The
  // parent stays without it and can later delete the same row normally.
  const pid_t child = fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond 2048 bytes returns an error where it would otherwise
    // kill the process, so the failure reaches the table code. The mark can still be written and
    // taken back, as it lies below the limit.
    const rlimit limit{2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The exit code tells the parent how the removal ended: 0 for a TableError, 1 for a normal
    // return, 2 for another exception.
    int status = 3;
    try {
      people.remove(first, ApplicantMode("DELETE"));
      status = 1;  // reported as done
    } catch (const table::TableError&) {
      status = 0;
    } catch (...) {
      status = 2;
    }
    // Leaves without running exit handlers or flushing output buffers copied from the parent, so
    // the child does not act as a second test run.
    _exit(status);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed pack is an error, never a success";
  EXPECT_EQ(bytes(), before) << "the table is as it was, mark and all";
  EXPECT_EQ(table::Table::open(perbase()).count(), 8u);

  // The row read before the failure is used again: it still fits because the table did not change.
  // Without the limit the pack goes through and 7 of 8 records remain.
  EXPECT_EQ(people.remove(first, ApplicantMode("DELETE")), PersonList::Removal::Removed);
  EXPECT_EQ(table::Table::open(perbase()).recordCount(), 7u);
}

// One state of the photo library. `make` builds it from the library folder and a folder outside
// the installation; `mark` is what the row must then show. The name becomes part of the test's
// name, so it has to consist of letters and digits.
struct PhotoCase {
  const char* name;
  std::function<void(const std::filesystem::path& library, const std::filesystem::path& outside)>
      make;
  const char* mark;
  friend void PrintTo(const PhotoCase& c, std::ostream* os) { *os << c.name; }
};

namespace fs = std::filesystem;
// Must agree with the ID and name of the applicant added in MarksTheRow, or no case would find a
// photo.
const std::string kPhoto = "110101198507150031甲.JPG";

const PhotoCase kPhotoCases[] = {
    {"Photo", [](const fs::path& lib, const fs::path&) { std::ofstream(lib / kPhoto) << "x"; },
     PersonList::kHasPhoto},
    {"PhotoInLowerCase",
     [](const fs::path& lib, const fs::path&) {
       std::ofstream(lib / "110101198507150031甲.jpg") << "x";
     },
     PersonList::kHasPhoto},
    {"NoPhoto", [](const fs::path&, const fs::path&) {}, PersonList::kNoPhoto},
    {"FolderInPlaceOfThePhoto",
     [](const fs::path& lib, const fs::path&) { fs::create_directory(lib / kPhoto); },
     PersonList::kNoPhoto},
    {"LinkWithinTheInstallation",
     [](const fs::path& lib, const fs::path&) {
       // The target lies in EMAIL, next to the library and so still within the installation.
       std::ofstream(lib.parent_path() / "kept.jpg") << "x";
       fs::create_symlink(lib.parent_path() / "kept.jpg", lib / kPhoto);
     },
     PersonList::kHasPhoto},
    {"LinkOutOfTheInstallation",
     [](const fs::path& lib, const fs::path& outside) {
       std::ofstream(outside / "shadow.jpg") << "x";
       fs::create_symlink(outside / "shadow.jpg", lib / kPhoto);
     },
     PersonList::kNoPhoto},
    {"LinkLeadingNowhere",
     [](const fs::path& lib, const fs::path&) {
       fs::create_symlink(lib / "gone.jpg", lib / kPhoto);
     },
     PersonList::kNoPhoto},
    {"LibraryLinkedOutOfTheInstallation",
     [](const fs::path& lib, const fs::path& outside) {
       std::ofstream(outside / kPhoto) << "x";
       // The link takes the library's own name, so the folder has to go first.
       fs::remove_all(lib);
       fs::create_directory_symlink(outside, lib);
     },
     PersonList::kNoPhoto},
};

class PersonListPhotoMark : public PersonListTest,
                            public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(PersonListPhotoMark, MarksTheRow) {
  const lanshan::testing::TempDir outside;
  addApplicant({{"NAME", "甲"}, {"ID", "110101198507150031"}});
  const fs::path library = inst.root() / "EMAIL" / "照片库";
  fs::create_directories(library);
  // Other people's photos beside it, as in an office's library.
  for (int i = 10; i < 30; ++i)
    std::ofstream(library / ("1101011985071501" + std::to_string(i) + "乙.JPG")) << "x";
  // Runs last, so a case may also replace the library with everything already in it.
  GetParam().make(library, outside.path());

  const auto rows = PersonList(inst.places(), state.folders).rows(data::ApplicantCondition());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, "110101198507150031  甲        " + std::string(GetParam().mark));
}

INSTANTIATE_TEST_SUITE_P(Library, PersonListPhotoMark, ::testing::ValuesIn(kPhotoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::applicants

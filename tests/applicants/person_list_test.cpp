// The deletion of the person list made whole or not at all: a pack that
// fails takes the deletion mark back, so the table is as it was.
#include "applicants/person_list.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "selection_fixture.h"

namespace lanshan::applicants {
namespace {

class PersonListTest : public SelectionTest {
 protected:
  std::string bytes() {
    std::ifstream in(perbase(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(PersonListTest, PackThatFailsTakesTheMarkBack) {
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

  const pid_t child = fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int status = 3;
    try {
      people.remove(first, ApplicantMode("DELETE"));
      status = 1;  // reported as done
    } catch (const table::TableError&) {
      status = 0;
    } catch (...) {
      status = 2;
    }
    _exit(status);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed pack is an error, never a success";
  EXPECT_EQ(bytes(), before) << "the table is as it was, mark and all";
  EXPECT_EQ(table::Table::open(perbase()).count(), 8u);

  EXPECT_EQ(people.remove(first, ApplicantMode("DELETE")), PersonList::Removal::Removed);
  EXPECT_EQ(table::Table::open(perbase()).recordCount(), 7u);
}

}  // namespace
}  // namespace lanshan::applicants

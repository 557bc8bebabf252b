// The city's returns waiting in A of the demo office: each merges into the
// demo's applicants as a clerk would find it, in the order the year brings
// them (numbers, test results, votes).
#include <gtest/gtest.h>

#include "data/installation_lock.h"
#include "exchange/city_return.h"
#include "exchange/city_return_merge.h"
#include "exchange/place_file.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::Record;

// The installation is a member, so the merges of one test build on each other in the same
// PERBASE.DBF while another test starts from its own demo.
class DemoReturns : public ::testing::Test {
 protected:
  CityReturn read(CityReturnKind kind) {
    const auto name = CityReturn::fileName(kind, "810");
    return CityReturn::read(PlaceFile::at(inst_.places(), folders_, data::ExchangePlace::DriveA, *name),
                            kind);
  }
  MergeOutcome merge(const CityReturn& r) {
    return CityReturnMerge::run(r, inst_.path(".\\DBF\\PERBASE.DBF"),
                                data::InstallationLock::fileFor(inst_.places(), folders_));
  }
  // Opens the table anew on each call, so that counts and records show the merge that has just
  // run.
  table::Table perbase() { return table::Table::open(inst_.path(".\\DBF\\PERBASE.DBF")); }
  static bool authorised(const Record& r) {
    const std::string c = r.text("SPECGRP");
    // rfind with position 0 can match only at the start, so this is a prefix test: "501" passes,
    // "401" does not.
    return c == "133" || c.rfind('5', 0) == 0;
  }

  testing::Installation inst_{testing::Installation::Tables::Demo};
  data::FolderSettings folders_;
};

TEST_F(DemoReturns, EachReturnMergesIntoTheDemoApplicants) {
  std::uint32_t unnumberedOfTheCity = 0, authorisedCount = 0;
  // Taken before the first merge, because the votes are expected to append one record.
  const std::uint32_t before = perbase().count();
  perbase().forEach([&](const Record& r) {
    const bool city = authorised(r) || r.text("SPECGRP").rfind('3', 0) == 0;
    if (city && r.isBlank("CODE")) ++unnumberedOfTheCity;
    if (authorised(r)) ++authorisedCount;
  });
  // Keeps the equality below from holding trivially on a demo with nobody left to number.
  ASSERT_GT(unnumberedOfTheCity, 10u);

  const MergeOutcome numbers = merge(read(CityReturnKind::Numbers));
  EXPECT_EQ(numbers.updated, static_cast<int>(unnumberedOfTheCity));
  EXPECT_EQ(numbers.notFound, 1) << "one person the district never reported";
  perbase().forEach([&](const Record& r) {
    if (authorised(r)) {
      EXPECT_FALSE(r.isBlank("CODE")) << r.text("NAME");
    }
  });

  // The district's own results of committees that no return touches.
  std::size_t failedBefore = 0;
  // The comparison adds 1 or 0 for each record. The sum has to be taken before the test results
  // are merged, as it is the base for the later difference.
  perbase().forEach([&](const Record& r) { failedBefore += r.text("DBRESULT") == "F"; });
  const CityReturn tests = read(CityReturnKind::TestResults);
  EXPECT_GE(tests.taken().size(), 5u);
  const MergeOutcome tested = merge(tests);
  EXPECT_EQ(tested.updated, static_cast<int>(tests.taken().size()));
  EXPECT_EQ(tested.notFound, 0);
  std::size_t failed = 0, keptTheirNumber = 0;
  perbase().forEach([&](const Record& r) {
    if (r.text("DBRESULT") == "F") ++failed;
    // Counts applicants of committees beginning with 4 who have a result and a CODE that does not
    // begin with 810, which shows that the merges left such a number in place.
    if (!r.isBlank("DBRESULT") && r.text("SPECGRP").rfind('4', 0) == 0 && !r.text("CODE").empty() &&
        r.text("CODE").rfind("810", 0) != 0)
      ++keptTheirNumber;
  });
  EXPECT_EQ(failed, failedBefore + 1);
  EXPECT_GE(keptTheirNumber, 1u) << "applicants numbered on receipt keep their numbers";

  const CityReturn votes = read(CityReturnKind::EvaluationResults);
  EXPECT_EQ(votes.question().rfind("指定位置有市人事局发来中高级授权评委会\n", 0), 0u);
  const MergeOutcome voted = merge(votes);
  EXPECT_EQ(voted.updated, static_cast<int>(authorisedCount));
  EXPECT_EQ(voted.appended, 1);
  EXPECT_EQ(perbase().count(), before + 1);
  std::size_t passed = 0, notPassed = 0;
  perbase().forEach([&](const Record& r) {
    if (r.text("TPRESULT") == "1") ++passed;
    if (r.text("TPRESULT") == "2") ++notPassed;
    if (!r.isBlank("TPRESULT")) {
      EXPECT_EQ(r.number("PWNO"), r.number("PASSNO") + r.number("FAILNO") + r.number("NONENO"));
      // Two thirds in whole numbers, without a division: with PWNO 9, six votes for give 18 >= 18
      // and a pass, five give 15 < 18 and no pass.
      EXPECT_EQ(r.text("TPRESULT") == "1", 3 * r.number("PASSNO") >= 2 * r.number("PWNO"))
          << r.text("NAME") << ": the vote result follows the two-thirds rule";
    }
  });
  // Both outcomes must occur, or the rule above would be checked from one side only.
  EXPECT_GT(passed, 0u);
  EXPECT_GT(notPassed, 0u);
}

}  // namespace
}  // namespace lanshan::exchange

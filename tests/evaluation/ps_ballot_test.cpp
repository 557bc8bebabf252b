// The rows of the committee's vote ballot, worded as the ballot words the
// results.
#include "evaluation/ps_ballot.h"

#include "evaluation/evaluation_fixture.h"

namespace lanshan::evaluation {
namespace {

// Checks PsBallot::row through a table of cases: each case stores an applicant, reads the record
// back by its number and compares the whole row at once. BAGNO is the last four digits of CODE, so
// 8103010012 gives 0012.
struct BallotCase {
  const char* name;
  testing::Fields applicant;
  PsBallot::Row row;
};

class PsBallotTest : public testing::EvaluationTest,
                     public ::testing::WithParamInterface<BallotCase> {};

TEST_P(PsBallotTest, RowOfTheApplicant) {
  const BallotCase& c = GetParam();
  const auto recno = applicant(c.applicant);
  EXPECT_EQ(PsBallot::row(stored(recno)), c.row);
}

// A DBRESULT of 2019 is worded 2019合格 and F is worded 不合格. An empty result is expected as a single
// blank, not as an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, PsBallotTest,
    ::testing::Values(
        BallotCase{"PassedBoth",
                   {{"CODE", "8103010012"}, {"NAME", "甲"}, {"PGRESULT", "1"}, {"DBRESULT", "2019"}},
                   {{"BAGNO", "0012"}, {"NAME", "甲"}, {"PGRESULT", "通过"}, {"DBRESULT", "2019合格"}}},
        BallotCase{"FailedBoth",
                   {{"CODE", "8103010013"}, {"NAME", "乙"}, {"PGRESULT", "2"}, {"DBRESULT", "F"}},
                   {{"BAGNO", "0013"}, {"NAME", "乙"}, {"PGRESULT", "未通过"}, {"DBRESULT", "不合格"}}},
        BallotCase{"NoResults",
                   {{"CODE", "8103010014"}, {"NAME", "丙"}, {"PGRESULT", ""}, {"DBRESULT", ""}},
                   {{"BAGNO", "0014"}, {"NAME", "丙"}, {"PGRESULT", " "}, {"DBRESULT", " "}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::evaluation

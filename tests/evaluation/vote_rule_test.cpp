// The vote result from the four counts, and the refusal of counts that do
// not add up.
#include "evaluation/vote_rule.h"

#include <gtest/gtest.h>

namespace lanshan::evaluation {
namespace {

// Both functions get the same counts, so a refusal does not silence the result: {10, 6, 3, 0}
// still gives "2" and is refused as well.
struct VoteCase {
  const char* name;
  VoteCounts counts;
  const char* result;       // TPRESULT
  const char* refusal;      // nullptr: the counts may be saved
};

class Vote : public ::testing::TestWithParam<VoteCase> {};

TEST_P(Vote, GivesTheResultAndRefusesCountsThatDoNotAddUp) {
  const VoteCase& c = GetParam();
  EXPECT_EQ(VoteRule::result(c.counts), c.result);
  const auto refusal = VoteRule::refusal(c.counts);
  if (c.refusal) {
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, c.refusal);
  } else {
    // gtest builds this message only when the check fails, so refusal holds a value wherever it is
    // dereferenced here.
    EXPECT_FALSE(refusal.has_value()) << *refusal;
  }
}

// The first count is the total and the second the votes for. Reaching two thirds exactly is
// enough: 6 of 9 compares 18 with 18 after cross-multiplying, while 65 of 99 compares 195 with 198
// and falls short. A zero total gives an empty result. The last three counts must add up to the
// first, so 3 + 1 + 0 against 3 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, Vote,
    ::testing::Values(VoteCase{"SixOfNineIsExactlyTwoThirds", {9, 6, 2, 1}, "1", nullptr},
                      VoteCase{"SixOfTenIsShort", {10, 6, 3, 1}, "2", nullptr},
                      VoteCase{"TwoOfThree", {3, 2, 1, 0}, "1", nullptr},
                      VoteCase{"NoCountsAtAll", {0, 0, 0, 0}, "", nullptr},
                      VoteCase{"CountsShortOfTheTotal", {10, 6, 3, 0}, "2", "票数输入不正确！"},
                      VoteCase{"EnoughForButTooManyVotes", {3, 3, 1, 0}, "2", "票数输入不正确！"},
                      VoteCase{"ZeroTotalWithVotes", {0, 2, 0, 0}, "", "票数输入不正确！"},
                      VoteCase{"AllFor", {99, 99, 0, 0}, "1", nullptr},
                      VoteCase{"OneShortOfTwoThirds", {99, 65, 34, 0}, "2", nullptr},
                      VoteCase{"TwoThirdsOfNinetyNine", {99, 66, 0, 33}, "1", nullptr},
                      VoteCase{"NobodyFor", {5, 0, 5, 0}, "2", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::evaluation

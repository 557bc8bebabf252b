/*
 * Applies the vote rule to counts: when they add up, 6 for of 9 gives 18 ≥ 18, hence "1".
 */
#include "evaluation/vote_rule.h"

namespace lanshan::evaluation {

std::string VoteRule::result(const VoteCounts& c) {
  if (c.total <= 0) return "";
  return c.addsUp() && 3 * c.votesFor >= 2 * c.total ? "1" : "2";
}

std::optional<std::string> VoteRule::refusal(const VoteCounts& c) {
  if (c.addsUp()) return std::nullopt;
  return "票数输入不正确！";
}

}  // namespace lanshan::evaluation

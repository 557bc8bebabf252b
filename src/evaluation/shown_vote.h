#pragma once
// What a vote navigator shows of the applicant it stands on, as a draft
// whose boxes are bound to it by name: the position, the bag number and
// name, the exceptional review and the ability test as worded for the
// navigators, the four counts as their boxes hold them, whether the vote
// is audited and, for the audit, the vote result ("评审结论").
#include <string>

#include "data/draft_fields.h"

namespace lanshan::evaluation {

class VoteNavigation;

struct ShownVote {
  std::string serialno;
  std::string bagno;
  std::string name;
  std::string review;  // 破格结论
  std::string test;    // 测试成绩
  std::string total, votesFor, against, abstained;
  std::string verdict;  // 评审结论
  bool audited = false;

  static ShownVote of(const VoteNavigation& navigation);
  static const data::DraftFields<ShownVote>& fields();
};

}  // namespace lanshan::evaluation

#pragma once
// PSINPUT: the entry of the committee's votes ("评审结果维护"), in record
// order; counts typed in are checked and saved when the applicant is left.
#include "evaluation/vote_navigator.h"

namespace lanshan::evaluation {

class Psinput : public VoteNavigator {
 public:
  Psinput(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
          QWidget* parent = nullptr);
};

}  // namespace lanshan::evaluation

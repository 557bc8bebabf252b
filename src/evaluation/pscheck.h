#pragma once
// PSCHECK: the audit of the committee's votes ("评审结果审核"), in record
// order; the audit button sets or clears the audit mark at once.
#include "evaluation/vote_navigator.h"

namespace lanshan::evaluation {

class Pscheck : public VoteNavigator {
 public:
  Pscheck(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
          QWidget* parent = nullptr);
};

}  // namespace lanshan::evaluation

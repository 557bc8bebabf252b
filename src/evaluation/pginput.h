#pragma once
// PGINPUT: the maintenance of the exceptional-review conclusions, in record order;
// a conclusion changed is saved when the applicant is left.
#include "evaluation/result_navigator.h"

namespace lanshan::evaluation {

class Pginput : public ResultNavigator {
 public:
  Pginput(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
          QWidget* parent = nullptr);
};

}  // namespace lanshan::evaluation

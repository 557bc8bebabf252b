#pragma once
// DBINPUT: the maintenance of the ability-test results, one applicant at a time in
// the order DBMDSTR; a result changed is saved when the applicant is left.
#include "evaluation/result_navigator.h"

namespace lanshan::evaluation {

class Dbinput : public ResultNavigator {
 public:
  Dbinput(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
          QWidget* parent = nullptr);
};

}  // namespace lanshan::evaluation

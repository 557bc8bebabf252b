#pragma once
// DBCHECK: the audit of the ability-test results, in record order; the audit
// button marks or clears the shown applicant's audit at once.
#include "evaluation/result_navigator.h"

namespace lanshan::evaluation {

class Dbcheck : public ResultNavigator {
 public:
  Dbcheck(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
          QWidget* parent = nullptr);
};

}  // namespace lanshan::evaluation

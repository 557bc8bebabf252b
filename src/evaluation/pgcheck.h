#pragma once
// PGCHECK: the audit of the exceptional-review conclusions, in record order; the
// audit button marks or clears the shown applicant's audit at once.
#include "evaluation/result_navigator.h"

namespace lanshan::evaluation {

class Pgcheck : public ResultNavigator {
 public:
  Pgcheck(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
          QWidget* parent = nullptr);
};

}  // namespace lanshan::evaluation

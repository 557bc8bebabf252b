#pragma once
// PS_COMBO: the condition dialog of the committee vote, over the numbered
// applicants of the chosen level and committee (the applicant number is
// required for every committee). "INPUT" opens PSINPUT, "CHECK" opens
// PSCHECK, "PRINT" prints the vote ballot PSTPB after the printer dialog.
#include <string_view>

#include "evaluation/result_combo.h"

namespace lanshan::evaluation {

class PsCombo : public ResultCombo {
  Q_OBJECT
 public:
  static std::optional<ResultDialogMode> modeOf(std::string_view word);

  PsCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent = nullptr);

 protected:
  void act(const ResultChoice& choice) override;
};

}  // namespace lanshan::evaluation

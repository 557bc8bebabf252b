#pragma once
// PGPY_COMBO: the condition dialog of the exceptional review, over the
// applicants of application type "04" (of an initial committee only the
// numbered ones). "INPUT" opens PGINPUT, "CHECK" opens PGCHECK, "PRINT"
// (opened as "PRINTT") prints the ballot PGPYTPB after the printer dialog.
#include <string_view>

#include "evaluation/result_combo.h"

namespace lanshan::evaluation {

class PgpyCombo : public ResultCombo {
  Q_OBJECT
 public:
  static std::optional<ResultDialogMode> modeOf(std::string_view word);

  PgpyCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent = nullptr);

 protected:
  void act(const ResultChoice& choice) override;
};

}  // namespace lanshan::evaluation

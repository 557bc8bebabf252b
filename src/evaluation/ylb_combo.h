#pragma once
// YLB_COMBO: the condition dialog of the results overview. It has one mode
// and takes no word: every applicant of the level and committee (of an
// initial committee numbered or not, of any other committee the numbered
// ones), in record order, with the three results, printed with the
// template PSJGYLB after the printer dialog, without a preview.
#include "evaluation/result_combo.h"

namespace lanshan::evaluation {

class YlbCombo : public ResultCombo {
  Q_OBJECT
 public:
  static ResultDialogMode mode();

  explicit YlbCombo(ui::Context& ctx, QWidget* parent = nullptr);

 protected:
  void act(const ResultChoice& choice) override;
};

}  // namespace lanshan::evaluation

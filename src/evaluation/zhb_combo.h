#pragma once
// ZHB_COMBO: the condition dialog of the comprehensive tables, the list of
// passed applicants and the hand-over of passed junior applicants to the
// issue of documents. Its mode words are compared whole: "PGPY" (the
// exceptional review's applicants, in record order), "PSB" (by bag number)
// and "PS" (by specialty) preview the comprehensive table ZHB-PS1;
// "ZC_PRINT" previews the list ZC_PASS1 of the applicants who passed the
// vote and have no document number yet; "ZC_FILE" offers the junior level
// alone and hands the passed junior applicants without a document number
// to its receiver (zc_file_hand_over.h).
#include <string_view>

#include "evaluation/result_combo.h"
#include "evaluation/zc_file_hand_over.h"

namespace lanshan::evaluation {

class ZhbCombo : public ResultCombo {
  Q_OBJECT
 public:
  static std::optional<ResultDialogMode> modeOf(std::string_view word);

  ZhbCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent = nullptr);

  // Who receives the "ZC_FILE" hand-over; without one nothing is opened.
  void setReceiver(ZcFileReceiver receiver) { receiver_ = std::move(receiver); }

 protected:
  void act(const ResultChoice& choice) override;

 private:
  void handOver(const ResultChoice& choice);
  ZcFileReceiver receiver_;
};

}  // namespace lanshan::evaluation

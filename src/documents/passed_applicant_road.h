#pragma once
// The road of the passed junior applicants to their documents: the results
// dialog ZHB_COMBO in mode "ZC_FILE" chooses the committee, and each of its
// confirmations hands the applicants it found to TOPRN.
#include <QWidget>

#include "evaluation/zc_file_hand_over.h"
#include "ui/context.h"

namespace lanshan::documents {

struct PassedApplicantRoad {
  // TOPRN over the dialog for one hand-over.
  static void receive(ui::Context& ctx, const evaluation::ZcFileHandOver& handOver, QWidget* dialog);
  // ZHB_COMBO "ZC_FILE" with TOPRN as its receiver.
  static void open(ui::Context& ctx, QWidget* parent);
};

}  // namespace lanshan::documents

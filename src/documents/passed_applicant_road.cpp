/*
 * Links the results dialog to TOPRN: the dialog is opened with a callback, which turns a hand-over
 * into TOPRN's own form of it and runs that form over the dialog.
 */
#include "documents/passed_applicant_road.h"

#include "documents/toprn.h"
#include "evaluation/evaluation_bars.h"

namespace lanshan::documents {

void PassedApplicantRoad::receive(ui::Context& ctx, const evaluation::ZcFileHandOver& handOver,
                                  QWidget* dialog) {
  ToprnHandOver toprn{handOver.condition, ToprnHandOver::committeeOf(handOver.condition),
                      handOver.levelname, handOver.specgrpname};
  Toprn form(ctx, std::move(toprn), dialog);
  form.run();
}

void PassedApplicantRoad::open(ui::Context& ctx, QWidget* parent) {
  evaluation::openZhbCombo(ctx, "ZC_FILE", parent,
                           [&ctx](const evaluation::ZcFileHandOver& handOver, QWidget* dialog) {
                             // The callback holds ctx by reference, so ctx must outlive it.
                             receive(ctx, handOver, dialog);
                           });
}

}  // namespace lanshan::documents

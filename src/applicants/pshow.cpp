/*
 * Shows one applicant, found by record number, in a display panel. The constructor reads the
 * record, turns its codes into names in `shown_`, and only then builds the boxes, because `build`
 * fills the panel from `shown_`.
 */
#include "applicants/pshow.h"

#include <QGridLayout>

#include "applicants/applicant_form_data.h"
#include "applicants/applicant_display_panel.h"
#include "applicants/displayed_record.h"
#include "ui/display_boxes.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;  // the help topic stays the caller's
  return {"PSHOW", q("市内评审（含区局自评）申报人员数据显示"), b};
}

}  // namespace

Pshow::Pshow(ui::Context& ctx, std::uint32_t recno, QWidget* parent)
    : SystemForm(ctx, options(), parent) {
  bool read = false;
  // The applicant table is read and closed before the code tables are.
  const auto record = readDisplayedRecord(ctx, this, recno, read);
  if (record) {
    const ApplicantFormData data(ctx.places, ctx.state.folders);
    // Replaces the earlier flag: a record that was read still counts as not loaded when its code
    // tables fail.
    read = ui::guarded(ctx.interaction, this, [&] { shown_ = ApplicantTexts::of(*record, data.names()); });
  }
  // The boxes are built even after a failure, with `shown_` left at its defaults.
  setLoaded(read);
  build();
}

void Pshow::build() {
  auto* panel = new ApplicantDisplayPanel({.receiptRows = true}, this);
  panel->fill(shown_);
  auto* grid = new QGridLayout;
  grid->addWidget(panel, 0, 0);
  ui::DisplayBoxes::layOut(this, grid, QStringLiteral("退    出"));
}

}  // namespace lanshan::applicants

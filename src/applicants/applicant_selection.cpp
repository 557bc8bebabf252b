/*
 * Runs a selection dialog, copies its answer out, and opens the form that works on that answer.
 * Each dialog lives in an inner block, so it is destroyed before the next form or message appears.
 */
#include "applicants/applicant_selection.h"

#include <optional>

#include "applicants/f_combo.h"
#include "applicants/f_id.h"
#include "applicants/pchoice.h"
#include "applicants/prnout.h"
#include "applicants/pshow.h"
#include "ui/table_error.h"

namespace lanshan::applicants {

void selectApplicants(ui::Context& ctx, const std::string& mode, QWidget* parent) {
  std::optional<data::ApplicantCondition> condition;
  std::optional<ApplicantMode> chosen;
  {
    Fcombo dialog(ctx, mode, parent);
    dialog.run();
    condition = dialog.condition();
    chosen = dialog.mode();
  }
  // No condition means the dialog gave no selection. The mode is dereferenced only after this
  // test, so the dialog must supply a mode whenever it supplies a condition.
  if (!condition) return;
  if (chosen->printing()) {
    Prnout form(ctx, PrnoutRoad::applicants(*condition, chosen->word()), parent);
    form.run();
  } else {
    Pchoice form(ctx, *condition, chosen->word(), parent);
    form.run();
  }
}

void findApplicantById(ui::Context& ctx, QWidget* parent) {
  std::optional<std::uint32_t> found;
  {
    Fid dialog(ctx, parent);
    dialog.run();
    // Leaving without confirming ends silently; only a confirmed search without a match brings the
    // message.
    if (!dialog.confirmed()) return;
    found = dialog.found();
  }
  if (!found) {
    ctx.interaction.stop(parent, QString::fromUtf8(Fid::kNotFound),
                         QString::fromUtf8(ui::kSystemInfo));
    return;
  }
  Pshow form(ctx, *found, parent);
  form.run();
}

}  // namespace lanshan::applicants

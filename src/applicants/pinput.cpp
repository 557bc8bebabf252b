/*
 * Saves an entered applicant as a new record through EntrySaveStore, passing the current year and
 * the thresholds from the form's lists, and returns what showSaveOutcome() makes of the result.
 */
#include "applicants/pinput.h"

#include "applicants/applicant_save_outcome.h"
#include "applicants/entry_save_store.h"
#include "text/dates.h"

namespace lanshan::applicants {

Pinput::Pinput(ui::Context& ctx, std::shared_ptr<ApplicantFormPickers> pickers, QWidget* parent)
    : ApplicantForm(ctx, Mode::Entry, std::move(pickers), parent) {}

bool Pinput::store(const data::ApplicantDraft& draft) {
  const EntrySaveStore store(context().places, context().state, lists().thresholds);
  return showSaveOutcome(context().interaction, this, store.append(draft, text::today().year));
}

}  // namespace lanshan::applicants

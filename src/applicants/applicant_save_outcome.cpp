/*
 * Turns the outcome of a save into at most one message and a yes or no for the calling form: only
 * a stored applicant gives true, and that case shows nothing.
 */
#include "applicants/applicant_save_outcome.h"

#include "applicants/eligibility.h"
#include "applicants/entry_save.h"
#include "ui/messshow.h"
#include "ui/table_error.h"

namespace lanshan::applicants {

bool showSaveOutcome(ui::Interaction& interaction, QWidget* parent, const EntrySaveOutcome& out) {
  switch (out.kind) {
    case EntrySaveOutcome::Kind::FieldErrors:
      // The separate error lines are joined into one text, so the operator sees all of them in a
      // single message.
      interaction.messshow(parent, QString::fromStdString(EntrySave::joined(out.lines)),
                           QString::fromUtf8(kSaveErrorTitle));
      return false;
    case EntrySaveOutcome::Kind::NotEligible:
      interaction.stop(parent, QString::fromUtf8(kNotEligibleMessage),
                       QString::fromUtf8(kNotEligibleTitle));
      return false;
    case EntrySaveOutcome::Kind::WriteFailed:
    case EntrySaveOutcome::Kind::Stale:
      // Nothing was stored: every value stays for the next attempt.
      interaction.stop(parent, QString::fromStdString(out.failure),
                       QString::fromUtf8(ui::kSystemInfo));
      return false;
    case EntrySaveOutcome::Kind::Saved:
      return true;
  }
  // Reached only if the kind holds none of the listed values; it then counts as not stored.
  return false;
}

}  // namespace lanshan::applicants

/*
 * Loads one stored applicant into the entry form and writes the corrected draft back to the same
 * record. open() fills the form, store() rewrites the record and stored() closes the dialog.
 * Whenever open() cannot fill the form, it marks it as not loaded.
 */
#include "applicants/pmodify.h"

#include "applicants/applicant_save_outcome.h"
#include "applicants/entry_save_store.h"
#include "data/perbase_store.h"
#include "text/dates.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::applicants {

Pmodify::Pmodify(ui::Context& ctx, std::uint32_t recno,
                 std::shared_ptr<ApplicantFormPickers> pickers, QWidget* parent)
    : ApplicantForm(ctx, Mode::Modify, std::move(pickers), parent), recno_(recno) {
  // recno_ is already set here, and a virtual call inside a constructor reaches this class's own
  // open().
  if (loaded()) open();
}

void Pmodify::open() {
  std::optional<table::Record> record;
  const bool read = ui::guarded(context().interaction, this, [&] {
    record = data::PerbaseStore(context().places, context().state.folders).live(recno_);
  });
  if (!read) {
    setLoaded(false);
    return;
  }
  if (!record || !text::trim(record->text("CODE")).empty()) {
    // The list that chose the record read it moments ago; a pack or a
    // numbering elsewhere since then leaves nothing to correct here.
    context().interaction.stop(this, QString::fromUtf8(EntrySaveStore::kStaleRecord),
                               QString::fromUtf8(ui::kSystemInfo));
    setLoaded(false);
    return;
  }
  data::ApplicantDraft d;
  if (!ui::guarded(context().interaction, this,
                   [&] { d = data::ApplicantDraft::fromRecord(*record); })) {
    setLoaded(false);
    return;
  }
  // The ID as first read is kept apart from the draft, because the operator may change the ID and
  // rewrite() is given both.
  idtmp_ = text::trim(d.id);
  editing(idtmp_, recno_);
  showDraft(d);
  showPhotoAtOpening();
}

bool Pmodify::store(const data::ApplicantDraft& draft) {
  const EntrySaveStore store(context().places, context().state, lists().thresholds);
  const auto out = store.rewrite(recno_, idtmp_, draft, text::today().year);
  // The policy choice is disabled before the outcome is shown.
  if (out.kind == EntrySaveOutcome::Kind::NotEligible) disablePolicy();
  return showSaveOutcome(context().interaction, this, out);
}

void Pmodify::stored() {
  resetForNext(false);
  // This text lives in the shared state and would outlast the form.
  context().state.dspec_1.clear();
  leave(QDialog::Accepted);
}

}  // namespace lanshan::applicants

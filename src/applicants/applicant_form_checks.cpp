#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save_store.h"
#include "text/dates.h"
#include "text/strings.h"

// What leaving the name, the ID and the foreign-language result checks: the
// ID's form and birth date, a duplicate (for the modification only when the
// ID differs from the one loaded), the age, the result lists of the age,
// the regional exemption.
namespace lanshan::applicants {
using namespace applicant_form_internal;

void ApplicantForm::editing(std::string idAtOpening, std::uint32_t recno) {
  idAtOpening_ = text::trim(idAtOpening);
  ownRecord_ = recno;
}

void ApplicantForm::leaveName() {
  w_->name->setValue(EntryChecks::cleanName(w_->name->value()));
  photoLookup(true);
}

void ApplicantForm::resultLists(bool male, int age) {
  const std::string& unit = context().state.mycompcode;
  w_->english->setList(
      Rules::resultList(lists_.languages, EntryChecks::languageAgeExemptionOffered(male, age, unit)));
  w_->computer->setList(
      Rules::resultList(lists_.computers, EntryChecks::computerAgeExemptionOffered(male, age, unit)));
  draft_.englishcode.clear();
  draft_.computercode.clear();
}

void ApplicantForm::leaveId() {
  const IdReading id = EntryChecks::readId(w_->id->value());
  if (id.fault == IdReading::Fault::Length) {
    complain(wording_.idLengthComplaint, w_->id);
    return photoLookup(false);
  }
  if (id.fault == IdReading::Fault::BirthDate) {
    complain(kIdBirthDateComplaint, w_->id);
    return photoLookup(false);
  }
  if (!idAtOpening_ || id.id != *idAtOpening_) {
    const EntrySaveStore store(context().places, context().state, lists_.thresholds);
    // A table that cannot be read is said so; the save searches again.
    tables([&] {
      if (store.idTaken(id.id, ownRecord_)) complain(kIdDuplicateComplaint, w_->id);
    });
  }
  w_->birthdate->setValue(id.birthDate);
  w_->sex->setText(id.male ? q("男") : q("女"));
  draft_.sex = id.male;
  draft_.birthdate = id.birthDate;
  const int age = text::today().year - id.birthYear;
  if (EntryChecks::tooOld(age, context().state.mycompcode))
    context().interaction.stop(this, q(kTooOldMessage), q(kSystemInfo));
  resultLists(id.male, age);
  photoLookup(false);
}

void ApplicantForm::leaveForeignLanguage() {
  if (w_->english->hasChoice()) draft_.englishcode = w_->english->chosenCode();
  if (draft_.englishcode != "05") return;
  const std::string level = w_->level->hasChoice() ? w_->level->chosenCode() : draft_.levelcode;
  const int birthYear = text::readTextDate(w_->birthdate->value()).year;
  if (EntryChecks::regionalExemptionOk(context().state.mycompcode, level,
                                       draft_.sex.value_or(false), birthYear,
                                       text::today().year))
    return;
  context().interaction.stop(this, q(kRegionalMessage), q(kSystemInfo));
  fields().keepFocus();
}

}  // namespace lanshan::applicants

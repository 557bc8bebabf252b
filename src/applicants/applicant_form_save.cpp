#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"

// The save and what follows it: the draft read from the form goes to the
// store of the form's kind (PINPUT appends, PMODIFY rewrites); a stored
// applicant readies the entry for the next one, with the company and unit
// nature kept, or closes the modification.
namespace lanshan::applicants {
using namespace applicant_form_internal;

void ApplicantForm::save() {
  if (store(draft())) stored();
}

void ApplicantForm::clearForm() {
  resetForNext(false);
  say({});
}

void ApplicantForm::resetForNext(bool afterSave) {
  auto& w = *w_;
  const std::string ownercode = draft_.ownercode;
  draft_ = data::ApplicantDraft{};
  draft_.ownercode = ownercode;
  specgrpName_.clear();
  members_.clear();
  qualifier().clear();
  w.reeduc->setValue("F");
  w.fenliu->setChecked(false);
  w.educ2Tick->setQuietly(false);
  w.post2Tick->setQuietly(false);
  setSecondEducation(false);
  setEarlierPost(false);
  clearSecondTitle();
  for (ui::TextEditor* t : {w.name, w.id, w.sex, w.birthdate, w.college1, w.sspec1, w.dspec1,
                            w.dage, w.oproff1, w.total1, w.position})
    t->clear();
  w.grad1->month()->clear();
  w.level->clearChoice();
  w.specgrp->clearAll();
  w.klass->setList(lists_.classes);
  w.educ1->clearChoice();
  w.educ2->clearChoice();
  binding_.clear({"DSPEC", "NPROFF"});
  w.english->clearChoice();
  w.computer->clearChoice();
  w.noeduc->clearAll();
  w.noeduc->setEnabled(afterSave);
  w.dspec1->setEnabled(false);
  w.dspec1Caption->clear();
  w.dageCaption->setText(q("专业年限"));
  for (ui::YearMonthEditor* g : {w.grad1, w.grad2})
    g->year()->setText(afterSave ? q(kPrefilledYear) : QString());
  for (ui::TextEditor* t : {w.excellent, w.good, w.pass}) t->setText(q("0"));
  w.photo->clear();
  if (isMaximized() && mode_ == Mode::Entry) ui::showNormalSize(this);
}

void ApplicantForm::disablePolicy() { w_->policy->setEnabled(false); }

}  // namespace lanshan::applicants

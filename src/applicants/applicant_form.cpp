/*
 * Sets up the applicant form that entry and modification share. The mode chooses the wording,
 * title, help topic and whether the window is maximised. The constructor builds and binds the
 * boxes, reads the code lists from the tables, and gives the boxes their first contents only if
 * that reading succeeded. Table work goes through tables(), whose result tells the caller whether
 * to go on.
 */
#include "applicants/applicant_form.h"

#include <QPixmap>

#include "text/gbk.h"
#include "text/strings.h"

#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

const ApplicantFormWording& wordingOf(data::ApplicantCascade::Mode mode) {
  return mode == data::ApplicantCascade::Mode::Entry ? entryWording() : modifyWording();
}

ui::SystemForm::Options optionsOf(data::ApplicantCascade::Mode mode) {
  const ApplicantFormWording& w = wordingOf(mode);
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.helpTopic = w.helpTopic;
  b.maximised = mode == data::ApplicantCascade::Mode::Modify;
  return {w.name, QString::fromUtf8(w.title), b};
}

}  // namespace

// A null pickers is replaced by a default set, so later code uses pickers_ without a test.
ApplicantForm::ApplicantForm(ui::Context& ctx, Mode mode,
                             std::shared_ptr<ApplicantFormPickers> pickers, QWidget* parent)
    : SystemForm(ctx, optionsOf(mode), parent),
      mode_(mode),
      wording_(wordingOf(mode)),
      pickers_(pickers ? std::move(pickers) : std::make_shared<ApplicantFormPickers>()),
      w_(std::make_unique<Widgets>()),
      binding_(data::ApplicantDraft::fields()),
      data_(ctx.places, ctx.state.folders) {
  // load() fits box widths, so the boxes must exist by then; startState() needs the lists that
  // load() fetched.
  build();
  layOut();
  bind();
  hook();
  load();
  if (loaded()) startState();
}

ApplicantForm::~ApplicantForm() = default;

void ApplicantForm::say(const QString& text) { fields().say(text); }

void ApplicantForm::complain(const char* text, ui::FieldEditor* focusBack) {
  fields().complain(q(text), focusBack);
}

bool ApplicantForm::tables(const std::function<void()>& work) {
  return ui::guarded(context().interaction, this, work);
}

// This is the login state's own string, not a copy. It outlives the form and a re-login, which is
// why startState() clears it.
std::string& ApplicantForm::qualifier() { return context().state.dspec_1; }

// ---------------------------------------------------------------- loading

void ApplicantForm::load() {
  setLoaded(tables([this] { lists_ = data_.load(); }));
  if (!loaded()) return;
  w_->dspec->fitNames(lists_.specialtyNameWidth);
  w_->nproff->fitNames(lists_.titleNameWidth);
  w_->nproff1->fitNames(lists_.secondTitleNameWidth);
  // The box is fitted to the widest of the committee lists: widths 16, 24 and 20 give 24.
  int committeeWidth = 0;
  for (const auto& l : lists_.committees) committeeWidth = std::max(committeeWidth, l.nameWidth());
  w_->specgrp->fitNames(committeeWidth);
}

void ApplicantForm::startState() {
  auto& w = *w_;
  w.policy->setEnabled(false);
  qualifier().clear();
  w.owner->setList(lists_.owners);
  w.level->setList(lists_.levels);
  w.klass->setList(lists_.classes);
  w.educ1->setList(lists_.educs);
  w.educ2->setList(lists_.educs);
  w.english->setList(Rules::resultList(lists_.languages, true));
  w.computer->setList(Rules::resultList(lists_.computers, true));
  resetForNext(false);
  for (auto* g : {w.grad1, w.grad2}) g->year()->clear();
  w.company->clear();
  // Modify mode ends here, with the company left empty.
  if (mode_ != Mode::Entry) return;
  // The company and unit nature of the last applicant entered.
  tables([this] {
    if (const auto last = data_.lastApplicant()) {
      w_->company->setValue(last->company);
      // The draft takes the code only if the list has it; ownerCaptions() runs either way.
      if (w_->owner->chooseCode(last->ownercode)) draft_.ownercode = w_->owner->chosenCode();
      ownerCaptions();
    }
  });
}

void ApplicantForm::policy() {
  const auto d = draft();
  std::string text;
  // If the reading fails, no policy window opens.
  if (!tables([&] { text = data_.policy(d.nproffcode, d.specgrpcode, wording_.policyHeading); }))
    return;
  pickers_->policy(context(), q(text), this);
}

}  // namespace lanshan::applicants

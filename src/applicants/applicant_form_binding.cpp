/*
 * Ties the boxes of the form to the fields of one applicant's draft and carries values both ways.
 * bind() registers the boxes, with hooks where plain showing, reading or clearing is not enough;
 * showDraft() shows a stored applicant through them, and draft() reads the boxes back over the
 * copy kept in draft_. A code whose box shows no choice lives on in draft_, and the qualifier
 * lives in the login state. showDraft() needs bind() and hook() to have run, and fills the lists
 * before loading the codes chosen in them.
 */
#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "data/table_catalogue.h"
#include "text/dates.h"
#include "text/strings.h"

// The form's editors bound to the applicant's draft: what loading a stored
// applicant shows in each, and what reading the form back takes from each.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

using Draft = data::ApplicantDraft;
using Hooks = ui::DraftBinding<Draft>::Hooks;

// A year box as the draft holds it: what was typed, padded to four places.
std::optional<std::string> paddedYear(const ui::FieldEditor& e) {
  const QString y = QString::fromStdString(e.value());
  // An empty box stays empty instead of turning into four spaces; "85" is read as "85" and two
  // spaces, and a longer text is not cut.
  return y.isEmpty() ? std::string() : y.leftJustified(4, QLatin1Char(' ')).toStdString();
}

}  // namespace

void ApplicantForm::bind() {
  auto& w = *w_;
  auto& b = binding_;
  // A list that shows the stored code's name, looked up in its code table,
  // though its rows are built only when it is entered.
  auto named = [this](ui::CodeListEditor* box, const char* table,
                      std::string Draft::*code) -> Hooks {
    // The name is declared outside the table work, so a lookup that fails leaves it empty and the
    // box blank. The code itself is not touched here; it stays in draft_.
    return {.show = [this, box, table, code](const Draft& d) {
      std::string name;
      tables([&] { name = data_.nameIn(table, d.*code); });
      box->clearAll();
      box->showText(q(name));
    }};
  };
  // Read with the same cleaning that leaveName() applies, so a draft taken before the box was left
  // still gets the cleaned name.
  b.bind(*w.name, {.read = [](const ui::FieldEditor& e) {
           return std::optional(EntryChecks::cleanName(e.value()));
         }});
  b.bind(*w.id);
  b.bind(*w.birthdate);
  b.bind(*w.company);
  b.bind(*w.owner);
  b.bind(*w.level);
  b.bind(*w.klass);
  // A code the level's list lacks cannot be chosen, so the name looked up beforehand is shown in
  // its place; showDraft() must fill the list and specgrpName_ before the load.
  b.bind(*w.specgrp, {.show = [this](const Draft& d) {
           w_->specgrp->setValue(d.specgrpcode);
           if (!w_->specgrp->hasChoice() && !specgrpName_.empty())
             w_->specgrp->showText(q(specgrpName_));
         }});
  b.bind(*w.fenliu);
  b.bind(*w.grad1->year(), {.read = paddedYear});
  b.bind(*w.grad1->month());
  b.bind(*w.college1);
  b.bind(*w.sspec1);
  b.bind(*w.educ1);
  // The fields behind a tick are emptied and switched by it; what the
  // draft holds for them is shown afterwards.
  b.bind(*w.educ2Tick, {.show = [this](const Draft& d) {
           w_->educ2Tick->setQuietly(d.secondEducation);
           // The quiet tick leaves the switching to this call, which also empties the boxes and
           // runs the cascade on draft_; hence the flag and the code are put back from d after it.
           setSecondEducation(d.secondEducation);
           draft_.secondEducation = d.secondEducation;
           draft_.educ2 = d.educ2;
         }});
  b.bind(*w.grad2->year(), {.read = paddedYear});
  b.bind(*w.grad2->month());
  b.bind(*w.college2);
  b.bind(*w.sspec2);
  b.bind(*w.educ2);
  b.bind(*w.dspec, named(w.dspec, data::TableCatalogue::kSpefield.file, &Draft::dspeccode));
  b.bind(*w.dage);
  b.bind(*w.oproff1);
  b.bind(*w.total1);
  b.bind(*w.post2Tick, {.show = [this](const Draft& d) {
           w_->post2Tick->setQuietly(d.earlierPost);
           setEarlierPost(d.earlierPost);
           draft_.earlierPost = d.earlierPost;
           draft_.oproff2 = d.oproff2;
           draft_.total2 = d.total2;
         }});
  b.bind(*w.oproff2);
  b.bind(*w.total2);
  b.bind(*w.nproff, named(w.nproff, data::TableCatalogue::kProff.file, &Draft::nproffcode));
  // The second title is ticked only when its stored code has a name.
  b.bind(*w.nproff1Tick, {.show = [](const Draft&) {}});
  b.bind(*w.nproff1, {.show =
                          [this](const Draft& d) {
                            std::string name;
                            tables([&] {
                              name = data_.nameIn(data::TableCatalogue::kProff1.file,
                                                  d.nproff1code);
                            });
                            // A stored code that is empty, or that the table has no name for,
                            // counts as no second title: the tick is off, the box is blank and
                            // disabled, and draft_ loses the code as well.
                            const bool on = !d.nproff1code.empty() && !name.empty();
                            w_->nproff1Tick->setQuietly(on);
                            w_->nproff1->clearAll();
                            w_->nproff1->setEnabled(on);
                            if (on) w_->nproff1->showText(q(name));
                            draft_.secondTitle = on;
                            draft_.nproff1code = on ? d.nproff1code : std::string();
                          },
                      .clear =
                          [this] {
                            w_->nproff1->clearAll();
                            w_->nproff1->setEnabled(false);
                          }});
  b.bind(*w.excellent);
  b.bind(*w.good);
  b.bind(*w.pass);
  b.bind(*w.english);
  b.bind(*w.computer);
  b.bind(*w.reeduc);
  b.bind(*w.noeduc, {.show = [this](const Draft& d) { showAbilityTest(d); },
                     .clear =
                         [this] {
                           w_->noeduc->clearAll();
                           w_->noeduc->setEnabled(false);
                         }});
  b.bind(*w.position, {.show = [this](const Draft& d) {
           w_->position->setValue(text::trim(d.position) + "  ");
         }});
}

data::ApplicantDraft ApplicantForm::draft() const {
  // Starts from the kept copy, so a code whose box shows no choice survives, then lays the boxes
  // over it.
  data::ApplicantDraft d = draft_;
  binding_.read(d);
  if (!d.secondEducation) d.educ2.code.clear();
  d.dspec_1 = context().state.dspec_1;
  d.abilityTestShown = !w_->noeduc->currentText().isEmpty();
  return d;
}

void ApplicantForm::showDraft(const data::ApplicantDraft& d) {
  auto& w = *w_;
  draft_ = d;
  qualifier() = d.dspec_1;
  // The lists the stored codes are chosen in, as the form builds them.
  w.klass->setList(lists_.classes);
  fillCommitteeList();
  tables([&] { specgrpName_ = data_.committeeName(d.specgrpcode); });
  if (Rules::initialCommittee(d.specgrpcode))
    tables([&] { members_ = data_.members(d.specgrpcode); });
  // The result lists of the applicant's age, from the stored birth date.
  const int birthYear = text::readTextDate(d.birthdate).year;
  // The age is the plain difference of the years, month and day ignored: born in December 1980
  // counts as 40 throughout 2020. A missing sex is taken as female.
  resultLists(d.sex.value_or(false), text::today().year - birthYear);
  // resultLists() empties both codes, so they are restored before the load.
  draft_.englishcode = d.englishcode;
  draft_.computercode = d.computercode;

  binding_.load(d);

  w.sex->setText(d.sex.value_or(false) ? q("男") : q("女"));
  w.company->onLeave();
  ownerCaptions();
  w.dageCaption->setText(EntrySave::practisingTitle(d.nproffcode) ? q("执业年限") : q("专业年限"));
  if (Rules::collegeLengthTitle(d.nproffcode)) {
    if (Cascade::collegeEducation(d.educ1.code))
      w.educ1->showText(q(Rules::storedCollegeEducationText(w.educ1->chosenName(), d.dspec_1)));
    else if (d.secondEducation && Cascade::collegeEducation(d.educ2.code))
      w.educ2->showText(q(Rules::storedCollegeEducationText(w.educ2->chosenName(), d.dspec_1)));
  }
  showQualifierAtOpening();
  w.policy->setEnabled(true);
}

// The ability test: types "04" and "06" show "应测试" unless the stored
// state is a pass ("05", 测试合格), which is shown and kept.
void ApplicantForm::showAbilityTest(const data::ApplicantDraft& d) {
  auto& w = *w_;
  const bool required = Rules::abilityTestType(d.classcode);
  const std::string stored = text::trim(d.noeduccode);
  // A stored pass is withheld from the rule and looked for in the list below. For type "04" with
  // "05" stored the rule gets an empty code; if the list offers "05" that is chosen, otherwise the
  // preset applies.
  const auto ability =
      Rules::abilityTest(lists_.noans, d.classcode, required && stored == "05" ? "" : stored);
  w.noeduc->setList(ability.list);
  draft_.noeduccode = stored;
  if (required && stored == "05" && w.noeduc->chooseCode("05")) {
    draft_.noeduccode = "05";
  } else if (required) {
    if (ability.preset) w.noeduc->setCurrentIndex(static_cast<int>(*ability.preset));
    draft_.noeduccode = ability.presetCode;
  } else if (stored == "00" || stored == "01" || stored == "05") {
    w.noeduc->chooseCode(stored);
  } else {
    // Any other code leaves the box without a choice but is still kept in draft_.
    w.noeduc->clearChoice();
  }
  w.noeduc->setEnabled(true);
}

void ApplicantForm::showQualifierAtOpening() {
  auto& w = *w_;
  const std::string& dspec_1 = qualifier();
  const std::string specialty = draft_.dspeccode;
  w.dspec1->clear();
  if (Cascade::martialSpecialty(specialty))
    w.dspec1->setValue(dspec_1.starts_with("1") ? "(武功类)" : "(非武功类)");
  if (Rules::typedName(specialty)) {
    w.dspec1->setValue(dspec_1);
    w.dspec1->setEnabled(true);
    w.dspec1Caption->setText(q("专业名称"));
  } else {
    w.dspec1->setEnabled(false);
    w.dspec1Caption->clear();
  }
  if (!Rules::containsTeacher(specgrpName_)) return;
  w.dspec1Caption->setText(q("任教学段"));
  std::string shown = Rules::stageSuffix(dspec_1);
  // An empty qualifier gives '0', outside '1' to '3', so the substr(1) below runs only when there
  // is a first character to skip. For "716" the qualifier "2abc" shows "abc" followed by the stage
  // suffix.
  const char stage = dspec_1.empty() ? '0' : dspec_1[0];
  if (specialty == "716" && stage >= '1' && stage <= '3')
    shown = text::trim(dspec_1.substr(1)) + shown;
  w.dspec1->setValue(shown);
}

}  // namespace lanshan::applicants

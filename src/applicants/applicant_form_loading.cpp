#include <QPixmap>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "data/table_catalogue.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

// The modification's opening: a stored applicant shown in the boxes and
// lists, its codes kept behind boxes that cannot show them.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

bool beginsWith(std::string_view v, std::string_view p) { return v.substr(0, p.size()) == p; }

// The box shows the row of the code; a code the list lacks leaves it empty.
void showCode(ui::CodeListEditor* box, const std::string& code) {
  if (!code.empty()) box->chooseCode(code);
}

}  // namespace

void ApplicantForm::showDraft(const data::ApplicantDraft& d) {
  auto& w = *w_;
  draft_ = d;
  qualifier() = d.dspec_1;
  w.name->setValue(d.name);
  w.id->setValue(d.id);
  w.sex->setText(d.sex.value_or(false) ? q("男") : q("女"));
  w.birthdate->setValue(d.birthdate);
  w.company->setValue(d.company);
  w.company->onLeave();
  showCode(w.owner, d.ownercode);
  ownerCaptions();
  showCode(w.level, d.levelcode);
  w.klass->setList(lists_.classes);
  showCode(w.klass, d.classcode);

  fillCommitteeList();
  showCode(w.specgrp, d.specgrpcode);
  tables([&] { specgrpName_ = data_.committeeName(d.specgrpcode); });
  if (!w.specgrp->hasChoice() && !specgrpName_.empty()) w.specgrp->showText(q(specgrpName_));
  if (Rules::initialCommittee(d.specgrpcode))
    tables([&] { members_ = data_.members(d.specgrpcode); });

  w.fenliu->setChecked(d.fenliu);
  w.grad1->year()->setValue(d.educ1.year);
  w.grad1->month()->setValue(d.educ1.month);
  w.college1->setValue(d.educ1.college);
  w.sspec1->setValue(d.educ1.subject);
  showCode(w.educ1, d.educ1.code);
  w.educ2Tick->setQuietly(d.secondEducation);
  setSecondEducation(d.secondEducation);
  draft_.secondEducation = d.secondEducation;
  draft_.educ2 = d.educ2;
  if (d.secondEducation) {
    w.grad2->year()->setValue(d.educ2.year);
    w.grad2->month()->setValue(d.educ2.month);
    w.college2->setValue(d.educ2.college);
    w.sspec2->setValue(d.educ2.subject);
    showCode(w.educ2, d.educ2.code);
  }

  std::string specialtyName;
  tables([&] { specialtyName = data_.nameIn(data::TableCatalogue::kSpefield.file, d.dspeccode); });
  w.dspec->clearAll();
  w.dspec->showText(q(specialtyName));
  w.dage->setValue(d.dage);
  w.dageCaption->setText(EntrySave::practisingTitle(d.nproffcode) ? q("执业年限") : q("专业年限"));
  w.oproff1->setValue(d.oproff1);
  w.total1->setValue(d.total1);
  w.post2Tick->setQuietly(d.earlierPost);
  setEarlierPost(d.earlierPost);
  draft_.earlierPost = d.earlierPost;
  if (d.earlierPost) {
    w.oproff2->setValue(d.oproff2);
    w.total2->setValue(d.total2);
    draft_.oproff2 = d.oproff2;
    draft_.total2 = d.total2;
  }

  std::string titleName, secondTitleName;
  tables([&] {
    titleName = data_.nameIn(data::TableCatalogue::kProff.file, d.nproffcode);
    secondTitleName = data_.nameIn(data::TableCatalogue::kProff1.file, d.nproff1code);
  });
  w.nproff->clearAll();
  w.nproff->showText(q(titleName));
  const bool secondTitle = !d.nproff1code.empty() && !secondTitleName.empty();
  w.nproff1Tick->setQuietly(secondTitle);
  w.nproff1->clearAll();
  w.nproff1->setEnabled(secondTitle);
  if (secondTitle) w.nproff1->showText(q(secondTitleName));
  draft_.secondTitle = secondTitle;
  draft_.nproff1code = secondTitle ? d.nproff1code : std::string();

  w.excellent->setValue(d.excellent);
  w.good->setValue(d.good);
  w.pass->setValue(d.pass);

  // The result lists of the applicant's age, from the stored birth date.
  const int birthYear = text::readTextDate(d.birthdate).year;
  resultLists(d.sex.value_or(false), text::today().year - birthYear);
  draft_.englishcode = d.englishcode;
  draft_.computercode = d.computercode;
  showCode(w.english, d.englishcode);
  showCode(w.computer, d.computercode);
  w.reeduc->setValue(d.reeduc ? "T" : "F");

  // The ability test: types "04" and "06" show "应测试" unless the stored
  // state is a pass ("05", 测试合格), which is shown and kept.
  const bool required = Rules::abilityTestType(d.classcode);
  const std::string stored = text::trim(d.noeduccode);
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
    w.noeduc->clearChoice();
  }
  w.noeduc->setEnabled(true);

  w.position->setValue(text::trim(d.position) + "  ");
  if (Rules::collegeLengthTitle(d.nproffcode)) {
    if (Cascade::collegeEducation(d.educ1.code))
      w.educ1->showText(q(Rules::collegeEducationText(w.educ1->chosenName(), "07", d.dspec_1)));
    else if (d.secondEducation && Cascade::collegeEducation(d.educ2.code))
      w.educ2->showText(q(Rules::collegeEducationText(w.educ2->chosenName(), "07", d.dspec_1)));
  }
  showQualifierAtOpening();
  w.policy->setEnabled(true);
}

void ApplicantForm::showQualifierAtOpening() {
  auto& w = *w_;
  const std::string& dspec_1 = qualifier();
  const std::string specialty = draft_.dspeccode;
  w.dspec1->clear();
  if (Cascade::martialSpecialty(specialty))
    w.dspec1->setValue(beginsWith(dspec_1, "1") ? "(武功类)" : "(非武功类)");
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
  const char stage = dspec_1.empty() ? '0' : dspec_1[0];
  if (specialty == "716" && stage >= '1' && stage <= '3')
    shown = text::trim(dspec_1.substr(1)) + shown;
  w.dspec1->setValue(shown);
}

void ApplicantForm::showPhotoAtOpening() {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  const auto photo = data_.photo(id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    return;
  }
  // The three lines of the photo message stay in the panel on opening.
  say(photoMessage(false));
  fields().holdPanel();
}

}  // namespace lanshan::applicants

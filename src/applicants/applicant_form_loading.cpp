#include <QPixmap>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

// The modification's opening: a stored applicant shown in the boxes and
// lists, its codes kept behind boxes that cannot show them.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

bool beginsWith(std::string_view v, std::string_view p) { return v.substr(0, p.size()) == p; }

}  // namespace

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

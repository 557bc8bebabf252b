/*
 * Wires the entry form's reactions. hook() hangs handlers on the widgets, and the draft is the
 * state they share. A leave handler of a list that others depend on compares the chosen code with
 * the draft's, and only a difference goes through the cascade, whose result tells binding_ what to
 * empty. An enter handler goes the other way: it builds the list from codes already in the draft,
 * then selects the draft's own value. So class, level, series and specialty work from left to
 * right, each relying on the code before it.
 */
#include <QFont>

#include "applicants/course_choice.h"
#include "data/id_number.h"
#include "recognition/dginput.h"
#include "recognition/dginput_widgets.h"
#include "recognition/recognition_cascade.h"
#include "text/gbk.h"
#include "text/strings.h"

// What entering and leaving the fields sets off: the lists that follow one
// another and what a changed list empties, the captions of the class, the
// fields the identity number fills, the specialty detail with its course
// picker, the second education, the photo.
namespace lanshan::recognition {
namespace {

using Cascade = RecognitionCascade;

constexpr const char* kNoLevelForSeries = "请首先确定认定级别，然后才能选择对应系列(专业)！";

// A name longer than fits is shown in a smaller font.
void fitFont(QWidget* box, const QFont& base, std::size_t bytes, std::size_t limit) {
  // Starting from the base font each time lets a short name return to full size after a long one.
  // With a limit of 24, a width of 24 keeps a 10 point font and 25 gives 8 points.
  QFont f = base;
  if (bytes > limit) f.setPointSizeF(f.pointSizeF() * 0.8);
  box->setFont(f);
}

}  // namespace

// The widgets must exist before this runs, as it writes into their callback members. It is meant
// for one call: a second would connect each button twice.
void Dginput::hook() {
  auto& w = *w_;
  w.name->onLeave = [this] { photoLookup(); };
  w.id->onLeave = [this] { leaveId(); };
  w.company->onLeave = [this] {
    fitFont(w_->company, font(), text::gbkWidth(w_->company->value()), 24);
  };
  w.owner->onLeave = [this] {
    if (w_->owner->hasChoice()) draft_.ownercode = w_->owner->chosenCode();
  };
  w.klass->onLeave = [this] { leaveClass(); };
  w.level->onEnter = [this] { enterLevel(); };
  w.level->onLeave = [this] { leaveLevel(); };
  w.specgrp->onEnter = [this] { enterSeries(); };
  w.specgrp->onLeave = [this] { leaveSeries(); };
  w.nproff->onEnter = [this] { enterQualification(); };
  w.nproff->onLeave = [this] {
    if (w_->nproff->hasChoice()) draft_.proffcode = w_->nproff->chosenCode();
  };
  w.dspec->onEnter = [this] { enterSpecialty(); };
  w.dspec->onLeave = [this] { leaveSpecialty(); };
  w.dspec1->onEnter = [this] { enterDetail(); };
  w.educ1->onLeave = [this] {
    if (w_->educ1->hasChoice()) draft_.educ1.code = w_->educ1->chosenCode();
  };
  w.educ2->onLeave = [this] {
    if (w_->educ2->hasChoice()) draft_.educ2.code = w_->educ2->chosenCode();
  };
  // Qt sends clicked for the operator's click, not when code sets the tick, so showing a loaded
  // draft does not come through here and empty the row.
  connect(w.educ2Tick, &QCheckBox::clicked, this, [this](bool on) {
    binding_.clear(Cascade::secondEducationClicked(draft_, on));
    toggleSecondEducation(on);
  });
  connect(w.save, &QPushButton::clicked, this, [this] { save(); });
  connect(w.clear, &QPushButton::clicked, this, [this] { clearForm(); });
  connect(w.quit, &QPushButton::clicked, this, [this] { leave(); });
}

void Dginput::toggleSecondEducation(bool on) {
  auto& w = *w_;
  w.grad2->setBoxesEnabled(on);
  for (QWidget* x : std::initializer_list<QWidget*>{w.college2, w.sspec2, w.educ2})
    x->setEnabled(on);
  // Only switching off empties the row. Switching on leaves the contents alone, so values already
  // shown survive it.
  if (!on) {
    w.grad2->clear();
    w.college2->clear();
    w.sspec2->clear();
    w.educ2->clearChoice();
  }
}

// ---------------------------------------------------------------- identity

void Dginput::leaveId() {
  auto& w = *w_;
  const data::IdNumber id = data::IdNumber::read(w.id->value());
  // A number of another length empties both boxes, so a birth date or sex read from an earlier
  // number does not stay beside a new one.
  if (id.standardLength()) {
    w.birth->year()->setValue(id.year);
    w.birth->month()->setValue(id.month);
    w.birth->day()->setValue(id.day);
    // Sex follows the parity of the digit: 7 % 2 is 1 and gives 男, 4 % 2 is 0 and gives 女. Without
    // a digit the box stays empty.
    w.sex->setValue(!id.sexDigit ? "" : (*id.sexDigit % 2 ? "男" : "女"));
  } else {
    w.birth->clear();
    w.sex->clear();
  }
  photoLookup();
}

// ---------------------------------------------------------------- the class

void Dginput::applyClass() {
  // Takes the class from the draft, not from the list, so the draft must hold the new class before
  // the call. The date and the committee are enabled together by one flag.
  auto& w = *w_;
  const ClassCaptions c = Cascade::captions(draft_.classcode);
  w.nproffCaption->setText(q(c.qualification));
  w.dateCaption->setText(q(c.date));
  w.ospecgrpCaption->setText(q(c.committee));
  w.edate->setBoxesEnabled(c.dateEnabled);
  w.ospecgrp->setEnabled(c.dateEnabled);
}

void Dginput::leaveClass() {
  if (!w_->klass->hasChoice()) return;
  const std::string chosen = w_->klass->chosenCode();
  // Leaving the list without a change has to stop here, or merely passing through with Tab would
  // empty the fields that depend on the class.
  if (chosen == draft_.classcode) return;
  binding_.clear(Cascade::classChanged(draft_, chosen));
  applyClass();
}

// ---------------------------------------------------------------- level, series

void Dginput::enterLevel() {
  if (draft_.classcode.empty()) return;  // the hint alone
  // Built anew at each entry because the class may have changed since the last one. The draft's
  // level is selected after the new rows are in.
  w_->level->setList(Cascade::levelsOf(lists_.levels, draft_.classcode));
  w_->level->setValue(draft_.levelcode);
}

void Dginput::leaveLevel() {
  if (!w_->level->hasChoice()) return;
  const std::string chosen = w_->level->chosenCode();
  if (chosen == draft_.levelcode) return;
  binding_.clear(Cascade::levelChanged(draft_, chosen));
  // The series list is refilled at once, while the qualifications and specialties wait until their
  // own fields are entered.
  fillSeriesList();
}

void Dginput::fillSeriesList() {
  w_->specgrp->setList(Cascade::seriesOf(lists_.series, draft_.levelcode));
  w_->specgrp->setValue(draft_.nspecgrpcode);
}

void Dginput::enterSeries() {
  if (draft_.levelcode.empty()) return complain(kNoLevelForSeries, w_->level);
  // A series already chosen is left undisturbed; without one, the list is filled again from the
  // draft's level.
  if (!w_->specgrp->hasChoice()) fillSeriesList();
}

void Dginput::leaveSeries() {
  if (!w_->specgrp->hasChoice()) return;
  const std::string chosen = w_->specgrp->chosenCode();
  if (chosen == draft_.nspecgrpcode) return;
  binding_.clear(Cascade::seriesChanged(draft_, chosen));
  // Whether a detail is taken depends on the specialty, so the box stays closed until
  // leaveSpecialty decides again.
  w_->dspec1->setEnabled(false);
}

// ---------------------------------------------------------------- qualification, specialty

void Dginput::enterQualification() {
  if (draft_.nspecgrpcode.empty()) {
    // The message names the first missing step: the level if that is empty too, otherwise just the
    // series.
    return complain(draft_.levelcode.empty()
                        ? "请先选择认定级别，再选择认定系列(专业)，然后才能选择认定资格！"
                        : "请先选择认定系列(专业)，然后才能选择认定资格！",
                    w_->specgrp);
  }
  // Declared outside the lambda so that the rows outlive it; if the lambda assigns nothing, an
  // empty list is handed on.
  data::CodeList list;
  tables([&] { list = data_.qualifications(draft_.nspecgrpcode); });
  w_->nproff->setList(std::move(list));
  w_->nproff->setValue(draft_.proffcode);
}

void Dginput::enterSpecialty() {
  if (draft_.nspecgrpcode.empty()) {
    return complain(draft_.levelcode.empty()
                        ? "请先选择认定级别，再选择认定系列(专业)，然后才能选择从事专业！"
                        : "请先选择认定系列(专业)，然后才能选择从事专业！",
                    w_->specgrp);
  }
  data::CodeList list;
  tables([&] { list = data_.specialties(draft_.nspecgrpcode); });
  w_->dspec->setList(std::move(list));
  w_->dspec->setValue(draft_.dspeccode);
}

// Leaving the list empties the detail, the specialty changed or not; the
// specialties that take a detail send the focus to it.
void Dginput::leaveSpecialty() {
  auto& w = *w_;
  // Without a choice the draft keeps its earlier code, and the test for a detail below is made on
  // that one.
  if (w.dspec->hasChoice()) draft_.dspeccode = w.dspec->chosenCode();
  draft_.dspec1.clear();
  w.dspec1->clear();
  // enterDetail may have shrunk the font for a long course name, so the emptied box gets the
  // normal one back.
  w.dspec1->setFont(font());
  const bool detail = Cascade::detailTaken(draft_.dspeccode);
  // Enabled before the focus is sent, since a disabled widget cannot take it.
  w.dspec1->setEnabled(detail);
  if (detail) fields().moveTo(*w.dspec1);
}

// Three cases: a course specialty opens the picker and skips on, a vocational series skips on with
// nothing entered, and otherwise the operator stays in the box and types.
void Dginput::enterDetail() {
  auto& w = *w_;
  if (Cascade::courseSpecialty(draft_.dspeccode)) {
    const auto chosen =
        applicants::CourseChoice::choose(*pickers_, context(), lists_.courses, this);
    // A picker closed without a choice leaves box and draft as they were.
    if (chosen) {
      const std::string name = text::trim(chosen->token);
      w.dspec1->setValue(name);
      draft_.dspec1 = name;
      fitFont(w.dspec1, font(), text::gbkWidth(name), 22);
    }
    // A course is chosen, never typed.
    fields().moveTo(*w.dage);
    // The focus is sent on first, because disabling a focused widget makes Qt choose the next one
    // itself. Among these handlers only leaveSpecialty opens the box again, so another course is
    // picked by way of the specialty.
    w.dspec1->setEnabled(false);
    return;
  }
  if (Cascade::vocationalSeries(draft_.nspecgrpcode)) {
    fields().moveTo(*w.dage);
    w.dspec1->setEnabled(false);
  }
}

}  // namespace lanshan::recognition

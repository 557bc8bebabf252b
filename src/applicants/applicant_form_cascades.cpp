/*
 * Reacts to the operator moving through the form: hook() attaches handlers to the boxes, and
 * entering or leaving a list refills, clears or checks what depends on it. The order is level,
 * committee, then specialty, and for the title also the class; a list entered too early complains
 * and sends the focus back. Several enter handlers pass draft_ to the cascade rules, which name
 * the boxes to empty; leaving stores the chosen code in draft_, where the later lists look it up.
 * Picker answers for stage and qualifier come back through the login state, which many handlers
 * share.
 */
#include <QFont>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/course_choice.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "applicants/entry_save_store.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

// What entering and leaving the fields sets off: the lists that follow one
// another, the clearing of what depends on a changed field, the checks.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

constexpr const char* kNoLevel = "申报人员的申报级别没有选择，请先选择！";
constexpr const char* kNoCommittee = "申报人员申报的评委会没有选择，请先选择！";
constexpr const char* kNoClass = "申报人员的申报类型没有选择，请先选择！";

// A name longer than fits is shown in a smaller font.
void fitFont(QWidget* box, const QFont& base, std::size_t bytes, std::size_t limit) {
  // Always starts from the base font, so a shorter name gets its full size back and repeated calls
  // do not shrink it further. At exactly the limit the size stays.
  QFont f = base;
  if (bytes > limit) f.setPointSizeF(f.pointSizeF() * 0.8);
  box->setFont(f);
}

}  // namespace

// ---------------------------------------------------------------- hooks

void ApplicantForm::hook() {
  auto& w = *w_;
  w.level->onEnter = [this] { enterLevel(); };
  w.level->onLeave = [this] { leaveLevel(); };
  w.specgrp->onEnter = [this] { enterCommittee(); };
  w.specgrp->onLeave = [this] { leaveCommittee(); };
  w.klass->onEnter = [this] { enterClass(); };
  w.klass->onLeave = [this] { leaveClass(); };
  w.noeduc->onLeave = [this] {
    if (w_->noeduc->hasChoice()) draft_.noeduccode = w_->noeduc->chosenCode();
  };
  w.dspec->onEnter = [this] { enterSpecialty(); };
  w.dspec->onLeave = [this] { leaveSpecialty(); };
  w.dspec1->onEnter = [this] { enterSpecialtyName(); };
  w.dspec1->onLeave = [this] { leaveSpecialtyName(); };
  w.dage->onLeave = [this] {
    // The flag is set by leaveSpecialtyName(), which sends the focus from the specialty name to
    // the years; in the entry, leaving those then goes on to the present post once. It is dropped
    // before the move, so later visits keep the normal order.
    if (!w_->fromSpecialtyName || mode_ != Mode::Entry) return;
    w_->fromSpecialtyName = false;
    fields().moveTo(*w_->oproff1);
  };
  w.owner->onEnter = [this] { enterOwner(); };
  w.owner->onLeave = [this] { leaveOwner(); };
  w.nproff->onEnter = [this] { enterTitle(); };
  w.nproff->onLeave = [this] { leaveTitle(); };
  w.oproff1->onLeave = [this] { yearsCaptionRule(); };
  w.nproff1->onEnter = [this] { enterSecondTitle(); };
  w.nproff1->onLeave = [this] {
    if (w_->nproff1->hasChoice()) draft_.nproff1code = w_->nproff1->chosenCode();
  };
  w.educ1->onLeave = [this] { leaveEducation(1); };
  w.educ2->onLeave = [this] { leaveEducation(2); };
  w.position->onEnter = [this] { enterPosition(); };
  w.id->onEnter = [this] { enterId(); };
  w.id->onLeave = [this] { leaveId(); };
  w.name->onLeave = [this] { leaveName(); };
  w.english->onLeave = [this] { leaveForeignLanguage(); };
  w.computer->onLeave = [this] {
    if (w_->computer->hasChoice()) draft_.computercode = w_->computer->chosenCode();
  };
  // Twelve Chinese characters at two bytes each make 24 and keep the full size; a thirteenth makes
  // 26 and the font shrinks.
  w.company->onLeave = [this] {
    fitFont(w_->company, font(), text::gbkWidth(w_->company->value()), 24);
  };
  w.pass->check = [this]() -> std::optional<QString> {
    if (EntryChecks::basicCompetenceOk(w_->pass->value())) return std::nullopt;
    return q(wording_.passComplaint);
  };
  for (ui::YearMonthEditor* grad : {w.grad1, w.grad2}) {
    grad->year()->onEnter = [this, grad] {
      if (!wording_.prefillsYears) return;
      grad->prefillYear(q(kPrefilledYear));
    };
    // The year's complaint leaves the focus where the operator sent it.
    grad->year()->onLeave = [this, grad] {
      if (!EntryChecks::graduationYearOk(grad->year()->value())) complain(kYearComplaint, nullptr);
    };
    grad->month()->check = [grad]() -> std::optional<QString> {
      if (EntryChecks::graduationMonthOk(grad->month()->value())) return std::nullopt;
      return q(kMonthComplaint);
    };
  }
  // Qt sends activated only for a pick by the operator, not when code refills the list. The stage
  // thus follows the pick at once, before leaveSpecialty() runs.
  connect(w.dspec, &QComboBox::activated, this, [this](int) {
    showStageOrEmptyName(w_->dspec->chosenCode());
  });
  // toggled also fires when code changes the tick, so the loading hooks set the ticks quietly and
  // do the switching themselves.
  connect(w.educ2Tick, &QCheckBox::toggled, this, [this](bool on) { setSecondEducation(on); });
  connect(w.post2Tick, &QCheckBox::toggled, this, [this](bool on) { setEarlierPost(on); });
  connect(w.nproff1Tick, &QCheckBox::toggled, this, [this](bool on) { toggleSecondTitle(on); });
  connect(w.save, &QPushButton::clicked, this, [this] { save(); });
  connect(w.clear, &QPushButton::clicked, this, [this] { clearForm(); });
  connect(w.policy, &QPushButton::clicked, this, [this] { policy(); });
  connect(w.quit, &QPushButton::clicked, this, [this] { leave(); });
}

// ---------------------------------------------------------------- resets

void ApplicantForm::clearSecondTitle() {
  draft_.nproff1code.clear();
  draft_.secondTitle = false;
  binding_.clear({"NPROFF1_TICK", "NPROFF1"});
}

void ApplicantForm::setSecondEducation(bool on) {
  auto& w = *w_;
  Cascade::tickingSecondEducation(draft_, on);
  // Both ticking and unticking empty the boxes, so the values of an earlier tick do not come back.
  w.grad2->clear();
  w.college2->clear();
  w.sspec2->clear();
  w.educ2->clearChoice();
  w.grad2->setBoxesEnabled(on);
  for (QWidget* x : std::initializer_list<QWidget*>{w.college2, w.sspec2, w.educ2})
    x->setEnabled(on);
}

void ApplicantForm::setEarlierPost(bool on) {
  Cascade::tickingEarlierPost(draft_, on);
  w_->oproff2->clear();
  w_->total2->clear();
  w_->oproff2->setEnabled(on);
  w_->total2->setEnabled(on);
}

void ApplicantForm::toggleSecondTitle(bool on) {
  // draft_ gets the title only when its box is left, so a choice is taken over first and the rule
  // sees the current one.
  if (w_->nproff->hasChoice()) draft_.nproffcode = w_->nproff->chosenCode();
  const bool kept = Cascade::tickingSecondTitle(draft_, on);
  if (on && !kept) {
    clearSecondTitle();
    return;
  }
  w_->nproff1->clearAll();
  w_->nproff1->setEnabled(on);
}

// ---------------------------------------------------------------- cascades

void ApplicantForm::enterLevel() {
  binding_.clear(Cascade::enteringLevel(draft_));
  // The name is no part of draft_, so the cascade cannot clear it; left standing, it would still
  // steer the teacher and vocational rules by the old committee.
  specgrpName_.clear();
}

void ApplicantForm::leaveLevel() {
  if (w_->level->hasChoice()) Cascade::leavingLevel(draft_, w_->level->chosenCode());
  else draft_.classcode.clear();
  w_->klass->setList(lists_.classes);
}

// Picks by draft_.levelcode, so the level must be in draft_ before this is called.
void ApplicantForm::fillCommitteeList() {
  w_->specgrp->setList(ApplicantFormData::committeesOf(lists_, draft_.levelcode));
}

void ApplicantForm::enterCommittee() {
  // The rule works on draft_ alone, while the current qualifier is in the login state; it is
  // copied in before and written back after.
  draft_.dspec_1 = qualifier();
  const data::ClearedFields cleared = Cascade::enteringCommittee(draft_, mode_);
  qualifier() = draft_.dspec_1;
  w_->dspec1->clear();
  w_->dspec1Caption->clear();
  if (draft_.levelcode.empty()) {
    complain(kNoLevel, w_->level);
    return;
  }
  binding_.clear(cleared);
  fillCommitteeList();
  if (mode_ == Mode::Modify) {
    // The committee loaded or chosen stays; one the list lacks is shown by
    // its name.
    binding_.editor("SPECGRP")->setValue(draft_.specgrpcode);
    if (!w_->specgrp->hasChoice() && !specgrpName_.empty()) w_->specgrp->showText(q(specgrpName_));
    return;
  }
  // The entry's list is built anew: the committee shown is the one chosen
  // in it, none until one is.
  draft_.specgrpcode.clear();
  specgrpName_.clear();
  members_.clear();
}

void ApplicantForm::leaveCommittee() {
  // The modification's committee stays when the list is left unchosen.
  if (mode_ == Mode::Modify && !w_->specgrp->hasChoice()) return;
  draft_.specgrpcode = w_->specgrp->chosenCode();
  specgrpName_ = w_->specgrp->chosenName();
  members_.clear();
  if (draft_.specgrpcode.empty()) return;
  if (Rules::initialCommittee(draft_.specgrpcode))
    tables([this] { members_ = data_.members(draft_.specgrpcode); });
  if (Cascade::asksTrialScope(draft_.specgrpcode))
    context().interaction.message(this, q("请确认该申报人员的工作单位是否属于“基卫高”试行范围？"),
                                  q("系统提示"), ui::Icon::None, ui::Buttons::Ok);
}

void ApplicantForm::enterClass() { binding_.clear(Cascade::enteringClass(draft_, mode_)); }

void ApplicantForm::leaveClass() {
  if (w_->klass->hasChoice()) draft_.classcode = w_->klass->chosenCode();
  // The class decides which ability-test codes are offered. A preset must go into both the box and
  // draft_; without one the code kept before remains.
  const auto ability = Rules::abilityTest(lists_.noans, draft_.classcode, draft_.noeduccode);
  w_->noeduc->setList(ability.list);
  if (ability.preset) {
    w_->noeduc->setCurrentIndex(static_cast<int>(*ability.preset));
    draft_.noeduccode = ability.presetCode;
  }
  w_->noeduc->setEnabled(true);
}

void ApplicantForm::enterSpecialty() {
  if (draft_.levelcode.empty()) return complain(kNoLevel, w_->level);
  if (draft_.specgrpcode.empty()) return complain(kNoCommittee, w_->specgrp);
  const std::string code = draft_.specgrpcode;
  const SpecialtySource source = Rules::specialtySource(code, specgrpName_);
  char stage = '0';
  if (source == SpecialtySource::Stage) {
    // The picker leaves its answer in the qualifier, whose first character is the stage that
    // narrows the list: an answer starting with "2" passes '2', an empty one '0'.
    pickers_->stage(context(), this);
    const std::string answer = qualifier();
    w_->dspec1->setValue(Rules::stageSuffix(answer));
    stage = answer.empty() ? '0' : answer[0];
  }
  data::CodeList list;
  tables([&] { list = data_.specialties(source, code, stage); });
  w_->dspec->setList(std::move(list));
  // The list is new, so the old code must go: leaving without a choice then leaves no specialty
  // instead of a stale one.
  draft_.dspeccode.clear();
  if (Rules::vocational(specgrpName_) && mode_ == Mode::Entry) w_->dspec1->setEnabled(true);
}

void ApplicantForm::leaveSpecialty() {
  auto& w = *w_;
  if (w.dspec->hasChoice()) draft_.dspeccode = w.dspec->chosenCode();
  const std::string specialty = draft_.dspeccode;
  const bool fifth = draft_.specgrpcode.starts_with("5");
  // The stage is shown for these committees, and their caption stays.
  const bool stageCommittee = Rules::beginsTeacher(specgrpName_) || fifth;
  // The martial question comes first whatever the mode. The first character of the answer decides
  // the text: "1" shows (武功类), anything else, an empty answer included, (非武功类).
  if (Cascade::martialSpecialty(specialty)) {
    pickers_->qualifier(context(), {draft_.nproffcode, draft_.specgrpcode, specialty}, this);
    w.dspec1->setValue(qualifier().starts_with("1") ? "(武功类)" : "(非武功类)");
  } else if (mode_ == Mode::Entry) {
    showStageOrEmptyName(specialty);
  } else if (stageCommittee && specialty != "716") {
    w.dspec1Caption->setText(q("任教学段"));
    w.dspec1->setValue(Rules::stageSuffix(qualifier()));
  } else if (!stageCommittee) {
    w.dspec1->clear();
  }
  if (Rules::typedName(specialty)) {
    w.dspec1Caption->setText(q("专业名称"));
    // The name typed takes the place of what the box showed (a stage).
    if (mode_ == Mode::Entry && !Cascade::courseSpecialty(specialty)) w.dspec1->clear();
    // Enabled before the move, as Qt gives no focus to a disabled box.
    w.dspec1->setEnabled(true);
    fields().moveTo(*w.dspec1);
    // The modification has to ask here, since enterSpecialtyName() returns before its course
    // choice in that mode; the entry asks there when the box is entered.
    if (mode_ == Mode::Modify && Cascade::courseSpecialty(specialty)) chooseCourse();
  } else {
    w.dspec1->setEnabled(false);
    if (!stageCommittee) w.dspec1Caption->clear();
  }
}

// The specialty is a parameter because a pick in the list calls this before leaveSpecialty() has
// put the code into draft_.
void ApplicantForm::showStageOrEmptyName(const std::string& specialty) {
  // Both rules apply in turn: a committee whose name holds "中小学教师"
  // further in is shown its stage and then has the box emptied again.
  if (Rules::containsTeacher(specgrpName_) && specialty != "716") {
    w_->dspec1Caption->setText(q("任教学段"));
    w_->dspec1->setValue(Rules::stageSuffix(qualifier()));
  }
  if (!Rules::beginsTeacher(specgrpName_) && !draft_.specgrpcode.starts_with("5"))
    w_->dspec1->clear();
}

void ApplicantForm::enterSpecialtyName() {
  const std::string specialty = draft_.dspeccode;
  const std::string& dspec_1 = qualifier();
  if (Rules::containsTeacher(specgrpName_) && specialty == "716" &&
      !Rules::stageWord(dspec_1).empty())
    say(q("请在“从事专业”栏目下方的“专业名称”栏目内输入具体名称（最多可输入5个汉字）！") +
        QLatin1Char('\n') + q("输入后，软件系统将在其后自动添加学段＂（") +
        q(Rules::stageWord(dspec_1)) + q("）＂。"));
  else
    say(q("请在“从事专业”栏目下方的“专业名称”栏目内输入具体名称（最多可输入8个汉字）！"));
  if (mode_ == Mode::Modify) return;
  if (Cascade::courseSpecialty(specialty)) return chooseCourse();
  if (Rules::vocational(specgrpName_)) w_->dspec1->setEnabled(false);
}

void ApplicantForm::chooseCourse() {
  const auto chosen = CourseChoice::choose(*pickers_, context(), lists_.courses, this);
  // Without a choice nothing changes: the box, its state and the qualifier stay as they were.
  if (!chosen) return;
  dspec432_token = chosen->token;
  dspec432_token1 = chosen->token1;
  const std::string name = text::trim(dspec432_token);
  w_->dspec1->setValue(name);
  // The two tokens part here: the first is shown, the second becomes the qualifier that draft()
  // hands on to the save.
  qualifier() = dspec432_token1;
  fitFont(w_->dspec1, font(), text::gbkWidth(name), 22);
  w_->dspec1->setEnabled(false);
}

void ApplicantForm::leaveSpecialtyName() {
  const std::string specialty = draft_.dspeccode;
  // For a course the qualifier already comes from chooseCourse(); reading the box would replace it
  // with one made from the shown name.
  if (!Cascade::courseSpecialty(specialty)) {
    const auto qualifierTyped =
        Rules::typedQualifier(Rules::containsTeacher(specgrpName_), specialty, qualifier(),
                              w_->dspec1->value());
    qualifier() = qualifierTyped.dspec_1;
    w_->dspec1->setValue(qualifierTyped.shown);
  }
  w_->fromSpecialtyName = true;
  fields().moveTo(*w_->dage);
}

void ApplicantForm::enterOwner() {
  if (text::trim(w_->company->value()).empty()) complain(wording_.noCompanyComplaint, w_->company);
}

void ApplicantForm::leaveOwner() {
  if (w_->owner->hasChoice()) draft_.ownercode = w_->owner->chosenCode();
  ownerCaptions();
}

void ApplicantForm::ownerCaptions() {
  const bool held = Cascade::heldQualification(draft_.ownercode);
  w_->oproff1Caption->setText(held ? q(" 现有资格") : q("现受聘职务"));
  w_->total1Caption->setText(held ? q("取得年限") : q("受聘年限"));
}

void ApplicantForm::enterTitle() {
  // The checks stand before the clearing, so a refused visit clears nothing, and only the first
  // missing choice is reported.
  if (draft_.levelcode.empty()) return complain(kNoLevel, w_->level);
  if (draft_.specgrpcode.empty()) return complain(kNoCommittee, w_->specgrp);
  if (draft_.classcode.empty()) return complain(kNoClass, w_->klass);
  binding_.clear(Cascade::enteringTitle(draft_));
  data::CodeList list;
  tables([&] { list = data_.titles(draft_.specgrpcode); });
  w_->nproff->setList(std::move(list));
  // The title chosen stays chosen in the list built anew; one the list
  // lacks stays behind the box.
  if (!draft_.nproffcode.empty()) w_->nproff->chooseCode(draft_.nproffcode);
}

void ApplicantForm::leaveTitle() {
  auto& w = *w_;
  if (w.nproff->hasChoice()) draft_.nproffcode = w.nproff->chosenCode();
  // The qualifier stays: a name typed for 411 is saved though the box empties.
  if (!Cascade::courseSpecialty(draft_.dspeccode) && mode_ == Mode::Entry) w.dspec1->clear();
  yearsCaptionRule();
  // A choice on the screen goes before the code in draft_, which leaveEducation() updates only
  // when the box is left.
  const std::string e1 = w.educ1->hasChoice() ? w.educ1->chosenCode() : draft_.educ1.code;
  const std::string e2 = w.educ2->hasChoice() ? w.educ2->chosenCode() : draft_.educ2.code;
  if (Rules::collegeLengthTitle(draft_.nproffcode) &&
      (Cascade::collegeEducation(e1) || Cascade::collegeEducation(e2))) {
    pickers_->qualifier(context(), {draft_.nproffcode, draft_.specgrpcode, draft_.dspeccode}, this);
    collegeLengthTexts();
  }
  w.policy->setEnabled(true);
}

void ApplicantForm::collegeLengthTexts() {
  for (ui::CodeListEditor* box : {w_->educ1, w_->educ2})
    if (box->hasChoice())
      box->showText(
          q(Rules::collegeEducationText(box->chosenName(), box->chosenCode(), qualifier())));
}

// Runs on leaving the title and the present post. A new caption gives the years another meaning,
// so the old number is cleared and the focus goes there; with the same caption nothing moves.
void ApplicantForm::yearsCaptionRule() {
  const QString caption = q(Rules::yearsCaption(draft_.nproffcode, w_->oproff1->value()));
  if (caption == w_->dageCaption->text()) return;
  w_->dageCaption->setText(caption);
  w_->dage->clear();
  fields().moveTo(*w_->dage);
}

// The list follows the first title, so the code is dropped on each visit; leaving without a choice
// keeps the second title empty.
void ApplicantForm::enterSecondTitle() {
  data::CodeList list;
  tables([&] { list = data_.secondTitles(draft_.nproffcode); });
  w_->nproff1->setList(std::move(list));
  draft_.nproff1code.clear();
}

void ApplicantForm::leaveEducation(int which) {
  ui::CodeListEditor* educ = which == 1 ? w_->educ1 : w_->educ2;
  ui::TextEditor* subject = which == 1 ? w_->sspec1 : w_->sspec2;
  std::string& code = which == 1 ? draft_.educ1.code : draft_.educ2.code;
  if (educ->hasChoice()) code = educ->chosenCode();
  if (!Cascade::lawCommittee(draft_.specgrpcode) || !Cascade::collegeEducation(code)) return;
  // If the qualifier already begins with "1", the second education is neither asked about nor its
  // subject changed; "0" or an empty one asks again. The first education asks each time.
  if (which == 2 && qualifier().starts_with("1")) return;
  pickers_->qualifier(context(), {draft_.nproffcode, draft_.specgrpcode, draft_.dspeccode}, this);
  subject->setValue(Rules::lawSubject(subject->value(), qualifier().starts_with("1")));
}

void ApplicantForm::enterPosition() {
  // Other titles leave the box to free typing. For these the picker answers into position_1 of the
  // login state, and the box text is built from that.
  if (!EntrySave::needsSchoolPosition(draft_.nproffcode)) return;
  pickers_->position(context(), this);
  w_->position->setValue(Rules::positionText(context().state.position_1));
}

// Whatever the rule empties here, leaveId() reads the number anew and, when it is well formed,
// sets the birth date, the sex and the result lists.
void ApplicantForm::enterId() { binding_.clear(Cascade::enteringId(draft_)); }

}  // namespace lanshan::applicants

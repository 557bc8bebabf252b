#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "applicants/entry_save_store.h"
#include "data/initial_committee_tables.h"
#include "data/photo_lookup.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"

// What entering and leaving the fields sets off: the lists that follow one
// another, the clearing of what depends on a changed field, the photo.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

constexpr const char* kNoLevel = "申报人员的申报级别没有选择，请先选择！";
constexpr const char* kNoCommittee = "申报人员申报的评委会没有选择，请先选择！";
constexpr const char* kNoClass = "申报人员的申报类型没有选择，请先选择！";
constexpr const char* kNoCompany = "申报人员的所属的法人单位名称没有输入，请先输入！";

bool beginsWith(std::string_view v, std::string_view p) { return v.substr(0, p.size()) == p; }

QString photoMessage(bool afterName) {
  QStringList lines{
      q("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！"),
      q("  电子照片规格为彩色登记照1张，尺寸为358*441，格式为JPG，"),
      q("  电子照片命名规则为本人身份证号+本人姓名，例如： 420106198001011234张三.JPG ")};
  lines << (afterName ? q("    请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况。")
                      : q("  请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况 "));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// ---------------------------------------------------------------- resets

void ApplicantForm::clearTitle() {
  w_->nproff->clearAll();
  chosen_.nproffcode.clear();
}

void ApplicantForm::clearSecondTitle() {
  w_->nproff1Tick->blockSignals(true);
  w_->nproff1Tick->setChecked(false);
  w_->nproff1Tick->blockSignals(false);
  w_->nproff1->clearAll();
  w_->nproff1->setEnabled(false);
  chosen_.nproff1code.clear();
}

void ApplicantForm::clearSpecialty() {
  w_->dspec->clearAll();
  chosen_.dspeccode.clear();
}

void ApplicantForm::clearAbilityTest() {
  w_->noeduc->clearAll();
  w_->noeduc->setEnabled(false);
  chosen_.noeduccode.clear();
}

void ApplicantForm::setSecondEducation(bool on) {
  auto& w = *w_;
  w.grad2->clear();
  w.college2->clear();
  w.sspec2->clear();
  w.educ2->clearChoice();
  w.educ2->showText({});
  chosen_.educ2code.clear();
  w.grad2->setBoxesEnabled(on);
  for (QWidget* x : {static_cast<QWidget*>(w.college2), static_cast<QWidget*>(w.sspec2),
                     static_cast<QWidget*>(w.educ2)})
    x->setEnabled(on);
}

void ApplicantForm::setEarlierPost(bool on) {
  w_->oproff2->clear();
  w_->total2->clear();
  w_->oproff2->setEnabled(on);
  w_->total2->setEnabled(on);
}

void ApplicantForm::toggleSecondTitle(bool on) {
  if (on && chosen_.nproffcode.empty() && !w_->nproff->hasChoice()) {
    clearSecondTitle();
    return;
  }
  w_->nproff1->clearAll();
  chosen_.nproff1code.clear();
  w_->nproff1->setEnabled(on);
}

// ---------------------------------------------------------------- cascades

void ApplicantForm::enterLevel() {
  clearTitle();
  clearSecondTitle();
  w_->klass->clearChoice();
  chosen_.classcode.clear();
  w_->specgrp->clearAll();
  chosen_.specgrpcode.clear();
  chosen_.specgrp_name.clear();
  clearSpecialty();
  clearAbilityTest();
}

void ApplicantForm::leaveLevel() {
  if (w_->level->hasChoice()) chosen_.levelcode = w_->level->chosenCode();
  w_->klass->setList(classes_);
  chosen_.classcode.clear();
}

void ApplicantForm::fillCommitteeList() {
  const std::string level = chosen_.levelcode;
  const int group = level.size() >= 2 ? level[1] - '0' : -1;
  w_->specgrp->setList(group >= 0 && group < 4 ? committees_[group] : data::CodeList{});
}

void ApplicantForm::enterCommittee() {
  if (mode_ == Mode::Entry) ctx_.state.dspec_1 = "  ";
  w_->dspec1->clear();
  w_->dspec1Caption->clear();
  if (chosen_.levelcode.empty()) {
    complain(kNoLevel, w_->level);
    return;
  }
  fillCommitteeList();
  clearSpecialty();
  clearTitle();
  clearSecondTitle();
}

std::string ApplicantForm::committeeName() const { return chosen_.specgrp_name; }

void ApplicantForm::leaveCommittee() {
  if (!w_->specgrp->hasChoice()) return;
  chosen_.specgrpcode = w_->specgrp->chosenCode();
  chosen_.specgrp_name = w_->specgrp->chosenName();
  chosen_.members.clear();
  try {
    if (Rules::initialCommittee(chosen_.specgrpcode))
      chosen_.members = data::InitialCommitteeTables::members(
          table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders,
                                                    data::InitialCommitteeTables::kFirstgrp)),
          chosen_.specgrpcode);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  if (chosen_.specgrpcode == "117")
    ctx_.interaction.message(this, q("请确认该申报人员的工作单位是否属于“基卫高”试行范围？"),
                             q("系统提示"), ui::Icon::None, ui::Buttons::Ok);
}

void ApplicantForm::enterClass() { clearTitle(); }

void ApplicantForm::leaveClass() {
  if (w_->klass->hasChoice()) chosen_.classcode = w_->klass->chosenCode();
  const auto ability = Rules::abilityTest(noans_, chosen_.classcode, chosen_.noeduccode);
  w_->noeduc->setList(ability.list);
  if (ability.preset) {
    w_->noeduc->setCurrentIndex(static_cast<int>(*ability.preset));
    chosen_.noeduccode = ability.presetCode;
  }
  w_->noeduc->setEnabled(true);
}

void ApplicantForm::enterSpecialty() {
  if (chosen_.levelcode.empty()) return complain(kNoLevel, w_->level);
  if (chosen_.specgrpcode.empty()) return complain(kNoCommittee, w_->specgrp);
  auto codeTable = [this](const char* file) {
    return table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, file));
  };
  const std::string code = chosen_.specgrpcode;
  const std::string name = committeeName();
  data::CodeList list;
  try {
    const auto specgrp = codeTable("SPECGRP.DBF");
    const auto spefield = codeTable("SPEFIELD.DBF");
    switch (Rules::specialtySource(code, name)) {
      case SpecialtySource::InitialCommittee:
        list = data::CodeLists::initialCommitteeSpecialties(
            codeTable(data::InitialCommitteeTables::kFirstgrp), specgrp, spefield, code);
        break;
      case SpecialtySource::Range:
        list = data::CodeLists::specialties(specgrp, spefield, code);
        break;
      case SpecialtySource::Stage: {
        pickers_->stage(ctx_, this);
        const std::string stage = ctx_.state.dspec_1;
        w_->dspec1->setValue(Rules::stageSuffix(stage));
        const char digit = stage.empty() ? '0' : stage[0];
        list = data::CodeLists::load(spefield, [digit](const table::Record& r) {
          return Rules::fitsStage(r.text("XUEDUAN"), digit);
        });
        break;
      }
      case SpecialtySource::None:
        break;  // no list of its own: never the previous committee's
    }
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  w_->dspec->setList(std::move(list));
  chosen_.dspeccode.clear();
  if (Rules::vocational(name)) w_->dspec1->setEnabled(true);
}

void ApplicantForm::leaveSpecialty() {
  auto& w = *w_;
  if (w.dspec->hasChoice()) chosen_.dspeccode = w.dspec->chosenCode();
  const std::string specialty = chosen_.dspeccode;
  const std::string name = committeeName();
  const bool fifth = beginsWith(chosen_.specgrpcode, "5");
  if (specialty == "581") {
    pickers_->qualifier(ctx_, {chosen_.nproffcode, chosen_.specgrpcode, specialty}, this);
    w.dspec1->setValue(beginsWith(ctx_.state.dspec_1, "1") ? "(武功类)" : "(非武功类)");
  } else {
    showStageOrEmptyName(specialty);
  }
  if (Rules::typedName(specialty)) {
    w.dspec1Caption->setText(q("专业名称"));
    w.dspec1->setEnabled(true);
    w.dspec1->setFocus(Qt::OtherFocusReason);
  } else {
    w.dspec1->setEnabled(false);
    if (!Rules::beginsTeacher(name) && !fifth) w.dspec1Caption->clear();
  }
}

void ApplicantForm::showStageOrEmptyName(const std::string& specialty) {
  const std::string name = committeeName();
  // Both rules apply in turn: a committee whose name holds "中小学教师"
  // further in is shown its stage and then has the box emptied again.
  if (Rules::containsTeacher(name) && specialty != "716") {
    w_->dspec1Caption->setText(q("任教学段"));
    w_->dspec1->setValue(Rules::stageSuffix(ctx_.state.dspec_1));
  }
  if (!Rules::beginsTeacher(name) && !beginsWith(chosen_.specgrpcode, "5")) w_->dspec1->clear();
}

void ApplicantForm::enterSpecialtyName() {
  const std::string name = committeeName();
  const std::string specialty = chosen_.dspeccode;
  const std::string& dspec_1 = ctx_.state.dspec_1;
  if (Rules::containsTeacher(name) && specialty == "716" && !Rules::stageWord(dspec_1).empty())
    say(q("请在“从事专业”栏目下方的“专业名称”栏目内输入具体名称（最多可输入5个汉字）！") +
        QLatin1Char('\n') + q("输入后，软件系统将在其后自动添加学段＂（") +
        q(Rules::stageWord(dspec_1)) + q("）＂。"));
  else
    say(q("请在“从事专业”栏目下方的“专业名称”栏目内输入具体名称（最多可输入8个汉字）！"));
  if (specialty == "432") {
    if (courses_.empty()) return;  // an empty list could not be left
    if (pickers_->course(ctx_, courses_, dspec432_token, dspec432_token1, this)) {
      w_->dspec1->setValue(text::trim(dspec432_token));
      ctx_.state.dspec_1 = dspec432_token1;
      QFont f = font();
      if (text::gbkWidth(text::trim(dspec432_token)) > 22) f.setPointSizeF(f.pointSizeF() * 0.8);
      w_->dspec1->setFont(f);
      w_->dspec1->setEnabled(false);
    }
    return;
  }
  if (Rules::vocational(name)) w_->dspec1->setEnabled(false);
}

void ApplicantForm::leaveSpecialtyName() {
  const std::string specialty = chosen_.dspeccode;
  if (specialty != "432") {
    const auto qualifier =
        Rules::typedQualifier(Rules::containsTeacher(committeeName()), specialty, ctx_.state.dspec_1,
                              w_->dspec1->value());
    ctx_.state.dspec_1 = qualifier.dspec_1;
    w_->dspec1->setValue(qualifier.shown);
  }
  w_->fromSpecialtyName = true;
  w_->dage->setFocus(Qt::OtherFocusReason);
}

void ApplicantForm::enterOwner() {
  if (text::trim(w_->company->value()).empty()) complain(kNoCompany, w_->company);
}

void ApplicantForm::leaveOwner() {
  if (w_->owner->hasChoice()) chosen_.ownercode = w_->owner->chosenCode();
  const bool held = chosen_.ownercode == "04";
  w_->oproff1Caption->setText(held ? q(" 现有资格") : q("现受聘职务"));
  w_->total1Caption->setText(held ? q("取得年限") : q("受聘年限"));
}

void ApplicantForm::enterTitle() {
  if (chosen_.levelcode.empty()) return complain(kNoLevel, w_->level);
  if (chosen_.specgrpcode.empty()) return complain(kNoCommittee, w_->specgrp);
  if (chosen_.classcode.empty()) return complain(kNoClass, w_->klass);
  clearSecondTitle();
  auto codeTable = [this](const char* file) {
    return table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, file));
  };
  data::CodeList list;
  try {
    const auto specgrp = codeTable("SPECGRP.DBF");
    const auto proff = codeTable("PROFF.DBF");
    list = Rules::initialCommittee(chosen_.specgrpcode)
               ? data::CodeLists::initialCommitteeTitles(
                     codeTable(data::InitialCommitteeTables::kFirstgrp), specgrp, proff,
                     chosen_.specgrpcode)
               : data::CodeLists::titles(specgrp, proff, chosen_.specgrpcode);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  w_->nproff->setList(std::move(list));
  chosen_.nproffcode.clear();
}

void ApplicantForm::leaveTitle() {
  auto& w = *w_;
  if (w.nproff->hasChoice()) chosen_.nproffcode = w.nproff->chosenCode();
  // The qualifier stays: a name typed for 411 is saved though the box empties.
  if (chosen_.dspeccode != "432" && mode_ == Mode::Entry) w.dspec1->clear();
  yearsCaptionRule();
  const std::string e1 = w.educ1->hasChoice() ? w.educ1->chosenCode() : chosen_.educ1code;
  const std::string e2 = w.educ2->hasChoice() ? w.educ2->chosenCode() : chosen_.educ2code;
  if (Rules::collegeLengthTitle(chosen_.nproffcode) && (e1 == "07" || e2 == "07")) {
    pickers_->qualifier(ctx_, {chosen_.nproffcode, chosen_.specgrpcode, chosen_.dspeccode}, this);
    if (w.educ1->hasChoice())
      w.educ1->showText(q(Rules::collegeEducationText(w.educ1->chosenName(), e1, ctx_.state.dspec_1)));
    if (w.educ2->hasChoice())
      w.educ2->showText(q(Rules::collegeEducationText(w.educ2->chosenName(), e2, ctx_.state.dspec_1)));
  }
  w.policy->setEnabled(true);
}

void ApplicantForm::yearsCaptionRule() {
  const QString caption = q(Rules::yearsCaption(chosen_.nproffcode, w_->oproff1->value()));
  if (caption == w_->dageCaption->text()) return;
  w_->dageCaption->setText(caption);
  w_->dage->clear();
  w_->dage->setFocus(Qt::OtherFocusReason);
}

void ApplicantForm::enterSecondTitle() {
  try {
    w_->nproff1->setList(data::CodeLists::secondTitles(
        table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, "PROFF1.DBF")),
        chosen_.nproffcode));
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  chosen_.nproff1code.clear();
}

void ApplicantForm::leaveEducation(int which) {
  ApplicantFormCodeField* educ = which == 1 ? w_->educ1 : w_->educ2;
  ApplicantFormTextField* subject = which == 1 ? w_->sspec1 : w_->sspec2;
  std::string& code = which == 1 ? chosen_.educ1code : chosen_.educ2code;
  if (educ->hasChoice()) code = educ->chosenCode();
  const bool lawCommittee = chosen_.specgrpcode == "236" || chosen_.specgrpcode == "237";
  if (!lawCommittee || code != "07") return;
  if (which == 2 && beginsWith(ctx_.state.dspec_1, "1")) return;
  pickers_->qualifier(ctx_, {chosen_.nproffcode, chosen_.specgrpcode, chosen_.dspeccode}, this);
  subject->setValue(Rules::lawSubject(subject->value(), beginsWith(ctx_.state.dspec_1, "1")));
}

void ApplicantForm::enterPosition() {
  if (!EntrySave::needsSchoolPosition(chosen_.nproffcode)) return;
  pickers_->position(ctx_, this);
  w_->position->setValue(Rules::positionText(ctx_.state.position_1));
}

void ApplicantForm::enterId() {
  w_->english->clearChoice();
  w_->computer->clearChoice();
  w_->klass->clearChoice();
  chosen_.englishcode.clear();
  chosen_.computercode.clear();
  chosen_.classcode.clear();
}

void ApplicantForm::leaveName() {
  w_->name->setValue(EntryChecks::cleanName(w_->name->value()));
  photoLookup(true);
}

void ApplicantForm::resultLists(bool male, int age) {
  const std::string& unit = ctx_.state.mycompcode;
  w_->english->setList(
      Rules::resultList(languages_, EntryChecks::languageAgeExemptionOffered(male, age, unit)));
  w_->computer->setList(
      Rules::resultList(computers_, EntryChecks::computerAgeExemptionOffered(male, age, unit)));
  chosen_.englishcode.clear();
  chosen_.computercode.clear();
}

void ApplicantForm::leaveId() {
  const IdReading id = EntryChecks::readId(w_->id->value());
  if (id.fault == IdReading::Fault::Length) {
    complain(mode_ == Mode::Entry ? kIdLengthComplaint : kIdLengthComplaintModify, w_->id);
    return photoLookup(false);
  }
  if (id.fault == IdReading::Fault::BirthDate) {
    complain(kIdBirthDateComplaint, w_->id);
    return photoLookup(false);
  }
  const EntrySaveStore store(ctx_.places, ctx_.state, thresholds_);
  if (store.idTaken(id.id)) complain(kIdDuplicateComplaint, w_->id);
  w_->birthdate->setValue(id.birthDate);
  w_->sex->setText(id.male ? q("男") : q("女"));
  chosen_.sex_input = id.male;
  chosen_.birthYear = id.birthYear;
  const int age = text::today().year - id.birthYear;
  if (EntryChecks::tooOld(age, ctx_.state.mycompcode))
    ctx_.interaction.stop(this, q(kTooOldMessage), q(kSystemInfo));
  resultLists(id.male, age);
  photoLookup(false);
}

void ApplicantForm::leaveForeignLanguage() {
  if (w_->english->hasChoice()) chosen_.englishcode = w_->english->chosenCode();
  if (chosen_.englishcode != "05") return;
  const std::string level = w_->level->hasChoice() ? w_->level->chosenCode() : chosen_.levelcode;
  const int birthYear = text::readTextDate(w_->birthdate->value()).year;
  if (EntryChecks::regionalExemptionOk(ctx_.state.mycompcode, level,
                                       chosen_.sex_input.value_or(false), birthYear,
                                       text::today().year))
    return;
  ctx_.interaction.stop(this, q(kRegionalMessage), q(kSystemInfo));
  w_->english->setFocus(Qt::OtherFocusReason);
}

void ApplicantForm::photoLookup(bool afterName) {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  if (text::gbkWidth(name) < 4 || id.size() != 18) return;
  const auto photo = data::PhotoLookup::find(ctx_.places, ctx_.state.folders, id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  w_->photo->clear();
  ctx_.interaction.stop(this, photoMessage(afterName), q(kSystemInfo));
}

}  // namespace lanshan::applicants
